// --record: writes the input of a live window session as a replay script, one line per event,
// as the window loop hands it to the game, stamped with the step at which the game handled it.
// Played back headless with the same --seed and --clock, it gives the same session. The
// pointer's hovering is written where it rested: the last place before the next event, or
// before it moved on after resting a tooltip's delay or longer.
#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/replay.h"

namespace desktop {

class Recorder {
 public:
  Recorder() = default;
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  // Creates the script file and writes the header comment lines (each without "# "); false
  // when the file cannot be written.
  bool start(const std::string& path, const std::vector<std::string>& header);
  bool recording() const { return out_ != nullptr; }
  // Writes the event handled at `step` (a step of `stepSeconds`); nothing after a quit.
  void write(eng::ReplayEvent e, long step, double stepSeconds);

 private:
  void writeLine(eng::ReplayEvent e, long step, double stepSeconds);
  void writeRest();  // the pointer's last hover, when one waits
  FILE* out_ = nullptr;
  bool quitWritten_ = false;
  struct Rest {
    eng::ReplayEvent hover;
    long step = 0;
    double stepSeconds = 0;
  };
  std::optional<Rest> rest_;
};

// The time written for an event handled at `step`: whole milliseconds, rounded down, so that a
// replay, which handles an event at the first step at or after its time, handles it at `step`.
double recordedTime(long step, double stepSeconds);

}  // namespace desktop
