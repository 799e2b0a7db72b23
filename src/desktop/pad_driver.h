// The gamepad's events handed to the game: a button stands for its key (engine/pad_buttons.h)
// and presses it when it goes down; a d-pad direction held presses its arrow again in the game's
// time, as a held arrow key repeats (only the direction held last, first after kRepeatDelay, then
// every kRepeatEvery); unplugging the pad lets go of its buttons, and the game hears a loss of
// the focus (a game that plays waits under its pause card) and shows a notice; the window's own
// loss of the focus lets go of them too, as their releases would not come. A pad button
// makes the pad the controls in use (engine/control_device.h) until other input comes.
#pragma once
#include <string>
#include <vector>

#include "engine/replay.h"

namespace eng {
class Engine;
}

namespace desktop {

class PadDriver {
 public:
  static constexpr double kRepeatDelay = 0.4, kRepeatEvery = 0.12;  // seconds of the game's time
  explicit PadDriver(eng::Engine& engine) : engine_(engine) {}
  // A pad event (kind Pad), at the game's present time.
  void hand(const eng::ReplayEvent& e);
  // The repeats due by the game's present time (called once a step, after the step's events).
  void repeatHeld();
  // Lets go of every button without a press (the window lost the focus: the pad's releases
  // would not reach it).
  void letGo() { held_.clear(); }
  // The buttons held now, by SDL's name, in the order they went down.
  std::vector<std::string> held() const;

 private:
  struct Held {
    std::string button;
    double nextRepeat;  // game time of its next press; < 0 when it does not repeat
  };
  void press(const std::string& button);
  void release(const std::string& button);
  void unplugged();
  eng::Engine& engine_;
  std::vector<Held> held_;
};

// The notice shown when a pad is unplugged.
std::string padUnpluggedText();

}  // namespace desktop
