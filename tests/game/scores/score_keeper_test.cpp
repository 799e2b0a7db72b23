// The score keeper on a settings store, without a scene: what it writes, in which order and with
// which type, and the statics it leaves for the result scene and the next game.
#include <climits>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "games/game_table.h"
#include "games/rescueme/rescue_me_keeper.h"
#include "games/score_keeper.h"
#include "support/game_world.h"
#include "support/shared_state.h"

namespace {

// A store on a fresh data folder that remembers every write as "key value".
class KeptScores : public ::testing::Test {
 protected:
  // The members are built before this body runs, so nothing written while the world is constructed
  // reaches `writes`; the list starts with the first write after the observer is set.
  KeptScores() {
    resetSharedState();  // no SwipeMe bursts left by a game an earlier test played
    eng::settings().setObserver(
        [this](const std::string& key, const std::string& value) { writes.push_back(key + " " + value); });
  }
  // The observer captures `this`, so it is taken off here, while `writes` still exists: members
  // are destroyed only after the destructor's body has run.
  ~KeptScores() override { eng::settings().setObserver(nullptr); }
  static const ScoreBook& book(const char* game) { return miniGame(game).scores; }

  GameWorld world;
  std::vector<std::string> writes;
};

}  // namespace

TEST_F(KeptScores, AFloatGameWritesTheCounterTheTotalAndANewBestInThatOrder) {
  int counter = 0;
  float best = 0, total = 0;
  // The three variables stand in for a game's statics. The keeper changes them through the braces,
  // so the second call below starts from what this one left: counter 1, best 300, total 300.
  PointsOutcome first = keepPointsResult<float>(eng::settings(), book("touchme"), 300.0f, {counter, best, total});
  EXPECT_TRUE(first.isNewBest);
  EXPECT_FALSE(first.showsBest);
  // Then the records: the all-time total, and the sticker of a first game (on the world's day).
  EXPECT_EQ(writes, (std::vector<std::string>{"TouchMe_PlayingCounter 1", "TouchMe_totalGotMoney 300",
                                              "TouchMe_BestResult_GotPoint 300", "TouchMe_AllTimeMoney 300",
                                              "Sticker_first_touchme 20809"}));
  EXPECT_EQ(counter, 1);
  EXPECT_EQ(best, 300);
  EXPECT_EQ(total, 300);

  // Cleared so that the next check sees the writes of the second game alone.
  writes.clear();
  PointsOutcome lower = keepPointsResult<float>(eng::settings(), book("touchme"), 200.5f, {counter, best, total});
  EXPECT_FALSE(lower.isNewBest);
  EXPECT_TRUE(lower.showsBest);
  // The run's total keeps the fraction, 300 + 200.5 = 500.5, while the all-time total is written
  // whole, as 500. With 200.5 under the best of 300 no best is written, and the first game's
  // sticker is not written again.
  EXPECT_EQ(writes, (std::vector<std::string>{"TouchMe_PlayingCounter 2", "TouchMe_totalGotMoney 500.5",
                                              "TouchMe_AllTimeMoney 500"}));
  EXPECT_EQ(best, 300);
  EXPECT_EQ(eng::settings().getFloat("TouchMe_BestResult_GotPoint", 0), 300);
}

TEST_F(KeptScores, AnIntGameStoresInts) {
  int counter = 0, best = 0, total = 0;
  keepPointsResult<int>(eng::settings(), book("swipeme"), 170, {counter, best, total});
  EXPECT_EQ(writes, (std::vector<std::string>{"SwipeMe_PlayingCounter 1", "SwipeMe_totalGotPoint 170",
                                              "SwipeMe_BestResult_GotPoint 170", "SwipeMe_AllTimePoints 170",
                                              "Sticker_first_swipeme 20809"}));
  // Read back as ints because the observed text does not tell the type: the float 300 of the test
  // above is written as "300" too.
  EXPECT_EQ(eng::settings().getInt("SwipeMe_BestResult_GotPoint", 0), 170);
  EXPECT_EQ(eng::settings().getInt("SwipeMe_totalGotPoint", 0), 170);
}

// A game that ends below zero still counts as played and earns its first-game sticker, and the
// run's total follows it down to -100. The all-time total and the best are left unwritten.
TEST_F(KeptScores, ANothingGameWithNoBestShowsNoBestLineAndStoresNoBest) {
  int counter = 0;
  float best = 0, total = 0;
  PointsOutcome outcome = keepPointsResult<float>(eng::settings(), book("spiderdrop"), -100.0f, {counter, best, total});
  EXPECT_FALSE(outcome.isNewBest);
  EXPECT_FALSE(outcome.showsBest);
  EXPECT_EQ(writes, (std::vector<std::string>{"SpiderDrop_PlayingCounter 1", "SpiderDrop_totalGotPoint -100",
                                              "Sticker_first_spiderdrop 20809"}));
  EXPECT_EQ(best, 0);
}

TEST_F(KeptScores, ARunsIntTotalStopsAtTheLargestInt) {
  int counter = 0, best = 0, total = INT_MAX - 5;
  // Five below the largest int plus 100 would overflow an int, so the sum is held at INT_MAX, in
  // the caller's variable and in the store alike.
  keepPointsResult<int>(eng::settings(), book("swipeme"), 100, {counter, best, total});
  EXPECT_EQ(total, INT_MAX);
  EXPECT_EQ(eng::settings().getInt("SwipeMe_totalGotPoint", 0), INT_MAX);
}

TEST_F(KeptScores, RescueMeStoresTheScoreThenTheLevelOnlyWhenTheBestIsSet) {
  // Level 1 with score 0 is the state of having no best yet.
  int counter = 0, level = 1, score = 0;
  bool failed = false;
  keepRescueResult(eng::settings(), book("rescueme"), 1, 85, {counter, level, score, failed});
  EXPECT_EQ(writes, (std::vector<std::string>{"RescueMe_PlayingCounter 1", "RescueMe_BestResult_Score 85",
                                              "RescueMe_BestResult_Level 1", "RescueMe_HighestLevel 1",
                                              "RescueMe_TopScore 85", "Sticker_first_rescueme 20809"}));
  EXPECT_TRUE(failed);  // the very first game: no "New Best"
  EXPECT_EQ(score, 85);

  writes.clear();
  // 60 points on level 1 do not beat the standing 85, so the counter is the only write and the
  // kept score stays.
  keepRescueResult(eng::settings(), book("rescueme"), 1, 60, {counter, level, score, failed});
  EXPECT_EQ(writes, std::vector<std::string>{"RescueMe_PlayingCounter 2"});
  EXPECT_TRUE(failed);
  EXPECT_EQ(score, 85);

  writes.clear();
  // The level outranks the score: level 2 with 10 points replaces level 1 with 85, so the best
  // score drops from 85 to 10. The top score is a record of its own and is not written, since 10
  // is under 85.
  keepRescueResult(eng::settings(), book("rescueme"), 2, 10, {counter, level, score, failed});
  EXPECT_EQ(writes, (std::vector<std::string>{"RescueMe_PlayingCounter 3", "RescueMe_BestResult_Score 10",
                                              "RescueMe_BestResult_Level 2", "RescueMe_HighestLevel 2"}));
  EXPECT_FALSE(failed);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(score, 10);
}
