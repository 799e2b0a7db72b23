// How many of the game's fixed steps a browser frame runs: as many as real time has moved on
// since the last one, so that a 120 Hz screen plays the game at the speed a 60 Hz one does. A
// page that was away (a hidden tab) or fell far behind drops the backlog instead of racing.
#pragma once

namespace web {

class StepClock {
 public:
  // `step`: the game's step in seconds; `mostSteps`: the most one frame catches up.
  StepClock(double step, int mostSteps) : step_(step), mostSteps_(mostSteps) {}
  // The steps due at `now` (seconds of real time); the first call starts the clock and runs one.
  int stepsDue(double now);
  long stepsRun() const { return steps_; }

 private:
  double step_;
  int mostSteps_;
  double start_ = 0;
  bool started_ = false;
  long steps_ = 0;
};

}  // namespace web
