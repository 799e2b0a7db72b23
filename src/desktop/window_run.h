// The live run in a window: the runtime's own loop with the mouse as the finger, optionally
// recording the input, or a replay script played at its times on a virtual clock.
#pragma once

namespace eng {
class Engine;
}

namespace desktop {

struct Options;

// Runs a launched engine until the window is closed (or the script quits). Returns the exit status.
int runWindow(eng::Engine& engine, const Options& options);

}  // namespace desktop
