// The result scenes' rules on plain numbers: counting a game up to the largest int, the run's
// total, which stored bests play could have left, the points games' best rule and RescueMe's
// best of a run.
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "games/rescueme/rescue_me_best.h"
#include "games/score_rules.h"

// Adding one to INT_MAX would be signed overflow, which is undefined in C++, so the count stays
// there. A negative count is taken as 0 before the game is added, which is why both -1 and INT_MIN
// give 1.
TEST(ScoreRules, CountingAGameStopsAtTheLargestIntAndANegativeCountIsNone) {
  const struct {
    int stored, counted;
  } cases[] = {{0, 1}, {1, 2}, {41, 42}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}, {-1, 1}, {INT_MIN, 1}};
  for (const auto& c : cases) EXPECT_EQ(countOneMoreGame(c.stored), c.counted) << c.stored;
}

TEST(ScoreRules, AnIntTotalStopsAtTheLargestIntAndAFloatTotalAddsAsBefore) {
  EXPECT_EQ(addToTotal(120, 30), 150);
  EXPECT_EQ(addToTotal(INT_MAX - 10, 100), INT_MAX);
  EXPECT_EQ(addToTotal(INT_MAX, INT_MAX), INT_MAX);
  // The lower end is held as well: five above INT_MIN minus 100 would wrap, so the sum stays at
  // INT_MIN.
  EXPECT_EQ(addToTotal(INT_MIN + 5, -100), INT_MIN);
  // A float total may stay below zero; it is not raised to 0.
  EXPECT_EQ(addToTotal(-60.0f, 25.0f), -35.0f);
  EXPECT_EQ(addToTotal(0.1f, 0.2f), 0.1f + 0.2f);  // the same float sum the scenes always made
}

// Both ends of the range count as possible: 0 and 1000 are read as they are. A value outside is
// not pulled to the nearest end but read as 0, so 1000.5 gives 0 and not 1000. NaN needs its own
// case because every ordered comparison with it is false, so a check for "below 0 or above the
// highest" alone would let it through.
TEST(ScoreRules, OnlyABestPlayCouldHaveLeftIsRead) {
  const double highest = 1000;
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double stored, read;
  } cases[] = {{0, 0},   {135, 135}, {1000, 1000},      {1000.5, 0},          {-0.5, 0}, {-100, 0}, {FLT_MAX, 0},
               {inf, 0}, {-inf, 0},  {std::nan(""), 0}, {-double(INT_MAX), 0}};
  for (const auto& c : cases) EXPECT_EQ(bestPlayCouldLeave(c.stored, highest), c.read) << c.stored;
}

// A tie, 135 over 135, is no new best. The last case is one more than INT_MAX, a value the float
// games can reach, so the points must be compared as doubles and not cut to an int.
TEST(ScoreRules, APositiveBestIsBeatenByMorePointsAndWithNoBestAnyPointsAboveZeroAreANewBest) {
  const struct {
    double points, best;
    bool beats;
  } cases[] = {{0, 0, false},     {-100, 0, false}, {1, 0, true},     {135, 0, true},         {135, 135, false},
               {134, 135, false}, {136, 135, true}, {-85, 60, false}, {2147483648.0, 0, true}};
  for (const auto& c : cases) EXPECT_EQ(beatsBest(c.points, c.best), c.beats) << c.points << " over " << c.best;
}

TEST(ScoreRules, RescueMesBestOfARun) {
  const struct {
    const char* name;
    int counter;
    // Each pair is the level, then the score; a standing {1, 0} means no best yet.
    RescueBest played, standing, best;
    // The two differ in the first case alone: a first game on level 1 is stored but not announced
    // as a new best.
    bool isNewBest, stores;
  } cases[] = {
      {"the very first game, on level 1, sets the best quietly", 1, {1, 85}, {1, 0}, {1, 85}, false, true},
      {"a very first game that won a level is a new best", 1, {3, 40}, {1, 0}, {3, 40}, true, true},
      {"a higher level", 7, {3, 10}, {2, 300}, {3, 10}, true, true},
      {"the same level with more points", 7, {2, 301}, {2, 300}, {2, 301}, true, true},
      {"a tie", 4, {2, 300}, {2, 300}, {2, 300}, false, false},
      {"a lower level with more points", 7, {1, 5000}, {2, 300}, {2, 300}, false, false},
      {"fewer points on the same level", 7, {2, 299}, {2, 300}, {2, 300}, false, false},
      {"after a restart, any points on level 1", 6, {1, 40}, {1, 0}, {1, 40}, true, true},
      {"after a restart, nothing on level 1", 6, {1, 0}, {1, 0}, {1, 0}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Levels are compared first and scores only on equal levels: {3, 10} beats {2, 300}, while {1,
    // 5000} loses to it.
    const RescueBestOutcome outcome = settleRescueBest(c.counter, c.played, c.standing);
    EXPECT_EQ(outcome.best.level, c.best.level);
    EXPECT_EQ(outcome.best.score, c.best.score);
    EXPECT_EQ(outcome.isNewBest, c.isNewBest);
    EXPECT_EQ(outcome.storesTheBest, c.stores);
  }
}
