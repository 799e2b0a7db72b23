/*
 * Tells the time either from the system or from a virtual clock that moves only through advance,
 * and reads a date text into a time_t. The whole-second, local-time and unfixed-seed answers all
 * go through now, so they follow whichever clock is in use. useVirtual must come before advance,
 * which otherwise does nothing, and calling it again starts from zero.
 */
#include "engine/clock.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace eng {

void Clock::useVirtual(time_t start) {
  virtual_ = true;
  start_ = start;
  elapsed_ = 0;
}

void Clock::advance(double seconds) {
  if (virtual_ && seconds > 0) elapsed_ += seconds;
}

void Clock::timeOfDay(timeval* out) const {
  if (!virtual_) {
    gettimeofday(out, nullptr);
    return;
  }
  // Rounded to the microsecond first, so 60 frames of 1/60 s read as one whole second.
  long long micros = std::llround(elapsed_ * 1e6);
  // An elapsed time of 2.5 s is 2500000 microseconds: 2 go to the seconds and 500000 to the rest.
  out->tv_sec = start_ + time_t(micros / 1000000);
  out->tv_usec = suseconds_t(micros % 1000000);
}

time_t Clock::now() const {
  if (!virtual_) return time(nullptr);
  timeval tv;
  timeOfDay(&tv);
  // Taken from timeOfDay so that both share its rounding; cutting elapsed_ down directly could
  // read a second less.
  return tv.tv_sec;
}

std::tm Clock::localTime() const {
  time_t t = now();
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

long Clock::randomSeed() const { return seedFixed_ ? seed_ : long(now()); }

namespace {

// Reads exactly `digits` decimal digits from text[*pos].
bool readNumber(const char* text, size_t* pos, int digits, int* out) {
  int v = 0;
  for (int i = 0; i < digits; ++i) {
    char c = text[*pos];
    // The closing zero byte is no digit either, so a short text ends here and is not read past its
    // end.
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    ++*pos;
  }
  *out = v;
  return true;
}

bool expect(const char* text, size_t* pos, char c) {
  if (text[*pos] != c) return false;
  ++*pos;
  return true;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// month must be 1 to 12, as it indexes the table.
int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

bool parseClockText(const char* text, time_t* out) {
  if (!text) return false;
  int year, month, day, hour, minute, second;
  size_t p = 0;
  // The chain stops at the first mismatch, and the last test refuses trailing text.
  bool shaped = readNumber(text, &p, 4, &year) && expect(text, &p, '-') && readNumber(text, &p, 2, &month) &&
                expect(text, &p, '-') && readNumber(text, &p, 2, &day) && expect(text, &p, ' ') &&
                readNumber(text, &p, 2, &hour) && expect(text, &p, ':') && readNumber(text, &p, 2, &minute) &&
                expect(text, &p, ':') && readNumber(text, &p, 2, &second) && text[p] == '\0';
  if (!shaped) return false;
  // The month is checked before daysInMonth uses it.
  if (year < 1970 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
  if (hour > 23 || minute > 59 || second > 59) return false;
  std::tm tm{};
  // tm counts years from 1900 and months from 0, so 2024-02-29 becomes 124, 1, 29.
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value leaves it to mktime to find out whether summer time applies on that date.
  tm.tm_isdst = -1;
  time_t t = mktime(&tm);
  if (t == time_t(-1)) return false;
  *out = t;
  return true;
}

}  // namespace eng
