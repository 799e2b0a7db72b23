// What the window's events mean: the left mouse button as the finger (mapped through the
// window's scaling into the frame), the mouse moving with no button down as the pointer
// hovering, minimising or hiding the window and restoring or showing it again as background and
// foreground, losing the focus as the game's focus loss (a button held then is lifted first),
// Esc as the back key, the arrows, W/A/S/D, P and F1 as the game's keys, M as mute and unmute,
// Ctrl+Q and closing as quit, and F11 or Alt+Enter as the switch between a window and fullscreen.
#pragma once
#include <functional>
#include <vector>

#include "engine/geometry.h"
#include "engine/replay.h"

union SDL_Event;

namespace desktop {

struct WindowInput {
  enum Kind { None, Game, ToggleFullscreen } kind = None;
  std::vector<eng::ReplayEvent> events;  // for Game: what the game is handed, in order (quit included)
};

class WindowInputReader {
 public:
  // `toFrame` maps a mouse position in window coordinates to a point of the frame.
  explicit WindowInputReader(std::function<eng::Vec2(int x, int y)> toFrame) : toFrame_(std::move(toFrame)) {}
  // The meaning of one event; `muted` says whether M now unmutes.
  WindowInput read(const SDL_Event& e, bool muted);

 private:
  WindowInput game(eng::ReplayEvent::Kind kind, eng::Vec2 p = {});
  WindowInput key(const SDL_Event& e, bool muted);
  WindowInput window(const SDL_Event& e);
  WindowInput focusLost();
  std::function<eng::Vec2(int, int)> toFrame_;
  bool buttonDown_ = false, minimised_ = false;
  eng::Vec2 lastPoint_;  // where the held finger last was, in the frame
};

}  // namespace desktop
