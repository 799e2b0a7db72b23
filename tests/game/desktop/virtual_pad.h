// A gamepad for tests: SDL's virtual joystick, laid out as a game controller (its buttons in
// SDL's order, a for 0 to dpright for 14; axes leftx, lefty, rightx, righty and the triggers),
// needing no device. Plugged in when made, unplugged when dropped (unless already).
#pragma once
#include <SDL.h>

namespace virtual_pad {

class Pad {
 public:
  Pad() { index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0); }
  ~Pad() { unplug(); }
  Pad(const Pad&) = delete;
  Pad& operator=(const Pad&) = delete;
  bool plugged() const { return index_ >= 0; }
  void unplug() {
    if (index_ < 0) return;
    SDL_JoystickDetachVirtual(index_);
    index_ = -1;
    SDL_PumpEvents();
  }
  void button(SDL_GameControllerButton b, bool down) {
    set([&](SDL_Joystick* j) { SDL_JoystickSetVirtualButton(j, b, down); });
  }
  void press(SDL_GameControllerButton b) {
    button(b, true);
    button(b, false);
  }
  void axis(SDL_GameControllerAxis a, int value) {
    set([&](SDL_Joystick* j) { SDL_JoystickSetVirtualAxis(j, a, Sint16(value)); });
  }

 private:
  // The virtual joystick's values are set on the joystick that the game opened.
  template <class Set>
  void set(Set s) {
    SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
    if (!j) return;
    s(j);
    SDL_GameControllerUpdate();
  }
  int index_ = -1;
};

}  // namespace virtual_pad
