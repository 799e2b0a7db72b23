// Keeping the records while the player plays: the counts the game keeps from now on, each
// sticker stored once with its notice when the play reaches it (and not by the play just short
// of it), and nothing taken away afterwards.
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"
#include "games/game_table.h"
#include "games/rescueme/rescue_me_keeper.h"
#include "games/score_keeper.h"
#include "records/record_keeping.h"
#include "records/record_keys.h"
#include "support/game_world.h"

namespace {

// Drives the record-keeping calls in the order a player would cause them and checks two outcomes:
// what the settings store holds and which notices come up. gtest builds a new fixture, with its
// own world, for each test, and the observer set in the constructor gathers notice texts in told.
// A sticker is stored as the day it was earned, counted from 1 January 1970, so an award made in
// this world reads back as 20809. The game helpers hand over freshly set locals at each result, so
// sums and bests that span games have to come from the store.
constexpr int kDec22 = 20809;  // 2026-12-22, the world's day

class KeptRecords : public ::testing::Test {
 protected:
  KeptRecords() {
    world.engine().notices().setObserver([this](const std::string& text) { told.push_back(text); });
  }
  static const ScoreBook& book(const char* game) { return miniGame(game).scores; }
  // A key that was never written reads as 0, which is how the tests see that a sticker is not
  // earned yet.
  static int stored(const std::string& key) { return eng::settings().getInt(key, 0); }
  int touchMe(float points) {
    int counter = 0;
    float best = 0, total = 0;
    keepPointsResult<float>(eng::settings(), book("touchme"), points, {counter, best, total});
    return counter;
  }
  void swipeMe(int points, int bursts) {
    int counter = 0, best = 0, total = 0;
    // The start has to come before the bursts: it begins a new count, without which a second game
    // would carry on from the bursts of the first.
    records::startSwipeMeGame();
    for (int i = 0; i < bursts; ++i) records::noteSwipeMeBurst();
    keepPointsResult<int>(eng::settings(), book("swipeme"), points, {counter, best, total});
  }
  void rescueMe(int level, int score) {
    int counter = 0, bestLevel = 1, bestScore = 0;
    bool failed = false;
    keepRescueResult(eng::settings(), book("rescueme"), level, score, {counter, bestLevel, bestScore, failed});
  }

  // The notices shown so far, once the ones waiting have come up (each stays about 2 s).
  const std::vector<std::string>& shown() {
    // At about 2 s each, 6.5 s is enough for three waiting notices. The list is never emptied, so
    // the result covers the whole test so far, and each call also moves the world's clock on.
    world.advance(6.5);
    return told;
  }

  GameWorld world;
  std::vector<std::string> told;
};

}  // namespace

TEST_F(KeptRecords, TheTenthTickleEarnsTheGiggleBoxOnceWithItsNotice) {
  for (int i = 0; i < 9; ++i) records::noteTickle();
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(stored("Sticker_giggles"), 0);
  records::noteTickle();
  EXPECT_EQ(shown(), std::vector<std::string>{"Sticker: Giggle Box"});
  EXPECT_EQ(stored("Sticker_giggles"), kDec22);
  for (int i = 0; i < 5; ++i) records::noteTickle();
  EXPECT_EQ(shown().size(), 1u) << "a sticker is earned once";
  EXPECT_EQ(stored(recordkeys::kTickleCounter), 15);
}

TEST_F(KeptRecords, AnEarnedStickerStaysWhenItsCountGoesDown) {
  records::noteShower();
  ASSERT_EQ(shown(), std::vector<std::string>{"Sticker: Squeaky Clean"});
  // With the count back at 0 the rule no longer holds, so a second award pass shows that the
  // stored day decides, with no removal and no second notice.
  eng::settings().setInt(recordkeys::kShowerCounter, 0);
  records::awardStickers();
  EXPECT_EQ(stored("Sticker_first_shower"), kDec22);
  EXPECT_EQ(shown().size(), 1u);
  EXPECT_EQ(records::earnedStickers(), (std::set<std::string>{"first_shower"}));
}

