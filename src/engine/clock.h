// The one source of the time of day, local time and the random seed.
// A real clock follows the system; a virtual clock (headless, replays, tests) starts at a
// fixed moment and moves only when the frame loop advances it.
#pragma once
#include <sys/time.h>
#include <ctime>

namespace eng {

class Clock {
 public:
  // Switches to virtual time starting at the given calendar second (local time is derived from it).
  void useVirtual(time_t start);
  bool isVirtual() const { return virtual_; }
  // Moves virtual time forward; no effect on a real clock.
  void advance(double seconds);
  // Seconds and microseconds, as the POSIX time-of-day call fills them.
  void timeOfDay(timeval* out) const;
  time_t now() const;
  std::tm localTime() const;  // the current moment as broken-down local time
  // The seed the game would otherwise take from the time in seconds; --seed overrides it.
  long randomSeed() const;
  void fixSeed(long seed) {
    seedFixed_ = true;
    seed_ = seed;
  }

 private:
  bool virtual_ = false;
  time_t start_ = 0;
  double elapsed_ = 0;
  bool seedFixed_ = false;
  long seed_ = 0;
};

// Parses "YYYY-MM-DD HH:MM:SS" as local time; false when malformed or out of range.
bool parseClockText(const char* text, time_t* out);

}  // namespace eng
