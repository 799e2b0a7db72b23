// SIGTERM and SIGINT (timeout, Ctrl-C) during a headless run: noted instead of killing the
// process, so that the run ends cleanly after the frame it is in, keeping what it stored.
#pragma once

namespace desktop {

class StopSignals {
 public:
  StopSignals();   // installs the handlers
  ~StopSignals();  // puts the previous ones back
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  // The signal that asked the run to stop, or 0.
  int received() const;
};

}  // namespace desktop
