// SDL events as the window would queue them, for driving the window loop in tests.
#pragma once
#include <SDL.h>

namespace window_events {

inline void push(SDL_Event e) { SDL_PushEvent(&e); }

inline void button(Uint32 type, Uint8 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  push(e);
}
inline void down(int x, int y) { button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y); }
inline void up(int x, int y) { button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y); }

inline void motion(int x, int y, bool held = true) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = held ? SDL_BUTTON_LMASK : 0;
  e.motion.x = x;
  e.motion.y = y;
  push(e);
}

inline void window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  push(e);
}

inline SDL_Event keyEvent(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}
inline void key(SDL_Keycode k, Uint16 mod = KMOD_NONE) { push(keyEvent(k, mod)); }

inline void quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  push(e);
}

// Empties the queue (of what SDL itself queued when the window opened).
inline void flush() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace window_events
