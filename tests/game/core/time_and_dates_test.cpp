// Time elapsed since a stored moment, and moving a local date by days.
#include <gtest/gtest.h>

#include <sys/time.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/game_manager.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "support/game_world.h"

namespace {

TEST(CalculateDeltaTime, IsZeroRightAfterStoringAndFollowsTheClock) {
  GameWorld world;
  timeval start{};
  eng::clock().timeOfDay(&start);
  EXPECT_FLOAT_EQ(GameManager::calculateDeltaTime(&start), 0.0f);
  world.engine().stepFrame(0.25);
  EXPECT_NEAR(GameManager::calculateDeltaTime(&start), 0.25f, 1e-5);
  world.engine().stepFrame(2.0);
  EXPECT_NEAR(GameManager::calculateDeltaTime(&start), 2.25f, 1e-5);
}

TEST(CalculateDeltaTime, TheMicrosecondBorrowIsCorrectedBySeconds) {
  GameWorld world;
  world.engine().stepFrame(0.1);
  timeval now{};
  eng::clock().timeOfDay(&now);
  ASSERT_LT(now.tv_usec, 500000);
  // Half a second earlier, in the previous second with larger microseconds.
  timeval start{now.tv_sec - 1, now.tv_usec + 500000};
  EXPECT_NEAR(GameManager::calculateDeltaTime(&start), 0.5f, 1e-5);
}

struct DateCase {
  int year, month, day;  // month 1..12
  int days;
  int wantYear, wantMonth, wantDay;
};

TEST(DatePlusDays, MovesAndNormalisesTheDate) {
  GameWorld world;  // sets TZ=UTC
  const DateCase cases[] = {
      {2026, 1, 32, 0, 2026, 2, 1},                                   // zero days only normalises
      {2026, 12, 22, 0, 2026, 12, 22}, {2026, 1, 31, 1, 2026, 2, 1},  // month boundary
      {2026, 2, 28, 1, 2026, 3, 1},                                   // not a leap year
      {2028, 2, 28, 1, 2028, 2, 29},                                  // leap year
      {2026, 12, 31, 1, 2027, 1, 1},                                  // year boundary
      {2027, 1, 1, -1, 2026, 12, 31},                                 // backwards over a year
      {2026, 3, 1, -1, 2026, 2, 28},   {2026, 12, 22, -31, 2026, 11, 21}, {2026, 12, 22, 40, 2027, 1, 31},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " + " << c.days);
    struct tm t {};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.month - 1;
    t.tm_mday = c.day;
    t.tm_hour = 10;
    GameManager::DatePlusDays(&t, c.days);
    EXPECT_EQ(t.tm_year + 1900, c.wantYear);
    EXPECT_EQ(t.tm_mon + 1, c.wantMonth);
    EXPECT_EQ(t.tm_mday, c.wantDay);
    EXPECT_EQ(t.tm_hour, 10);
  }
}

// Sets the local time zone for one test and puts the one before back afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* before = getenv("TZ")) before_ = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (before_) {
      setenv("TZ", before_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> before_;
};

