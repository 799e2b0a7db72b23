// The headless run: offscreen frames at a fixed 1/60 s step, as fast as the machine allows,
// with the replay script's events fed at their times.
#pragma once

namespace eng {
class Engine;
}

namespace desktop {

struct Options;
class Watchdog;

// Runs a launched engine until the script's quit, one second after its last event, or (with no
// script) after options.seconds, or at SIGTERM or SIGINT, telling `watchdog` of every frame.
// Returns the exit status: 0, 1 when a shot failed, 128 + the signal's number when a signal
// stopped it (after a clean shutdown).
int runHeadless(eng::Engine& engine, const Options& options, Watchdog& watchdog);

}  // namespace desktop
