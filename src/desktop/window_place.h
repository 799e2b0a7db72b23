// Where the game's window was, kept in the settings store between runs, and where it opens
// again on the screens there are now.
#pragma once
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace eng {
class Settings;
}

namespace desktop {

// The window's place on the desktop: its size and the position of its frame's corner as a
// window (what it comes back to from fullscreen), and whether it is fullscreen.
struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

// The kept place, or nothing when none is kept (or a kept size is not a window's size).
std::optional<WindowPlace> keptWindowPlace(const eng::Settings& settings);
// Keeps the place for the next run ("Window_X", "Window_Y", "Window_Width", "Window_Height",
// "Window_Fullscreen"); the trace does not hear of it.
void keepWindowPlace(eng::Settings& settings, const WindowPlace& place);

// `kept` on the screens there are (their usable boxes, the first the main one, y running down):
// no larger than the screen it is on, and wholly on it; a window that would land on no screen
// comes back centred on the main one. As it is when there is no screen to ask.
WindowPlace placeOnScreens(WindowPlace kept, const std::vector<eng::Rect>& screens);

}  // namespace desktop
