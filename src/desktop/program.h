// The desktop program as a whole: command line, runtime set-up, host methods, and the run.
#pragma once

namespace desktop {

// Runs florbin with these arguments; returns its exit status (0 clean quit, 1 cannot run,
// 2 bad option or replay script). Nothing is stored before the arguments are found good.
int runDesktop(int argc, const char* const* argv);

}  // namespace desktop
