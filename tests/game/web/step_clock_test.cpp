// The page's step clock: the game's fixed 1/60 s steps follow real time, whatever the screen's
// rate, and a long gap catches up at most eight steps before the rest is dropped.
#include "web/step_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kMostSteps = 8;

// The steps each frame runs when frames come after the given intervals (seconds), the first at
// an arbitrary browser time.
std::vector<int> stepsForIntervals(const std::vector<double>& intervals) {
  web::StepClock clock(kStep, kMostSteps);
  double now = 1234.567;
  std::vector<int> steps{clock.stepsDue(now)};
  for (double interval : intervals) {
    now += interval;
    steps.push_back(clock.stepsDue(now));
  }
  return steps;
}

struct IntervalCase {
  std::string name;
  std::vector<double> intervals;
  std::vector<int> steps;  // the first frame's step, then one figure per interval
};

TEST(StepClock, FrameIntervalsGiveTheirSteps) {
  const double ms = 0.001;
  const std::vector<IntervalCase> cases = {
      {"60 Hz: one a frame", {kStep, kStep, kStep, kStep}, {1, 1, 1, 1, 1}},
      {"120 Hz: one every other frame", {kStep / 2, kStep / 2, kStep / 2, kStep / 2}, {1, 0, 1, 0, 1}},
      {"30 Hz: two a frame", {2 * kStep, 2 * kStep, 2 * kStep}, {1, 2, 2, 2}},
      {"jittery 60 Hz: a late frame is made up", {16 * ms, 17 * ms, 25 * ms, 8 * ms, 17 * ms}, {1, 0, 1, 2, 0, 1}},
      {"a frame early by a hair's breadth still steps", {kStep - 1e-9, kStep - 1e-9}, {1, 1, 1}},
      {"eight steps behind catch up whole", {8 * kStep, kStep}, {1, 8, 1}},
      {"a hidden tab's second: eight, the rest dropped", {1.0, kStep, kStep}, {1, 8, 1, 1}},
      {"a stalled frame then a quick one: nothing owed", {0.5, kStep / 4, kStep}, {1, 8, 0, 1}},
      {"time standing still runs nothing", {0.0, 0.0, kStep}, {1, 0, 0, 1}},
  };
  for (const IntervalCase& c : cases) {
    EXPECT_EQ(stepsForIntervals(c.intervals), c.steps) << c.name;
  }
}

// Over ten seconds of frames at a screen's rate the game has run its ten seconds of steps: no
// faster on a quick screen, no drift from summing the intervals.
TEST(StepClock, EveryScreenRateRunsTheGameAtItsOwnSpeed) {
  for (double rate : {30.0, 50.0, 59.94, 60.0, 75.0, 90.0, 120.0, 144.0, 165.0, 240.0}) {
    web::StepClock clock(kStep, kMostSteps);
    const double start = 87654.321;
    const int frames = int(rate * 10);
    for (int frame = 0; frame <= frames; ++frame) {
      const int steps = clock.stepsDue(start + frame / rate);
      EXPECT_LE(steps, 60.0 / rate + 1) << rate << " Hz, frame " << frame;
    }
    EXPECT_NEAR(double(clock.stepsRun()), 10 * 60 + 1, 1.0) << rate << " Hz";
  }
}

}  // namespace
