#include "desktop/window_input.h"

#include <SDL.h>

namespace desktop {

namespace {

constexpr Uint16 kCommandModifiers = KMOD_CTRL | KMOD_ALT | KMOD_GUI;
constexpr eng::Vec2 kOffTheFrame{-1, -1};  // where the pointer is once it has left the window

bool isFullscreenKey(const SDL_Keysym& k) {
  const bool enter = k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER;
  return (k.sym == SDLK_F11 && !(k.mod & kCommandModifiers)) || (enter && (k.mod & KMOD_ALT));
}

// The keys handed to the game by SDL's name. Held, the moving keys repeat as the system repeats
// them (each repeat is one more press); the others act once.
struct GameKey {
  SDL_Keycode code;
  bool repeats;
};
constexpr GameKey kGameKeys[] = {
    {SDLK_LEFT, true},
    {SDLK_RIGHT, true},
    {SDLK_UP, true},
    {SDLK_DOWN, true},
    {SDLK_w, true},
    {SDLK_a, true},
    {SDLK_s, true},
    {SDLK_d, true},
    {SDLK_p, false},
    {SDLK_F1, false},
    {SDLK_TAB, true},
    {SDLK_SPACE, false},
    {SDLK_RETURN, false},
    {SDLK_KP_ENTER, false},
    // The room's own: feeding (N, G), the shower held (H), poke, tickle and stroke (O, T, R).
    {SDLK_n, false},
    {SDLK_g, false},
    {SDLK_h, true},
    {SDLK_o, false},
    {SDLK_t, false},
    {SDLK_r, false},
};

// The game's name of a key: SDL's, but Shift+Tab is "BackTab" and the keypad's Enter is Return.
std::string gameKeyName(const SDL_Keysym& k) {
  if (k.sym == SDLK_TAB && (k.mod & KMOD_SHIFT)) return "BackTab";
  if (k.sym == SDLK_KP_ENTER) return "Return";
  return SDL_GetKeyName(k.sym);
}

const GameKey* gameKey(SDL_Keycode code) {
  for (const GameKey& k : kGameKeys)
    if (k.code == code) return &k;
  return nullptr;
}

}  // namespace

WindowInput WindowInputReader::game(eng::ReplayEvent::Kind kind, eng::Vec2 p) {
  WindowInput in;
  in.kind = WindowInput::Game;
  in.events.resize(1);
  in.events[0].kind = kind;
  in.events[0].point = p;
  return in;
}

WindowInput WindowInputReader::key(const SDL_Event& e, bool muted) {
  using K = eng::ReplayEvent;
  const SDL_Keysym& k = e.key.keysym;
  const bool plain = !(k.mod & kCommandModifiers);
  if (const GameKey* g = gameKey(k.sym); g && plain && (g->repeats || !e.key.repeat)) {
    WindowInput in = game(K::Key);
    in.events[0].key = gameKeyName(k);
    return in;
  }
  if (e.key.repeat) return {};  // a held key acts once
  if (isFullscreenKey(k)) {     // Alt+Return is no plain Return
    WindowInput in;
    in.kind = WindowInput::ToggleFullscreen;
    return in;
  }
  if (k.sym == SDLK_ESCAPE && plain) return game(K::Back);
  if (k.sym == SDLK_m && plain) return game(muted ? K::Unmute : K::Mute);
  if (k.sym == SDLK_q && (k.mod & KMOD_CTRL)) return game(K::Quit);
  return {};
}

// The release of a button held while the focus goes elsewhere never comes here: the finger
// lifts where it last was, so the game is not left waiting for it; then the game hears that
// the player went away.
WindowInput WindowInputReader::focusLost() {
  using K = eng::ReplayEvent;
  pads_.letGo();
  WindowInput in = game(K::Unfocus);
  if (buttonDown_) {
    buttonDown_ = byTouch_ = false;
    in.events.insert(in.events.begin(), game(K::Up, lastPoint_).events[0]);
  }
  return in;
}

WindowInput WindowInputReader::window(const SDL_Event& e) {
  using K = eng::ReplayEvent;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE: return game(K::Quit);
    case SDL_WINDOWEVENT_FOCUS_LOST: return focusLost();
    // The pointer left the window: it hovers nowhere on the frame, so no button stays lit.
    case SDL_WINDOWEVENT_LEAVE: return buttonDown_ ? WindowInput{} : game(K::Hover, kOffTheFrame);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      if (minimised_) return {};
      minimised_ = true;
      buttonDown_ = byTouch_ = false;  // going to the background ends the finger, and the pad's holds
      pads_.letGo();
      return game(K::Background);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      // Only a minimised or hidden window goes back to the foreground: restoring from
      // fullscreen or from a maximised window is no return from the background.
      if (!minimised_) return {};
      minimised_ = false;
      return game(K::Foreground);
    default: return {};
  }
}

