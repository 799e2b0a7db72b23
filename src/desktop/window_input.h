// What the window's events mean: the left mouse button as the finger (mapped through the
// window's scaling into the frame), the mouse moving with no button down as the pointer
// hovering, minimising or hiding the window and restoring or showing it again as background and
// foreground, losing the focus as the game's focus loss (a button held then is lifted first),
// Esc as the back key, the arrows, W/A/S/D, P and F1 as the game's keys, M as mute and unmute,
// Ctrl+Q and closing as quit, and F11 or Alt+Enter as the switch between a window and fullscreen.
// A finger on a touch screen is the finger too, once: the mouse events SDL makes of a touch are
// passed over, and a second finger while one is down is no touch (as a game's own touch lock
// refuses a second finger); a mouse press while a finger is down, and a finger while the mouse
// button is, likewise. The gamepads' events are the pad's (desktop/pad_reader.h).
#pragma once
#include <functional>
#include <vector>

#include <SDL_touch.h>

#include "desktop/pad_reader.h"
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
  // `toFrame` maps a mouse position in window coordinates to a point of the frame; a finger's
  // place (fractions of its window's width and height) is mapped through the size of the
  // window SDL names, unless `fingerToFrame` maps it.
  using FingerToFrame = std::function<eng::Vec2(float x, float y, uint32_t windowId)>;
  explicit WindowInputReader(std::function<eng::Vec2(int x, int y)> toFrame, FingerToFrame fingerToFrame = {})
      : toFrame_(std::move(toFrame)), fingerToFrame_(std::move(fingerToFrame)) {}
  // The meaning of one event; `muted` says whether M now unmutes.
  WindowInput read(const SDL_Event& e, bool muted);
  // Starts listening to gamepads (a live window); false when SDL has none to offer.
  bool openPads() { return pads_.open(); }

 private:
  WindowInput game(eng::ReplayEvent::Kind kind, eng::Vec2 p = {});
  WindowInput key(const SDL_Event& e, bool muted);
  WindowInput window(const SDL_Event& e);
  WindowInput focusLost();
  WindowInput mouse(const SDL_Event& e);
  WindowInput finger(const SDL_Event& e);
  WindowInput pad(const SDL_Event& e);
  eng::Vec2 fingerPoint(const SDL_Event& e) const;
  std::function<eng::Vec2(int, int)> toFrame_;
  FingerToFrame fingerToFrame_;
  bool buttonDown_ = false, minimised_ = false;  // buttonDown_: the game's finger is down
  bool byTouch_ = false;                         // ... and it is a finger on the screen, this one:
  SDL_FingerID finger_ = 0;
  eng::Vec2 lastPoint_;  // where the held finger last was, in the frame
  PadReader pads_;
};

}  // namespace desktop