// A local date-time as the runtime's clock gives it (daylight saving filled in by the conversion).
struct tm localMoment(int year, int month, int day, int hour, int minute) {
  struct tm t {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  mktime(&t);
  return t;
}

struct ZoneDateCase {
  const char* zone;
  int year, month, day, hour;  // at minute 30
  int days;
  int wantYear, wantMonth, wantDay, wantHour;
};

// Across the spring and autumn changes a day lasts 23 or 25 hours; moving by 24 hours there
// lands on the wrong calendar day or hour (00:30 the day after the spring change went back two
// days). The date moves by whole calendar days and keeps its time of day.
TEST(DatePlusDays, MovesByCalendarDaysAcrossDaylightSavingChanges) {
  const ZoneDateCase cases[] = {
      // Europe: summer time from 2026-03-29 02:00, winter time from 2026-10-25 03:00.
      {"Europe/Berlin", 2026, 3, 30, 0, -1, 2026, 3, 29, 0},
      {"Europe/Berlin", 2026, 3, 29, 0, 1, 2026, 3, 30, 0},
      {"Europe/Berlin", 2026, 3, 28, 23, 1, 2026, 3, 29, 23},
      {"Europe/Berlin", 2026, 4, 15, 0, -30, 2026, 3, 16, 0},
      {"Europe/Berlin", 2026, 10, 26, 0, -1, 2026, 10, 25, 0},
      {"Europe/Berlin", 2026, 10, 25, 23, -1, 2026, 10, 24, 23},
      {"Europe/Berlin", 2026, 10, 24, 23, 1, 2026, 10, 25, 23},
      {"Europe/Berlin", 2026, 11, 10, 0, -31, 2026, 10, 10, 0},
      // America: daylight time from 2026-03-08 02:00, standard time from 2026-11-01 02:00.
      {"America/New_York", 2026, 3, 9, 0, -1, 2026, 3, 8, 0},
      {"America/New_York", 2026, 3, 7, 23, 1, 2026, 3, 8, 23},
      {"America/New_York", 2026, 3, 8, 0, 1, 2026, 3, 9, 0},
      {"America/New_York", 2026, 11, 2, 0, -1, 2026, 11, 1, 0},
      {"America/New_York", 2026, 11, 1, 23, -1, 2026, 10, 31, 23},
      {"America/New_York", 2026, 10, 31, 23, 1, 2026, 11, 1, 23},
      // Month and year ends, in both zones.
      {"Europe/Berlin", 2026, 3, 31, 23, 1, 2026, 4, 1, 23},
      {"Europe/Berlin", 2026, 12, 31, 0, 1, 2027, 1, 1, 0},
      {"Europe/Berlin", 2027, 1, 1, 0, -1, 2026, 12, 31, 0},
      {"America/New_York", 2026, 11, 30, 23, 1, 2026, 12, 1, 23},
      {"America/New_York", 2026, 12, 31, 23, 1, 2027, 1, 1, 23},
      {"America/New_York", 2027, 1, 1, 0, -1, 2026, 12, 31, 0},
      // The hour the spring change skips: the day is right, the clock reads the hour after.
      {"Europe/Berlin", 2026, 3, 28, 2, 1, 2026, 3, 29, 3},
  };
  for (const ZoneDateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zone << " " << c.year << "-" << c.month << "-" << c.day << " " << c.hour
                                    << ":30 + " << c.days);
    ScopedTimeZone zone(c.zone);
    struct tm t = localMoment(c.year, c.month, c.day, c.hour, 30);
    GameManager::DatePlusDays(&t, c.days);
    EXPECT_EQ(t.tm_year + 1900, c.wantYear);
    EXPECT_EQ(t.tm_mon + 1, c.wantMonth);
    EXPECT_EQ(t.tm_mday, c.wantDay);
    EXPECT_EQ(t.tm_hour, c.wantHour);
    EXPECT_EQ(t.tm_min, 30);
  }
}

// The calendar day of a date as a count of days, whatever the zone and the time of day.
long dayNumber(const struct tm& t) {
  using namespace std::chrono;
  const sys_days day{year{t.tm_year + 1900} / month{unsigned(t.tm_mon + 1)} / unsigned(t.tm_mday)};
  return long(day.time_since_epoch().count());
}

// The diary walks back a month of days from today; just after midnight next to a change every
// one of those days is a different calendar day, one apart, as its labels and stored moods need.
TEST(DatePlusDays, AMonthBackFromJustAfterMidnightIsThirtyTwoDaysInARow) {
  for (const char* name : {"Europe/Berlin", "America/New_York"}) {
    ScopedTimeZone zone(name);
    for (const struct tm today :
         {localMoment(2026, 3, 30, 0, 30), localMoment(2026, 4, 20, 0, 30), localMoment(2026, 10, 26, 0, 30),
          localMoment(2026, 11, 20, 0, 5), localMoment(2027, 1, 2, 0, 30)}) {
      for (int back = 0; back <= 31; ++back) {
        SCOPED_TRACE(testing::Message() << name << " " << today.tm_mon + 1 << "-" << today.tm_mday << " - " << back);
        struct tm day = today;
        GameManager::DatePlusDays(&day, -back);
        EXPECT_EQ(dayNumber(today) - dayNumber(day), back);
        EXPECT_EQ(day.tm_hour, today.tm_hour);
        EXPECT_EQ(day.tm_min, today.tm_min);
      }
    }
  }
}

TEST(MoodDayKey, UsesTwoDigitDayAndMonthAndTheFullYear) {
  struct tm t {};
  t.tm_year = 2015 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 5;
  EXPECT_EQ(GameManager::moodKeyForDay(&t), "tibos_05_01_2015");
}

}  // namespace