TEST_F(KeptRecords, EveryFoodGivenEarnsTheGourmetAndEachItemIsCounted) {
  const std::vector<std::string>& foods = GameManager::foodFiles();
  // Gives all foods but the last; writing i + 1 on the left avoids the unsigned wrap that size() -
  // 1 would have on an empty list.
  for (size_t i = 0; i + 1 < foods.size(); ++i) records::noteItemGiven(foods[i], false);
  // Repeating the first food raises the number of items given to the number of foods while one
  // kind is still missing, so the sticker must count kinds and not items.
  records::noteItemGiven(foods.front(), false);
  EXPECT_EQ(stored("Sticker_every_food"), 0) << "one food never given";
  records::noteItemGiven(foods.back(), false);
  EXPECT_EQ(stored("Sticker_every_food"), kDec22);
  EXPECT_EQ(stored("Tibos_Ate_apple"), 2);
  // All but the last food, the repeated first and then the last make (n - 1) + 1 + 1 = n + 1
  // items.
  EXPECT_EQ(stored(recordkeys::kFedCounter), int(foods.size()) + 1);
  EXPECT_EQ(stored("Sticker_every_drink"), 0);
  EXPECT_EQ(shown().back(), "Sticker: Gourmet");
}

TEST_F(KeptRecords, TheFirstGameAndAScoreBandEarnTheirStickersAtTheResult) {
  touchMe(900);
  EXPECT_EQ(shown(), std::vector<std::string>{"Sticker: First Touch"});
  EXPECT_EQ(stored(recordkeys::kTouchMeAllTime), 900);
  touchMe(1000);
  EXPECT_EQ(shown(), (std::vector<std::string>{"Sticker: First Touch", "Sticker: Money Maker"}));
  EXPECT_EQ(stored(recordkeys::kTouchMeAllTime), 1900);
}

TEST_F(KeptRecords, TwentyFiveBurstsInOneSwipeMeGameClearAFullBoard) {
  swipeMe(200, 24);
  swipeMe(200, 24);  // the bursts of two games do not add up
  EXPECT_EQ(stored("Sticker_swipeme_board"), 0);
  EXPECT_EQ(stored(recordkeys::kSwipeMeMostBursts), 24);
  swipeMe(300, 25);
  EXPECT_EQ(stored("Sticker_swipeme_board"), kDec22);
  EXPECT_EQ(stored(recordkeys::kSwipeMeAllTime), 700);
}

TEST_F(KeptRecords, RescueMeLevelsFiveTenAndTwentyAndItsHighestLevelStays) {
  rescueMe(4, 900);
  EXPECT_EQ(stored("Sticker_rescueme_level_5"), 0);
  rescueMe(5, 100);
  EXPECT_EQ(stored("Sticker_rescueme_level_5"), kDec22);
  EXPECT_EQ(stored("Sticker_rescueme_level_10"), 0);
  // Jumping from level 5 to 20 passes two bands at once, and one result must earn both. The weaker
  // game after it must lower neither the highest level, 20, nor the top score, 900, which came
  // from the first game.
  rescueMe(20, 50);
  rescueMe(2, 10);
  EXPECT_EQ(stored("Sticker_rescueme_level_10"), kDec22);
  EXPECT_EQ(stored("Sticker_rescueme_level_20"), kDec22);
  EXPECT_EQ(stored(recordkeys::kRescueMeHighestLevel), 20);
  EXPECT_EQ(stored(recordkeys::kRescueMeTopScore), 900);
}

TEST_F(KeptRecords, TheFirstStartIsKeptOnce) {
  records::noteCareStart();
  EXPECT_EQ(stored(recordkeys::kCareSinceDay), kDec22);
  // Moves the start back to day 20780. The next call must leave it there, and the care days count
  // both ends: 20809 - 20780 + 1 = 30, just enough for the month's sticker.
  eng::settings().setInt(recordkeys::kCareSinceDay, kDec22 - 29);
  records::noteCareStart();
  EXPECT_EQ(stored(recordkeys::kCareSinceDay), kDec22 - 29);
  EXPECT_EQ(records::currentRecord().careDays, 30);
  EXPECT_EQ(shown(), std::vector<std::string>{"Sticker: Old Friends"});
}
