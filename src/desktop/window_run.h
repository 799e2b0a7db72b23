// The run in a window: the game on fixed 1/60 s steps of its clock, as in a headless run,
// paced to real time (several steps in a row when the loop is late, never one longer step).
// Live, the mouse is the finger and the keys and window events are handed over at the start of
// a step (and recorded with that step under --record); with a replay script, the script is the
// input and only closing, Ctrl+Q and the fullscreen keys are heard. The window opens where it
// was last time (on the screens there are now) and its place is kept when it has settled after a
// change, and at the end.
#pragma once
#include <memory>

#include "desktop/recorder.h"
#include "desktop/replay_player.h"
#include "desktop/window_input.h"
#include "desktop/window_place.h"

namespace eng {
class Engine;
}
struct SDL_Window;

namespace desktop {

struct Options;

class WindowSession {
 public:
  WindowSession(eng::Engine& engine, const Options& options);
  // Puts the window where it was last time, and opens the recording when one is asked for;
  // false (with a log line) when it cannot.
  bool start();
  // One step: the window's events, the script's due events, then the frame (drawn unless
  // `draw` is false). False, with nothing stepped, once the session has ended.
  bool step(bool draw = true);
  long steps() const { return steps_; }
  // The exit status once the session has ended: 1 when a shot failed, else 0.
  int exitStatus() const;
  // Keeps the window's place for the next run (at the end of the session).
  void keepPlace();

 private:
  void takeWindowEvents();
  void notePlace();
  void hand(const WindowInput& in);
  void hand(const eng::ReplayEvent& e);
  eng::Engine& engine_;
  const Options& options_;
  const double stepSeconds_;
  SDL_Window* window_;
  WindowInputReader reader_;
  ReplayPlayer player_;
  Recorder recorder_;
  long steps_ = 0;
  WindowPlace place_;      // where the window is, as last seen
  int settledSteps_ = -1;  // steps since it last moved while that is not kept yet, else -1
};

// Runs a launched engine until the window is closed (or the script quits). Returns the exit status.
int runWindow(eng::Engine& engine, const Options& options);

}  // namespace desktop
