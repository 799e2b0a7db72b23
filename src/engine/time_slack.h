// The frame clock's time allowance. Frame times are sums of 1/60 s that fall a hair short of
// round numbers, so a moment within a microsecond of a deadline counts as reached: a 0.5 s
// action takes exactly 30 frames, 3 s of a timer make 180 frames, a replay event at 1 s falls on
// frame 60. Timers, actions, animations, fades and replays all use this one allowance.
#pragma once

namespace eng {
inline constexpr double kTimeSlack = 1e-6;  // seconds
}  // namespace eng
