// The game's window on the desktop: its icon, the switch to fullscreen and back, and where a
// mouse position lands in the frame that the window shows scaled.
#pragma once
#include <string>

#include "engine/geometry.h"

struct SDL_Window;
namespace eng {
class Engine;
}

namespace desktop {

// The window the engine draws into (also the hidden one of an offscreen run); null when none.
SDL_Window* gameWindow(eng::Engine& engine);

// Gives the window the picture of a PNG file as its icon; false when the file cannot be read.
bool setWindowIcon(SDL_Window* window, const std::string& pngPath);

// Between a window and fullscreen on the same screen (at the screen's own resolution).
void toggleFullscreen(SDL_Window* window);

// The mouse position (x, y) in window coordinates as a point of a frame of size `frame` drawn
// letterboxed in the window (the window may have more pixels than coordinates on HiDPI screens).
eng::Vec2 windowToFrame(SDL_Window* window, eng::Size frame, int x, int y);

// The same for a window of windowW x windowH coordinates and pixelW x pixelH pixels.
eng::Vec2 mouseToFrame(eng::Size frame, int windowW, int windowH, int pixelW, int pixelH, int x, int y);

}  // namespace desktop
