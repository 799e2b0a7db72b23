// Setting today's mood: the pointer follows the finger's height, only a release keeps the value
// (under today's key, handed to the room), and the diary reopens on what was kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "diary_fixture.h"
#include "engine/director.h"
#include "engine/focus.h"
#include "engine/touch.h"
#include "shared/temp_folder.h"

using namespace diary_test;

namespace {

class MoodSetting : public ::testing::Test {
 protected:
  void SetUp() override {
    world.prepareResources();
    diary = openDiary(world);
    ASSERT_NE(diary, nullptr);
    sh = scaleHeight(diary);
    ASSERT_GT(sh, 0);
  }
  // The screen point of a mood on the scale, and the mood of a height on the scale.
  eng::Vec2 at(float mood) { return screenAtScaleHeight(diary, 0.5f * sh + 0.1f * sh * mood); }
  std::string shownValue() {
    return diary->getMoodPointer()->getChildByTag<eng::Label>(Statistic::kValueLabel_Tag)->getString();
  }
  float pointerMood() { return (diary->getMoodPointer()->getPositionY() - 0.5f * sh) / (0.1f * sh); }

  CleanSharedState cleanState;
  GameWorld world{worldOptions("2015-01-05 10:00:00")};
  Statistic* diary = nullptr;
  float sh = 0;
  const char* todayKey = "tibos_05_01_2015";
};

TEST_F(MoodSetting, ReleaseHeightGivesTheKeptValue) {
  struct Case {
    float scaleY;
    float mood;
    const char* shown;
  } cases[] = {
      {2.0f, 5.0f, "5.0"},     // far above the top
      {1.0f, 5.0f, "5.0"},     // the top line
      {0.5f, 0.0f, "0.0"},     // the middle line
      {0.0f, -5.0f, "-5.0"},   // the bottom line
      {-1.0f, -5.0f, "-5.0"},  // below the bottom
      {0.75f, 2.5f, "2.5"},
  };
  for (auto c : cases) {
    eng::Vec2 p = screenAtScaleHeight(diary, c.scaleY * sh);
    world.tap(p.x, p.y);
    EXPECT_NEAR(diary->getMoodValue(), c.mood, 1e-4) << c.scaleY;
    EXPECT_EQ(shownValue(), c.shown) << c.scaleY;
    EXPECT_NEAR(pointerMood(), c.mood, 1e-4) << c.scaleY;
    EXPECT_NEAR(eng::settings().getFloat(todayKey, 99), c.mood, 1e-4) << c.scaleY;
  }
}

TEST_F(MoodSetting, OnlyTheReleaseIsKept) {
  SettingsWrites writes;
  eng::Vec2 p = at(3.0f);
  world.down(p.x, p.y);
  world.advance(0.1);
  p = at(1.0f);
  world.move(p.x, p.y);
  EXPECT_EQ(shownValue(), "1.0");
  p = at(-2.0f);
  world.move(p.x, p.y);
  EXPECT_EQ(shownValue(), "-2.0");
  EXPECT_TRUE(writes.writes.empty()) << "a drag must not keep anything before the release";
  EXPECT_EQ(diary->openingForTheRoom().from, RoomOpening::From::Elsewhere);
  world.up(p.x, p.y);

  ASSERT_EQ(writes.writes.size(), 1u);
  EXPECT_EQ(writes.writes[0].first, todayKey);
  EXPECT_NEAR(std::stof(writes.writes[0].second), -2.0f, 1e-4);
  EXPECT_EQ(diary->openingForTheRoom().from, RoomOpening::From::MoodSetToday);
  EXPECT_NEAR(diary->openingForTheRoom().mood, -2.0f, 1e-4);
}

TEST_F(MoodSetting, TheFingerMovesThePointerOnlyUpAndDown) {
  float x = diary->getMoodPointer()->getPositionX();
  eng::Vec2 p = at(4.0f);
  world.down(20, p.y);
  world.move(40, p.y);
  world.up(40, p.y);
  EXPECT_FLOAT_EQ(diary->getMoodPointer()->getPositionX(), x);
  EXPECT_NEAR(diary->getMoodValue(), 4.0f, 1e-4);
}

TEST_F(MoodSetting, ANewDiaryTellsTheRoomNothingUntilAReleaseKeepsAMood) {
  eng::Vec2 p = at(2.0f);
  world.tap(p.x, p.y);
  ASSERT_EQ(diary->openingForTheRoom().from, RoomOpening::From::MoodSetToday);
  diary = openDiary(world);
  EXPECT_EQ(diary->openingForTheRoom().from, RoomOpening::From::Elsewhere) << "the mood kept in the diary before";
  p = at(-1.0f);
  world.tap(p.x, p.y);
  EXPECT_EQ(diary->openingForTheRoom().from, RoomOpening::From::MoodSetToday);
  EXPECT_NEAR(diary->openingForTheRoom().mood, -1.0f, 1e-4);
}

TEST_F(MoodSetting, EveryReleaseReplacesTodaysValue) {
  SettingsWrites writes;
  eng::Vec2 p = at(2.0f);
  world.tap(p.x, p.y);
  p = at(-3.0f);
  world.tap(p.x, p.y);
  ASSERT_EQ(writes.writes.size(), 2u);
  EXPECT_EQ(writes.writes[1].first, todayKey);
  EXPECT_NEAR(eng::settings().getFloat(todayKey, 99), -3.0f, 1e-4);
  EXPECT_NEAR(diary->openingForTheRoom().mood, -3.0f, 1e-4);
}

TEST_F(MoodSetting, ReopeningTheSameDayShowsTheKeptValue) {
  eng::Vec2 p = at(3.5f);
  world.tap(p.x, p.y);
  diary = openDiary(world);
  EXPECT_NEAR(diary->getMoodValue(), 3.5f, 1e-4);
  EXPECT_NEAR(pointerMood(), 3.5f, 1e-4);
  EXPECT_EQ(shownValue(), "3.5");
}

// The system takes the touch away in the middle of a drag: nothing is kept or handed to the
// room, and the pointer goes back to the value kept before.
TEST_F(MoodSetting, ACancelledTouchKeepsNothing) {
  eng::Vec2 p = at(2.0f);
  world.tap(p.x, p.y);
  SettingsWrites writes;
  p = at(-4.0f);
  world.down(p.x, p.y);
  world.move(p.x, p.y);
  EXPECT_EQ(shownValue(), "-4.0");
  world.engine().director().getTouchDispatcher().dispatch(world.runningScene(), eng::TouchPhase::Cancelled, p);
  EXPECT_TRUE(writes.writes.empty());
  EXPECT_NEAR(diary->openingForTheRoom().mood, 2.0f, 1e-4) << "the room is told the mood kept before";
  EXPECT_NEAR(diary->getMoodValue(), 2.0f, 1e-4);
  EXPECT_NEAR(pointerMood(), 2.0f, 1e-4);
  EXPECT_EQ(shownValue(), "2.0");
}

// Two worlds on one data folder, a day apart: the next day starts at 0.0 and yesterday's
// value stays under yesterday's key.
TEST(MoodDays, ANewDayStartsAtZero) {
  CleanSharedState cleanState;
  std::string dir = florbintest::makeTempFolder("florbin-diary");
  {
    GameWorld day1(worldOptions("2026-12-31 22:00:00", dir));
    day1.prepareResources();
    Statistic* diary = openDiary(day1);
    float sh = scaleHeight(diary);
    eng::Vec2 p = screenAtScaleHeight(diary, 0.5f * sh - 0.1f * sh * 1.5f);
    day1.tap(p.x, p.y);
    EXPECT_NEAR(eng::settings().getFloat("tibos_31_12_2026", 99), -1.5f, 1e-4);
  }
  {
    GameWorld day2(worldOptions("2027-01-01 08:00:00", dir));
    day2.prepareResources();
    Statistic* diary = openDiary(day2);
    EXPECT_FLOAT_EQ(diary->getMoodValue(), 0.0f);
    EXPECT_FLOAT_EQ(diary->getMoodPointer()->getPositionY(), 0.5f * scaleHeight(diary));
    EXPECT_FALSE(eng::settings().has("tibos_01_01_2027"));
    EXPECT_NEAR(eng::settings().getFloat("tibos_31_12_2026", 99), -1.5f, 1e-4);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace

// Left and Right set the mood half a point at a time from where the pointer stands, kept as a
// release keeps it; the history view leaves the keys alone.
TEST_F(MoodSetting, LeftAndRightStepTheMoodAndKeepIt) {
  eng::Vec2 p = at(2.3f);
  world.tap(p.x, p.y);
  SettingsWrites writes;
  struct Step {
    const char* key;
    const char* shown;
  } steps[] = {{"Right", "2.5"}, {"Right", "3.0"}, {"Left", "2.5"}, {"Left", "2.0"}};
  for (const Step& s : steps) {
    world.engine().keyPressed(s.key);
    EXPECT_EQ(shownValue(), s.shown) << s.key;
    EXPECT_NEAR(pointerMood(), std::stof(s.shown), 1e-4) << s.key;
    EXPECT_NEAR(eng::settings().getFloat(todayKey, 99), std::stof(s.shown), 1e-4) << s.key;
  }
  EXPECT_EQ(writes.writes.size(), 4u);
  EXPECT_EQ(diary->openingForTheRoom().from, RoomOpening::From::MoodSetToday);
  EXPECT_NEAR(diary->openingForTheRoom().mood, 2.0f, 1e-4) << "the room is told the last step";
  EXPECT_EQ(world.engine().focus().focusedName(), "") << "the arrows are the scale's, not the focus's";
  for (int i = 0; i < 20; ++i) world.engine().keyPressed("Right");
  EXPECT_EQ(shownValue(), "5.0") << "never past the top";
  // In the history view the keys change nothing.
  world.engine().keyPressed("Tab");
  world.engine().keyPressed("Tab");
  ASSERT_EQ(world.engine().focus().focusedName(), "diary/history");
  world.engine().keyPressed("Return");
  world.advance(1.0);
  ASSERT_TRUE(diary->getIsShowingStatistic());
  world.engine().keyPressed("Left");
  EXPECT_EQ(shownValue(), "5.0");
}
