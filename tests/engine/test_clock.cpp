/*
 * Checks a clock that runs either on real time or on a virtual time moved by hand, and the parser
 * that turns a text into its starting moment. The virtual cases set a start, advance by fractions
 * of a second, then read the result back as seconds and microseconds, calendar fields or a random
 * seed. The fixture pins the time zone first, so the calendar fields are the same on any machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/clock.h"

namespace {

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    // The C library may keep the old zone until tzset reads TZ again.
    tzset();
  }
};

TEST_F(ClockTest, VirtualTimeMovesOnlyWhenAdvanced) {
  time_t start = 0;
  ASSERT_TRUE(eng::parseClockText("2026-12-22 10:00:00", &start));
  EXPECT_EQ(start, 1797933600);
  eng::Clock c;
  c.useVirtual(start);
  EXPECT_TRUE(c.isVirtual());
  timeval tv;
  c.timeOfDay(&tv);
  EXPECT_EQ(tv.tv_sec, start);
  EXPECT_EQ(tv.tv_usec, 0);

  c.advance(1.25);
  c.timeOfDay(&tv);
  EXPECT_EQ(tv.tv_sec, start + 1);
  EXPECT_EQ(tv.tv_usec, 250000);
  EXPECT_EQ(c.now(), start + 1);

  // Sixty frames of 1/60 s make exactly one more second, not 0.999999.
  for (int i = 0; i < 60; ++i) c.advance(1.0 / 60);
  // The earlier quarter second must survive: steps cut to whole microseconds would add 60 * 16666
  // = 999960 and end at 249960.
  c.timeOfDay(&tv);
  EXPECT_EQ(tv.tv_sec, start + 2);
  EXPECT_EQ(tv.tv_usec, 250000);

  c.advance(-5);  // time never runs backwards
  EXPECT_EQ(c.now(), start + 2);
}

TEST_F(ClockTest, LocalTimeFollowsVirtualTime) {
  time_t start = 0;
  ASSERT_TRUE(eng::parseClockText("2024-02-28 23:59:30", &start));
  eng::Clock c;
  c.useVirtual(start);
  c.advance(45);  // into the leap day
  std::tm t = c.localTime();
  // tm_year counts from 1900 and tm_mon from 0, so this is February 2024.
  EXPECT_EQ(t.tm_year, 124);
  EXPECT_EQ(t.tm_mon, 1);
  EXPECT_EQ(t.tm_mday, 29);
  EXPECT_EQ(t.tm_hour, 0);
  EXPECT_EQ(t.tm_min, 0);
  EXPECT_EQ(t.tm_sec, 15);
}

TEST_F(ClockTest, RealClockIgnoresAdvance) {
  eng::Clock c;
  EXPECT_FALSE(c.isVirtual());
  time_t before = time(nullptr);
  c.advance(100000);
  time_t seen = c.now();
  EXPECT_GE(seen, before);
  // The bound leaves room for a slow run yet lies far below the 100000 seconds advanced.
  EXPECT_LT(seen, before + 1000);
}

TEST_F(ClockTest, SeedComesFromTheClockUnlessFixed) {
  eng::Clock c;
  c.useVirtual(1797933600);
  c.advance(7.9);
  // The fraction is dropped, not rounded: 7.9 seconds add 7.
  EXPECT_EQ(c.randomSeed(), 1797933607);
  c.fixSeed(42);
  EXPECT_EQ(c.randomSeed(), 42);
  c.advance(100);
  EXPECT_EQ(c.randomSeed(), 42);
}

TEST_F(ClockTest, ParseClockTextAcceptsOnlyRealMoments) {
  struct Case {
    const char* text;
    bool ok;
    time_t expected;
  };
  const Case cases[] = {
      {"1970-01-01 00:00:00", true, 0},
      {"2026-12-22 10:00:00", true, 1797933600},
      {"2024-02-29 12:30:59", true, 1709209859},
      {"2000-02-29 00:00:00", true, 951782400},
      {"2023-02-29 00:00:00", false, 0},  // not a leap year
      {"1900-02-29 00:00:00", false, 0},
      {"2026-04-31 00:00:00", false, 0},
      {"2026-13-01 00:00:00", false, 0},
      {"2026-00-10 00:00:00", false, 0},
      {"2026-12-00 00:00:00", false, 0},
      {"2026-12-22 24:00:00", false, 0},
      {"2026-12-22 10:60:00", false, 0},
      {"2026-12-22 10:00:60", false, 0},
      {"2026-12-22T10:00:00", false, 0},
      {"2026-12-22 10:00", false, 0},
      {"2026-12-22 10:00:00 ", false, 0},
      {" 2026-12-22 10:00:00", false, 0},
      {"2026-1-22 10:00:00", false, 0},
      {"2026-12-22 1a:00:00", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    // A marker no case expects, showing that a refused text leaves the output untouched.
    time_t t = -7;
    EXPECT_EQ(eng::parseClockText(c.text, &t), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(t, c.expected) << c.text;
    else EXPECT_EQ(t, -7) << c.text;
  }
  EXPECT_FALSE(eng::parseClockText(nullptr, nullptr));
}

}  // namespace
