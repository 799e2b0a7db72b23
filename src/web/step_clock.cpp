#include "web/step_clock.h"

#include <cmath>

namespace web {

int StepClock::stepsDue(double now) {
  if (!started_) {
    started_ = true;
    start_ = now;
    steps_ = 1;
    return 1;
  }
  // Step n is due at n steps after the start: counted, not summed, so nothing drifts.
  const long due = long(std::floor((now - start_) / step_ + 1e-6)) + 1;
  long behind = due - steps_;
  if (behind > mostSteps_) {
    start_ += double(behind - mostSteps_) * step_;  // the rest of the backlog is dropped
    behind = mostSteps_;
  }
  if (behind <= 0) return 0;
  steps_ += behind;
  return int(behind);
}

}  // namespace web
