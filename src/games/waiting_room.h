// What a mini-game shows until its play scene is built: the common background, the game's name
// and a home button back to the room.
#pragma once
#include <string>

namespace eng {
class Layer;
}

// Fills the layer with the background, the name and the home button.
void buildWaitingRoom(eng::Layer* layer, const std::string& gameName);
// Back to the room with a one-second fade; the room then asks what the pet needs after a game.
void leaveWaitingRoom();
