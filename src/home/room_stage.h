// What each part of the room is handed when it is built: the room's layer, on which it puts its
// pictures and runs its timers and delayed calls, and the screen's measures.
#pragma once
#include <string>

#include "engine/geometry.h"

namespace eng {
class Node;
}

struct RoomStage {
  eng::Node* layer = nullptr;
  eng::Size screenSize;    // the frame at set-up: one unit is one screen pixel
  eng::Vec2 screenCenter;  // its middle
  float fontScale = 1;     // the screen's width over 320: letters and effects grow with it
  eng::Vec2 petFoot;       // where Tibos stands at rest: the middle of its foot
};

namespace roomSound {
// Plays a sound effect of the room while the player has sound on.
void effect(const std::string& path);
// The same with a file drawn at random: it is drawn only when it is going to play.
void effect(std::string (*drawFile)());
}  // namespace roomSound
