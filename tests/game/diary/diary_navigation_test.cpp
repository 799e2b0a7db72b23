// The diary's buttons: home goes back to the room through the advertisement request and a
// one-second fade; history and close click; the sounds follow the sound flag.
#include <gtest/gtest.h>

#include "diary_fixture.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/host.h"
#include "support/room_opened.h"

using namespace diary_test;

namespace {

// Taps the diary's buttons at their screen centres in a headless world and checks what follows: an
// advertisement request, a scene change, the history opening or closing, and click sounds. The
// set-up counts the calls of the host's showAd and clears the audio history once the diary is
// open, so a test counts from zero. Tests move the clock on by hand, since the room replaces the
// diary only as the fade runs.
const char* const kClick = "sounds/touches/menu-selection-2.mp3";

class DiaryButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    world.prepareResources();
    eng::host().add("showAd", "()V", [this](const std::vector<eng::HostValue>&) {
      ++adRequests;
      return eng::HostValue{};
    });
    diary = openDiary(world);
    ASSERT_NE(diary, nullptr);
    eng::audio().clearHistory();
  }
  // Counts only effects with the click's path, so other audio is passed over. A click with the
  // wrong loop, pitch, pan or gain fails the test but still counts.
  int clicks() {
    int n = 0;
    for (const auto& r : eng::audio().history()) {
      if (r.kind == eng::AudioRequest::Effect && r.path == kClick) {
        EXPECT_FALSE(r.loop);
        EXPECT_FLOAT_EQ(r.pitch, 1);
        EXPECT_FLOAT_EQ(r.pan, 0);
        EXPECT_FLOAT_EQ(r.gain, 1);
        ++n;
      }
    }
    return n;
  }
  void tapButton(int menu, int button) {
    eng::Vec2 p = buttonPoint(diary, menu, button);
    world.tap(p.x, p.y);
  }
  std::string runningLayerClass() { return eng::nodeClassName(world.layer()); }

  // Declared before the world, so the statics are reset before the world is built and again after
  // it is gone.
  CleanSharedState cleanState;
  GameWorld world{worldOptions("2026-12-22 10:00:00")};
  Statistic* diary = nullptr;
  int adRequests = 0;
};

TEST_F(DiaryButtons, HomeAsksForAnAdvertisementAndFadesToTheRoom) {
  SettingsWrites writes;
  tapButton(Statistic::kTopMenu_Tag, Statistic::kHomeButton_Tag);
  EXPECT_EQ(adRequests, 1);
  EXPECT_EQ(clicks(), 1);
  // (The room it fades to keeps the day of its first start; that is no mood.)
  for (const auto& [key, value] : writes.writes)
    EXPECT_NE(key.rfind("tibos_", 0), 0u) << "a tap on a button is not a mood";
  EXPECT_TRUE(world.engine().director().isInTransition());
  // 0.45 s lies in the fade's first half; the further 0.6 s brings the total to 1.05 s, past its
  // end.
  world.advance(0.45);
  EXPECT_EQ(runningLayerClass(), "Statistic") << "the diary fades out over the first half second";
  world.advance(0.6);
  EXPECT_FALSE(world.engine().director().isInTransition());
  EXPECT_EQ(runningLayerClass(), "Home");
}

TEST_F(DiaryButtons, AKeptBadMoodTravelsToTheRoom) {
  float sh = scaleHeight(diary);
  // Three points below the middle line: 0.5 - 0.3 = 0.2 of the scale's height, which is mood -3.
  eng::Vec2 p = screenAtScaleHeight(diary, 0.5f * sh - 0.1f * sh * 3.0f);
  world.tap(p.x, p.y);
  tapButton(Statistic::kTopMenu_Tag, Statistic::kHomeButton_Tag);
  world.advance(1.1);
  ASSERT_EQ(roomOpenedFrom(world), RoomOpening::From::MoodSetToday);
  EXPECT_NEAR(world.layerAs<Home>()->timers.opening.mood, -3.0f, 1e-4);
}

TEST_F(DiaryButtons, HistoryAndCloseClick) {
  tapButton(Statistic::kTopMenu_Tag, Statistic::kHistoryButton_Tag);
  EXPECT_TRUE(diary->getIsShowingStatistic());
  world.advance(0.4);
  tapButton(Statistic::kCloseMenu_Tag, Statistic::kCloseButton_Tag);
  EXPECT_FALSE(diary->getIsShowingStatistic());
  EXPECT_EQ(clicks(), 2);
  EXPECT_EQ(adRequests, 0);
}

TEST_F(DiaryButtons, HomeIsUnavailableWhileTheHistoryShows) {
  tapButton(Statistic::kTopMenu_Tag, Statistic::kHistoryButton_Tag);
  world.advance(0.4);
  // The point is worked out from the node's box, so it can be found while the menu is disabled.
  eng::Vec2 home = buttonPoint(diary, Statistic::kTopMenu_Tag, Statistic::kHomeButton_Tag);
  world.tap(home.x, home.y);
  EXPECT_EQ(adRequests, 0);
  EXPECT_FALSE(world.engine().director().isInTransition());
  EXPECT_TRUE(diary->getIsShowingStatistic());
}

TEST_F(DiaryButtons, NoClicksWithSoundOff) {
  // Switched off after the diary is open, so the flag has to be read at the tap and not when the
  // scene is made.
  GameManager::soundOn = false;
  tapButton(Statistic::kTopMenu_Tag, Statistic::kHistoryButton_Tag);
  world.advance(0.4);
  tapButton(Statistic::kCloseMenu_Tag, Statistic::kCloseButton_Tag);
  world.advance(0.4);
  tapButton(Statistic::kTopMenu_Tag, Statistic::kHomeButton_Tag);
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(adRequests, 1);
}

}  // namespace
