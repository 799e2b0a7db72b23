// The headless run: offscreen frames at a fixed 1/60 s step, as fast as the machine allows,
// with the replay script's events fed at their times.
#pragma once

namespace eng {
class Engine;
}

namespace desktop {

struct Options;

// Runs a launched engine until the script's quit, one second after its last event, or (with no
// script) after options.seconds. Returns the exit status: 0, or 1 when a shot failed.
int runHeadless(eng::Engine& engine, const Options& options);

}  // namespace desktop
