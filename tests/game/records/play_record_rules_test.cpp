// The play record on plain store values: the games' numbers, the diary's days and longest run,
// the days in care, the tray items given, counts that stop at the largest int, and values play
// cannot leave read as none.
#include <climits>

#include "records/play_record.h"
#include "records/record_keys.h"

namespace {

// Made-up keys stand in for the real ones, so the expected numbers depend only on the values each
// test puts under them. In items the foods come first and the drinks second, which gives two kinds
// of food and one of drink.
RecordSources someSources() {
  RecordSources s;
  s.touchMe = {"T_played", "T_best", "T_total"};
  s.spiderDrop = {"S_played", "S_best", "S_total"};
  s.swipeMe = {"W_played", "W_best", "W_total"};
  // The third key of a game fills its total, so for RescueMe the level lands there: R_level 7 is
  // read back as rescueMe.total 7.
  s.rescueMe = {"R_played", "R_best", "R_level"};
  s.items = {{"foods/apple.png", "foods/kiwi.png"}, {"drinking/milk.png"}};
  return s;
}

}  // namespace

TEST(PlayRecordRules, TheGamesNumbersComeFromTheirKeysAndImpossibleOnesReadAsNone) {
  // Below zero reads as 0 (S_played -4, S_best -10), while a count too large for an int is held at
  // the top: W_played 1e12 gives INT_MAX.
  const StoreValues values = {{"T_played", 3}, {"T_best", 1200},   {"T_total", 2500}, {"S_played", -4},
                              {"S_best", -10}, {"W_played", 1e12}, {"R_level", 7},    {"R_best", 430}};
  const PlayRecord r = playRecordOf(values, someSources(), 20000);
  EXPECT_EQ(r.touchMe.played, 3);
  EXPECT_EQ(r.touchMe.best, 1200);
  EXPECT_EQ(r.touchMe.total, 2500);
  EXPECT_EQ(r.spiderDrop.played, 0);
  EXPECT_EQ(r.spiderDrop.best, 0);
  EXPECT_EQ(r.swipeMe.played, INT_MAX);
  EXPECT_EQ(r.rescueMe.total, 7);
  EXPECT_EQ(r.rescueMe.best, 430);
}

TEST(PlayRecordRules, TheDiaryCountsItsDaysAndTheLongestRunAcrossMonthsAndYears) {
  StoreValues values;
  for (const char* day : {"tibos_30_12_2026", "tibos_31_12_2026", "tibos_01_01_2027", "tibos_02_01_2027",
                          "tibos_05_01_2027", "tibos_28_02_2027", "tibos_01_03_2027"})
    values[day] = -1.5;
  // 2027 is no leap year, so 28 February and 1 March are neighbours, a run of 2. The longest run
  // is 30 December to 2 January, 4 days, and 5 January stands alone.
  values["tibos_29_02_2027"] = 2;  // no such day
  values["tibos_1_1_2027"] = 2;    // not the key's form
  values["tibos_02_01_2027x"] = 2;
  const PlayRecord r = playRecordOf(values, someSources(), 0);
  EXPECT_EQ(r.diaryDays, 7);
  EXPECT_EQ(r.longestDiaryRun, 4);
}

TEST(PlayRecordRules, LongestRunOfDays) {
  EXPECT_EQ(longestRun({}), 0);
  EXPECT_EQ(longestRun({5}), 1);
  // In order these are 1, 2, 7, 8, 8, 9: the doubled 8 neither breaks the run 7, 8, 9 nor
  // lengthens it, so the answer is 3.
  EXPECT_EQ(longestRun({9, 7, 8, 8, 1, 2}), 3);
  EXPECT_EQ(longestRun({1, 3, 5}), 1);
}

TEST(PlayRecordRules, DayNumbersOfTheCalendarGoThereAndBack) {
  EXPECT_EQ(dayNumber(1970, 1, 1), 0);
  EXPECT_EQ(dayNumber(2000, 3, 1) - dayNumber(2000, 2, 28), 2);  // a leap day
  EXPECT_EQ(dayNumber(1900, 3, 1) - dayNumber(1900, 2, 28), 1);  // none
  // Day numbers before 1970 are negative and must survive the round trip too; 10956 is 31 December
  // 1999 and 2932896 is 31 December 9999.
  for (int day : {-1000, 0, 10956, 20819, 2932896}) {
    int y, m, d;
    calendarDate(day, &y, &m, &d);
    EXPECT_EQ(dayNumber(y, m, d), day);
  }
}

TEST(PlayRecordRules, DaysInCareCountTheFirstDayAndAreNoneBeforeAFirstStart) {
  const int today = dayNumber(2027, 1, 4);
  const RecordSources s = someSources();
  EXPECT_EQ(playRecordOf({}, s, today).careDays, 0);
  EXPECT_EQ(playRecordOf({{recordkeys::kCareSinceDay, today}}, s, today).careDays, 1);
  // Both ends count: 29 days back plus today makes 30.
  EXPECT_EQ(playRecordOf({{recordkeys::kCareSinceDay, today - 29}}, s, today).careDays, 30);
  EXPECT_EQ(playRecordOf({{recordkeys::kCareSinceDay, today + 3}}, s, today).careDays, 0);  // a clock set back
}

TEST(PlayRecordRules, TheRoomsCountsAndTheTrayItemsGivenAtLeastOnce) {
  // Kinds are counted, not helpings: five apples are one kind and a kiwi given 0 times is none.
  // Milk under the food form of its key adds nothing, as milk is not among the foods.
  const StoreValues values = {{recordkeys::kFedCounter, 6},
                              {recordkeys::kShowerCounter, 2},
                              {recordkeys::kTickleCounter, 9},
                              {recordkeys::givenKey("foods/apple.png", false), 5},
                              {recordkeys::givenKey("foods/kiwi.png", false), 0},
                              {recordkeys::givenKey("drinking/milk.png", true), 1},
                              {recordkeys::givenKey("drinking/milk.png", false), 1}};
  const PlayRecord r = playRecordOf(values, someSources(), 0);
  EXPECT_EQ(r.fed, 6);
  EXPECT_EQ(r.showers, 2);
  EXPECT_EQ(r.tickles, 9);
  EXPECT_EQ(r.foodKindsGiven, 1);
  EXPECT_EQ(r.drinkKindsGiven, 1);
  EXPECT_EQ(r.foodKinds, 2);
  EXPECT_EQ(r.drinkKinds, 1);
  EXPECT_EQ(recordkeys::givenKey("drinking/ice_fruit_03.png", true), "Tibos_Drank_ice_fruit_03");
}

TEST(PlayRecordRules, CountsStopAtTheLargestInt) {
  EXPECT_EQ(countUp(0), 1);
  EXPECT_EQ(countUp(41, 1), 42);
  EXPECT_EQ(countUp(INT_MAX), INT_MAX);
  // A plain sum would overflow the int here, so the step of 1000 has to stop at INT_MAX. Below, a
  // count of -7 goes on as if from 0, and a negative step leaves 10 as it was.
  EXPECT_EQ(countUp(INT_MAX - 5, 1000), INT_MAX);
  EXPECT_EQ(countUp(-7), 1);
  EXPECT_EQ(countUp(10, -3), 10);
}
