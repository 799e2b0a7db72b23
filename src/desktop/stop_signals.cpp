/*
 * Stores the number of a stop signal for the run to poll through received(); the saved handlers
 * are file-wide, so one StopSignals must end before the next begins.
 */
#include "desktop/stop_signals.h"

#include <csignal>

namespace desktop {

namespace {

volatile std::sig_atomic_t stopSignal = 0;
struct sigaction previousTerm, previousInt;

extern "C" void noteStop(int signal) { stopSignal = signal; }

}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers go in, so a signal arriving during installation is kept.
  stopSignal = 0;
  struct sigaction note = {};
  note.sa_handler = noteStop;
  sigemptyset(&note.sa_mask);
  sigaction(SIGTERM, &note, &previousTerm);
  sigaction(SIGINT, &note, &previousInt);
}

StopSignals::~StopSignals() {
  sigaction(SIGTERM, &previousTerm, nullptr);
  sigaction(SIGINT, &previousInt, nullptr);
}

int StopSignals::received() const { return stopSignal; }

}  // namespace desktop
