// Feeds a replay script into the runtime: each event when its time has come, in order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "desktop/pad_driver.h"
#include "engine/replay.h"

namespace eng {
class Engine;
}

namespace desktop {

// Hands one input event to the game: the finger, background and foreground, the back key,
// mute and unmute, the other keys, the loss of the focus and the pointer hovering with no button
// down. Going to the background is a loss
// of the focus first, so a game that plays pauses under its card and waits there, its music
// held, until the player resumes it. Shots and quit are not input; they are left to the caller;
// so is the gamepad, which needs a PadDriver (a ReplayPlayer has one). The keys, the mouse and
// the finger make the keys the controls in use.
void deliverInput(eng::Engine& engine, const eng::ReplayEvent& e);

class ReplayPlayer {
 public:
  ReplayPlayer(eng::Engine& engine, std::vector<eng::ReplayEvent> events);
  ~ReplayPlayer();
  // Delivers every event whose time is at or before `now` (seconds since the first frame):
  // input to the game, shots to the screen capture; then the repeats of a held pad button.
  // Stops at a quit event.
  void feedDue(double now);
  // Hands one input event to the game now, the gamepad's included (a live window's input).
  void deliverNow(const eng::ReplayEvent& e);
  bool quitReached() const { return quit_; }
  bool allFed() const { return next_ >= events_.size(); }
  // When a headless run of this script ends: at its quit, else one second after its last event.
  double endTime() const;
  int pendingShots() const { return shots_->pending; }
  int failedShots() const { return shots_->failed; }

 private:
  void deliver(const eng::ReplayEvent& e);
  void shoot(const std::string& file);
  eng::Engine& engine_;
  PadDriver pad_;
  std::vector<eng::ReplayEvent> events_;
  size_t next_ = 0;
  bool quit_ = false;
  // Shared with the capture call-backs, which may outlive the player.
  struct Shots {
    int pending = 0, failed = 0;
  };
  std::shared_ptr<Shots> shots_ = std::make_shared<Shots>();
};

}  // namespace desktop
