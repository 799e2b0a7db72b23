// The game's window on the desktop: its icon, the switch to fullscreen and back, its place on
// the screens, and where a mouse position lands in the frame that the window shows scaled.
#pragma once
#include <string>
#include <vector>

#include "desktop/window_place.h"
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

// Where the window is now: `before` with what has changed. Its size and position count only
// while it is a plain window (not minimised, hidden, maximised or fullscreen), so that a
// fullscreen window comes back to the size it had.
WindowPlace windowPlaceNow(SDL_Window* window, const WindowPlace& before);
// Gives the window that size and position, then fullscreen when the place says so.
void putWindow(SDL_Window* window, const WindowPlace& place);
// Tells the renderer that what the window shows may be gone (as when it is uncovered), so that
// the next frame is drawn whole.
void askForWholeRedraw(SDL_Window* window);
// The usable box of each screen (the main one first), in desktop coordinates.
std::vector<eng::Rect> usableScreens();

// The mouse position (x, y) in window coordinates as a point of a frame of size `frame` drawn
// letterboxed in the window (the window may have more pixels than coordinates on HiDPI screens).
eng::Vec2 windowToFrame(SDL_Window* window, eng::Size frame, int x, int y);

// The same for a window of windowW x windowH coordinates and pixelW x pixelH pixels.
eng::Vec2 mouseToFrame(eng::Size frame, int windowW, int windowH, int pixelW, int pixelH, int x, int y);

}  // namespace desktop