WindowInput WindowInputReader::mouse(const SDL_Event& e) {
  using K = eng::ReplayEvent;
  // A touch's copy as a mouse: the finger itself has been heard.
  const bool fromTouch = e.type == SDL_MOUSEMOTION ? e.motion.which == SDL_TOUCH_MOUSEID
                                                   : e.button.which == SDL_TOUCH_MOUSEID;
  if (fromTouch || byTouch_) return {};
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) return {};
      buttonDown_ = true;
      lastPoint_ = toFrame_(e.button.x, e.button.y);
      return game(K::Down, lastPoint_);
    case SDL_MOUSEMOTION:
      if (!buttonDown_) return e.motion.state ? WindowInput{} : game(K::Hover, toFrame_(e.motion.x, e.motion.y));
      if (!(e.motion.state & SDL_BUTTON_LMASK)) return {};
      lastPoint_ = toFrame_(e.motion.x, e.motion.y);
      return game(K::Move, lastPoint_);
    default:  // SDL_MOUSEBUTTONUP
      if (e.button.button != SDL_BUTTON_LEFT || !buttonDown_) return {};
      buttonDown_ = false;
      return game(K::Up, toFrame_(e.button.x, e.button.y));
  }
}

eng::Vec2 WindowInputReader::fingerPoint(const SDL_Event& e) const {
  if (fingerToFrame_) return fingerToFrame_(e.tfinger.x, e.tfinger.y, e.tfinger.windowID);
  int w = 0, h = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(window, &w, &h);
  return toFrame_(int(e.tfinger.x * float(w)), int(e.tfinger.y * float(h)));
}

WindowInput WindowInputReader::finger(const SDL_Event& e) {
  using K = eng::ReplayEvent;
  if (e.type == SDL_FINGERDOWN) {
    if (buttonDown_) return {};  // a second finger, or a finger while the mouse button is down
    buttonDown_ = byTouch_ = true;
    finger_ = e.tfinger.fingerId;
    lastPoint_ = fingerPoint(e);
    return game(K::Down, lastPoint_);
  }
  if (!byTouch_ || e.tfinger.fingerId != finger_) return {};
  lastPoint_ = fingerPoint(e);
  if (e.type == SDL_FINGERMOTION) return game(K::Move, lastPoint_);
  buttonDown_ = byTouch_ = false;
  return game(K::Up, lastPoint_);
}

WindowInput WindowInputReader::pad(const SDL_Event& e) {
  WindowInput in;
  in.events = pads_.read(e);
  if (!in.events.empty()) in.kind = WindowInput::Game;
  return in;
}

WindowInput WindowInputReader::read(const SDL_Event& e, bool muted) {
  using K = eng::ReplayEvent;
  switch (e.type) {
    case SDL_QUIT: return game(K::Quit);
    case SDL_KEYDOWN: return key(e, muted);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: return mouse(e);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return finger(e);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: return pad(e);
    case SDL_WINDOWEVENT: return window(e);
    default: return {};
  }
}

}  // namespace desktop
