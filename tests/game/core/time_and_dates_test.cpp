// Time elapsed since a stored moment, and moving a local date by days.
#include <gtest/gtest.h>

#include <sys/time.h>

#include "app/GameManager.h"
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

TEST(MoodDayKey, UsesTwoDigitDayAndMonthAndTheFullYear) {
  struct tm t {};
  t.tm_year = 2015 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 5;
  EXPECT_EQ(GameManager::moodKeyForDay(&t), "tibos_05_01_2015");
}

}  // namespace
