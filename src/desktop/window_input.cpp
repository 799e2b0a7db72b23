#include "desktop/window_input.h"

#include <SDL.h>

namespace desktop {

namespace {

constexpr Uint16 kCommandModifiers = KMOD_CTRL | KMOD_ALT | KMOD_GUI;

bool isFullscreenKey(const SDL_Keysym& k) {
  const bool enter = k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER;
  return (k.sym == SDLK_F11 && !(k.mod & kCommandModifiers)) || (enter && (k.mod & KMOD_ALT));
}

}  // namespace

WindowInput WindowInputReader::game(eng::ReplayEvent::Kind kind, eng::Vec2 p) {
  WindowInput in;
  in.kind = WindowInput::Game;
  in.event.kind = kind;
  in.event.point = p;
  return in;
}

WindowInput WindowInputReader::key(const SDL_Event& e, bool muted) {
  using K = eng::ReplayEvent;
  const SDL_Keysym& k = e.key.keysym;
  if (e.key.repeat) return {};  // a held key acts once
  if (isFullscreenKey(k)) {
    WindowInput in;
    in.kind = WindowInput::ToggleFullscreen;
    return in;
  }
  const bool plain = !(k.mod & kCommandModifiers);
  if (k.sym == SDLK_ESCAPE && plain) return game(K::Back);
  if (k.sym == SDLK_m && plain) return game(muted ? K::Unmute : K::Mute);
  if (k.sym == SDLK_q && (k.mod & KMOD_CTRL)) return game(K::Quit);
  return {};
}

WindowInput WindowInputReader::read(const SDL_Event& e, bool muted) {
  using K = eng::ReplayEvent;
  switch (e.type) {
    case SDL_QUIT: return game(K::Quit);
    case SDL_KEYDOWN: return key(e, muted);
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) return {};
      buttonDown_ = true;
      lastPoint_ = toFrame_(e.button.x, e.button.y);
      return game(K::Down, lastPoint_);
    case SDL_MOUSEMOTION:
      if (!buttonDown_ || !(e.motion.state & SDL_BUTTON_LMASK)) return {};
      lastPoint_ = toFrame_(e.motion.x, e.motion.y);
      return game(K::Move, lastPoint_);
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !buttonDown_) return {};
      buttonDown_ = false;
      return game(K::Up, toFrame_(e.button.x, e.button.y));
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return game(K::Quit);
      // The release of a button held while the focus goes elsewhere never comes here: the
      // finger lifts where it last was, so the game is not left waiting for it.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && buttonDown_) {
        buttonDown_ = false;
        return game(K::Up, lastPoint_);
      }
      // Only a minimised window goes back to the foreground: restoring from fullscreen or from
      // a maximised window is no return from the background.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        buttonDown_ = false;  // going to the background ends the finger
        return game(K::Background);
      }
      if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
        minimised_ = false;
        return game(K::Foreground);
      }
      return {};
    default: return {};
  }
}

}  // namespace desktop
