// RescueMe's rules on grids written as text, without pictures or frames: building boards for
// every level (no ready-made line, the angels by row), swaps with and without lines, the angels
// they free and the points, the winning move, the refill and its failed attempts, the rise at
// the needles, the losing slide and the level clear.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <map>

#include "rescue_me_board_text.h"

namespace {

using RM = RescueMeManager;

// Builds a level's board on a seed, keeping the cells in the order the rules placed them.
std::vector<int> rrBuild(RescueMeRules& rules, int level, long seed) {
  srand48(seed);
  std::vector<int> placed;
  RescueMeRules::Events events;
  events.placed = [&](int tag, int) { placed.push_back(tag); };
  events.takenBack = [&](int) { ADD_FAILURE() << "a building attempt failed"; };
  rules.build(level, events);
  return placed;
}

std::vector<int> rrAngelRows(const RescueMeRules& rules) {
  std::vector<int> rows;
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 5; ++c)
      if (rules.isAngel(c * 10 + r)) rows.push_back(r);
  return rows;
}

// A level of fixed styles (c blue, 9; b bird 01, 2; d bird 02, 3) on the filler board.
class RescueMeRulesMoves : public ::testing::Test {
 protected:
  RescueMeRulesMoves() {
    rules.colorStyle = RM::BlueBubble;
    rules.firstBirdStyle = RM::Bird01;
    rules.secondBirdStyle = RM::Bird02;
    rows = rescueFiller();
  }
  void layOut(int maxAngels = 4) {
    rescueLayOut(rules, rows);
    rules.maxAngels = maxAngels;
    rules.topRow = 8;
  }
  void put(int col, int row, char letter) { rescuePut(rows, col, row, letter); }
  void twoLines() { rescueTwoLines(rows); }
  // The 8 moved down into (1,4) breaks row 4's first three cells; then (3,4) has two blues under
  // it, two first birds over it and two second birds on its right: each style lines up there.
  void blockedCell() {
    put(1, 5, '8');
    put(2, 4, '8');
    put(3, 4, '8');
    put(3, 2, 'c');
    put(3, 3, 'c');
    put(3, 5, 'b');
    put(3, 6, 'b');
    put(4, 4, 'd');
    put(5, 4, 'd');
  }
  RescueMeRules rules;
  RescueRows rows;
};

}  // namespace

// ---- building ----

TEST(RescueMeRulesBoard, NoSeedOrLevelGivesAReadyMadeLineAndEveryCellIsPlacedInOrder) {
  std::vector<int> inOrder;  // rows from the bottom, each from the left
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 5; ++c) inOrder.push_back(c * 10 + r);
  for (long seed = 1; seed <= 300; ++seed) {
    RescueMeRules rules;
    const int level = int(seed % 60) + 1;
    EXPECT_EQ(rrBuild(rules, level, seed), inOrder) << "seed " << seed;
    EXPECT_FALSE(rescueHasLine(rules)) << "seed " << seed;
    EXPECT_NE(rules.firstBirdStyle, rules.secondBirdStyle);
    EXPECT_EQ(rules.topRow, 8);
    EXPECT_EQ(rules.maxAngels, RM::getMaxNumberOfAngels(level));
    EXPECT_EQ(rules.freedAngels, 0);
    for (int tag : inOrder) {
      EXPECT_TRUE(rules.isAlive(tag));
      const int s = rules.styleAt(tag);
      EXPECT_TRUE(s == RM::AngelBird || s == rules.colorStyle || s == rules.firstBirdStyle ||
                  s == rules.secondBirdStyle)
          << "seed " << seed << " cell " << tag;
    }
  }
}

TEST(RescueMeRulesBoard, TheAngelsGoByRowAsTheLevelAsksForThem) {
  for (long seed = 1; seed <= 40; ++seed) {
    RescueMeRules rules;
    rrBuild(rules, 1, seed);  // 4 angels: one in each of rows 4 to 7
    EXPECT_EQ(rrAngelRows(rules), (std::vector<int>{4, 5, 6, 7})) << "seed " << seed;
    EXPECT_EQ(rules.placedAngels, 4);
  }
  for (int level : {17, 24, 50}) {  // 8 to 11 angels: one in every row, the rest come later
    for (long seed = 1; seed <= 20; ++seed) {
      RescueMeRules rules;
      rrBuild(rules, level, seed);
      EXPECT_EQ(rrAngelRows(rules), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "level " << level;
      EXPECT_EQ(rules.placedAngels, 8);
    }
  }
}

TEST(RescueMeRulesBoard, LevelFiftyOneFillsRowsFromTheBottomWithTwoOrThreeAngels) {
  int reached22 = 0;
  for (long seed = 1; seed <= 30; ++seed) {
    RescueMeRules rules;
    rrBuild(rules, 51, seed);
    EXPECT_EQ(rules.maxAngels, 22);
    std::map<int, int> perRow;
    for (int r : rrAngelRows(rules)) ++perRow[r];
    int total = 0;
    for (int r = 1; r <= 8; ++r) {
      if (total == 22) {
        EXPECT_EQ(perRow[r], 0) << "seed " << seed << " row " << r;  // the count ran out below
        continue;
      }
      // The first two cells of a row become angels by the random test, the row's angel column
      // adds a third when it is column 3, 4 or 5.
      EXPECT_TRUE(rules.isAngel(10 + r)) << "seed " << seed << " row " << r;
      if (total + 1 < 22) {
        EXPECT_TRUE(rules.isAngel(20 + r)) << "seed " << seed << " row " << r;
      }
      EXPECT_GE(perRow[r], std::min(2, 22 - total));
      EXPECT_LE(perRow[r], 3);
      total += perRow[r];
    }
    EXPECT_EQ(rules.placedAngels, total);
    reached22 += total == 22;
    EXPECT_FALSE(rescueHasLine(rules));
  }
  EXPECT_GT(reached22, 0);  // the rest of the angels come with the refills
}

TEST(RescueMeRulesBoard, ACellTakesTheStyleNoLineBelowOrToItsLeftForbids) {
  // Below (3,3) two colour bubbles, to its left two first birds: only the second bird is left.
  RescueMeRules rules;
  rules.colorStyle = RM::RedBubble;
  rules.firstBirdStyle = RM::Bird03;
  rules.secondBirdStyle = RM::Bird05;
  rules.setBubble(31, RM::RedBubble);
  rules.setBubble(32, RM::RedBubble);
  rules.setBubble(13, RM::Bird03);
  rules.setBubble(23, RM::Bird03);
  EXPECT_TRUE(rules.getSameBubbles(RM::RedBubble, 3, 3, true, false));
  EXPECT_TRUE(rules.getSameBubbles(RM::Bird03, 3, 3, true, false));
  EXPECT_FALSE(rules.getSameBubbles(RM::Bird05, 3, 3, true, false));
  // Building looks only down and left: the same pairs above and to the right forbid nothing.
  EXPECT_FALSE(rules.getSameBubbles(RM::RedBubble, 1, 3, true, false));
  EXPECT_FALSE(rules.getSameBubbles(RM::Bird03, 3, 1, true, false));
  EXPECT_FALSE(rules.getSameBubbles(RM::AngelBird, 3, 3, true, false));  // angels never line up
}

// ---- a move ----

TEST_F(RescueMeRulesMoves, ASwapWithoutALineLeavesBothBubblesInTheirNewCells) {
  layOut();
  const int a = rules.styleAt(23), b = rules.styleAt(33);
  EXPECT_TRUE(rules.canSwap(23, 33));
  const RescueMeRules::Swap swap = rules.swap(23, 33);
  EXPECT_FALSE(swap.line);
  EXPECT_TRUE(swap.matched.empty());
  EXPECT_EQ(swap.points, 0);
  EXPECT_EQ(rules.styleAt(33), a);
  EXPECT_EQ(rules.styleAt(23), b);
  EXPECT_TRUE(rules.isAlive(23) && rules.isAlive(33));
  EXPECT_TRUE(rules.cellsToRefill().empty());
  EXPECT_TRUE(rules.refill({}).empty());
}

TEST_F(RescueMeRulesMoves, OnlyALiveBubbleThatIsNoAngelCanBeSwappedWith) {
  put(3, 5, 'A');
  put(4, 4, 'y');
  layOut();
  EXPECT_FALSE(rules.canSwap(34, 35));  // an angel
  EXPECT_FALSE(rules.canSwap(34, 44));  // a broken bubble
  EXPECT_FALSE(rules.canSwap(58, 59));  // beyond the grid
  EXPECT_FALSE(rules.canSwap(11, 10));
  EXPECT_TRUE(rules.canSwap(34, 33));
}

TEST_F(RescueMeRulesMoves, BothSwappedBubblesCompleteLinesInOneMove) {
  twoLines();
  layOut();
  const RescueMeRules::Swap swap = rules.swap(31, 41);
  ASSERT_TRUE(swap.line);
  EXPECT_TRUE(swap.heldBreaks);
  EXPECT_TRUE(swap.otherBreaks);
  // The held 9, now at (4,1), with the 9s above it; then the 8 now at (3,1) with the 8s on its left.
  EXPECT_EQ(swap.matched, (std::vector<int>{42, 43, 41, 21, 11, 31}));
  EXPECT_EQ(swap.breakOrder, swap.matched);
  EXPECT_EQ(swap.points, 30);
  EXPECT_FALSE(swap.anyBird);
  EXPECT_FALSE(swap.levelWon);
  for (int tag : swap.matched) EXPECT_FALSE(rules.isAlive(tag)) << tag;
  EXPECT_EQ(rules.cellsToRefill(), swap.matched);
}

TEST_F(RescueMeRulesMoves, ALineOfThreeThroughTheMovedBubbleBreaksAndScoresByItsStyle) {
  struct Put {
    int col, row;
    char letter;
  };
  const struct {
    const char* name;
    std::vector<Put> puts;
    int held, target;
    std::vector<int> matched;
    int points;
    bool anyBird;
  } cases[] = {
      {"two equal colours on both sides", {{2, 4, '8'}, {4, 4, '8'}, {3, 5, '8'}}, 35, 34, {24, 44, 34}, 15, false},
      {"two birds on its left", {{1, 6, '7'}, {2, 6, '7'}, {3, 7, '7'}}, 37, 36, {26, 16, 36}, 30, true},
  };
  for (const auto& c : cases) {
    rows = rescueFiller();
    for (const Put& p : c.puts) put(p.col, p.row, p.letter);
    layOut();
    const RescueMeRules::Swap swap = rules.swap(c.held, c.target);
    EXPECT_EQ(swap.matched, c.matched) << c.name;
    EXPECT_EQ(swap.points, c.points) << c.name;
    EXPECT_EQ(swap.anyBird, c.anyBird) << c.name;
    EXPECT_TRUE(swap.heldBreaks) << c.name;
    EXPECT_FALSE(swap.otherBreaks) << c.name;
    EXPECT_TRUE(rules.isAlive(c.held)) << c.name;  // the bubble it swapped with
  }
}

TEST_F(RescueMeRulesMoves, AnAngelNextToTwoBrokenBubblesIsFreedAndScoredOnce) {
  twoLines();
  put(3, 2, 'A');
  layOut();
  const RescueMeRules::Swap swap = rules.swap(31, 41);
  EXPECT_EQ(swap.freedAngels, std::vector<int>{32});
  // It breaks with the first matched bubble next to it: (4,2), before that one.
  EXPECT_EQ(swap.breakOrder, (std::vector<int>{32, 42, 43, 41, 21, 11, 31}));
  EXPECT_EQ(swap.points, 130);
  EXPECT_FALSE(rules.isAlive(32));
  EXPECT_EQ(rules.freedAngels, 1);
  EXPECT_EQ(rules.cellsToRefill(), (std::vector<int>{42, 43, 41, 21, 11, 31, 32}));
}

TEST_F(RescueMeRulesMoves, TheLastAngelWinsTheLevelAndNothingIsRefilled) {
  twoLines();
  put(3, 2, 'A');
  layOut(1);
  const RescueMeRules::Swap swap = rules.swap(31, 41);
  EXPECT_TRUE(swap.levelWon);
  EXPECT_TRUE(rules.cellsToRefill().empty());
  EXPECT_TRUE(rules.refill({}).empty());
  EXPECT_FALSE(rules.isAlive(11));
}

TEST_F(RescueMeRulesMoves, ABrokenBubbleCountsInARunButIsNotBroken) {
  // Column 3: a broken 8 in row 3 over a live 8 in row 2. An 8 moved into (3,1) counts three in
  // its column, but only two of them are alive: too few bubbles break, so nothing does.
  put(3, 3, 'y');
  put(3, 2, '8');
  put(4, 1, '8');
  layOut();
  const RescueMeRules::Swap swap = rules.swap(41, 31);
  EXPECT_TRUE(swap.heldBreaks);
  EXPECT_FALSE(swap.line);
  EXPECT_TRUE(rules.isAlive(31) && rules.isAlive(32));
}

TEST(RescueMeRulesScore, AMovesPointsAddUpToTheLargestScoreAndStopThere) {
  constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  const struct {
    int score, points, after;
  } cases[] = {{0, 0, 0},       {0, 135, 135},      {most - 5, 5, most}, {most - 3, 100, most},
               {most, 5, most}, {most, most, most}, {-10, -5, -15},      {least + 1, -5, least}};
  for (const auto& c : cases)
    EXPECT_EQ(RescueMeRules::scoreAfter(c.score, c.points), c.after) << c.score << " + " << c.points;
}

TEST_F(RescueMeRulesMoves, TheRefillPutsTheNextAngelInOneCellAndMakesNoLine) {
  int angelsBack = 0;
  for (long seed = 1; seed <= 40; ++seed) {
    rows = rescueFiller();
    twoLines();
    put(3, 2, 'A');
    layOut();
    rules.swap(31, 41);
    srand48(seed);
    std::vector<int> placed;
    RescueMeRules::Events events;
    events.placed = [&](int tag, int) { placed.push_back(tag); };
    const std::vector<int> cells = rules.refill(events);
    EXPECT_EQ(cells, (std::vector<int>{42, 43, 41, 21, 11, 31, 32}));
    EXPECT_TRUE(rules.cellsToRefill().empty());
    for (int tag : cells) EXPECT_TRUE(rules.isAlive(tag)) << tag;
    EXPECT_GE(placed.size(), cells.size());
    EXPECT_FALSE(rescueHasLine(rules)) << "seed " << seed;
    int angels = 0;
    for (int tag : cells) angels += rules.isAngel(tag);
    angelsBack += angels == 1;
    EXPECT_EQ(rules.placedAngels, 1 + angels);  // the freed one stays counted
  }
  EXPECT_EQ(angelsBack, 40);  // one of the cells always takes the next angel while some are left
}

TEST_F(RescueMeRulesMoves, ACellEveryStyleWouldLineUpFailsTheAttemptsAndKeepsTheLastStyleTried) {
  blockedCell();
  layOut();
  ASSERT_FALSE(rescueHasLine(rules));
  rules.placedAngels = rules.maxAngels;  // no angel is left to place
  const RescueMeRules::Swap swap = rules.swap(15, 14);
  ASSERT_EQ(swap.matched, (std::vector<int>{24, 34, 14}));
  srand48(3);
  int takenBack = 0;
  RescueMeRules::Events events;
  events.takenBack = [&](int) { ++takenBack; };
  rules.refill(events);
  EXPECT_EQ(takenBack, 9 * 3);               // nine failed attempts over the three cells
  EXPECT_EQ(rules.styleAt(34), RM::Bird02);  // the tenth keeps try 3's second bird
  for (int tag : swap.matched) EXPECT_TRUE(rules.isAlive(tag));
  EXPECT_TRUE(rescueHasLine(rules));
  EXPECT_EQ(rules.placedAngels, rules.maxAngels);
}

TEST_F(RescueMeRulesMoves, AnAngelPlacedByAFailedAttemptIsCountedBack) {
  blockedCell();
  int angelTakenBack = 0;
  for (long seed = 1; seed <= 30; ++seed) {
    layOut(5);
    rules.placedAngels = 4;  // one angel left to place
    rules.swap(15, 14);
    srand48(seed);
    RescueMeRules::Events events;
    events.takenBack = [&](int tag) { angelTakenBack += rules.isAngel(tag); };
    const std::vector<int> cells = rules.refill(events);
    int angels = 0;
    for (int tag : cells) angels += rules.isAngel(tag);
    EXPECT_LE(angels, 1);
    EXPECT_EQ(rules.placedAngels, 4 + angels) << "seed " << seed;
  }
  EXPECT_GT(angelTakenBack, 0);  // some seeds put the angel in (2,4) first, then (3,4) failed
}

// ---- the rise, the slide and the level clear ----

TEST_F(RescueMeRulesMoves, TheTopRowBurstsWhenItsMiddleReachesTheNeedles) {
  put(2, 8, 'A');
  put(4, 7, 'A');
  put(5, 8, 'y');
  layOut();
  auto reachRow = [](int row) { return [row](int tag) { return tag % 10 == row; }; };

  RescueMeRules::Rise rise = rules.rise(reachRow(0), false);  // not there yet
  EXPECT_FALSE(rise.rowBurst);
  EXPECT_EQ(rules.topRow, 8);
  EXPECT_EQ(rise.angelBurst, false);
  EXPECT_EQ(rise.warnedAngels, std::vector<int>{28});  // the angel of the top row is warned

  rise = rules.rise(reachRow(8), false);
  EXPECT_TRUE(rise.rowBurst);
  EXPECT_EQ(rise.burst, (std::vector<int>{18, 28, 38, 48}));  // the live ones, from the left
  EXPECT_TRUE(rise.angelBurst);
  EXPECT_EQ(rules.topRow, 7);
  EXPECT_TRUE(rise.warnedAngels.empty());
  for (int c = 1; c <= 5; ++c) EXPECT_FALSE(rules.isAlive(c * 10 + 8));
}

TEST_F(RescueMeRulesMoves, WithoutAnAngelPlayGoesOnAndABrokenMiddleBurstsNothing) {
  put(4, 7, 'A');
  layOut();
  auto reachAll = [](int) { return true; };
  RescueMeRules::Rise rise = rules.rise(reachAll, false);
  EXPECT_TRUE(rise.rowBurst);
  EXPECT_FALSE(rise.angelBurst);
  EXPECT_FALSE(rise.outOfRows);
  EXPECT_EQ(rules.topRow, 7);
  EXPECT_EQ(rise.warnedAngels, std::vector<int>{47});

  // An angel that bursts once the game is already lost does not lose it again.
  rise = rules.rise(reachAll, true);
  EXPECT_TRUE(rise.rowBurst);
  EXPECT_FALSE(rise.angelBurst);
  EXPECT_EQ(rules.topRow, 6);

  rules.setBubble(36, RM::Bird03, false);  // the middle of the top row is broken
  rise = rules.rise(reachAll, false);
  EXPECT_FALSE(rise.rowBurst);
  EXPECT_EQ(rules.topRow, 6);
}

TEST_F(RescueMeRulesMoves, TheLastRowBurstingLeavesNoRowsAndLoses) {
  layOut();
  rules.topRow = 1;
  const RescueMeRules::Rise rise = rules.rise([](int) { return true; }, false);
  EXPECT_TRUE(rise.rowBurst);
  EXPECT_TRUE(rise.outOfRows);
  EXPECT_EQ(rules.topRow, 0);
}

TEST_F(RescueMeRulesMoves, TheSlideBurstsEveryRowThatPassesTheNeedles) {
  put(3, 5, 'A');
  layOut();
  int reached = 8;  // rows at or above this one have passed the needles
  auto passed = [&](int tag) { return tag % 10 >= reached; };
  reached = 7;
  EXPECT_EQ(rules.burstRowsWithinReach(passed), (std::vector<int>{18, 28, 38, 48, 58, 17, 27, 37, 47, 57}));
  EXPECT_EQ(rules.topRow, 6);
  EXPECT_TRUE(rules.burstRowsWithinReach(passed).empty());  // nothing more until it moves on
  reached = 1;
  EXPECT_EQ(rules.burstRowsWithinReach(passed).size(), 30u);  // angels burst there too
  EXPECT_EQ(rules.topRow, 0);
}

TEST_F(RescueMeRulesMoves, TheLevelClearBurstsTheLiveBubblesTopRowFirst) {
  twoLines();
  layOut(1);
  rules.topRow = 2;
  rules.setBubble(12, RM::Bird04, false);
  const auto burst = rules.clearLevel();
  ASSERT_EQ(burst.size(), 9u);
  EXPECT_EQ(burst.front(), (std::pair<int, int>{22, rules.styleAt(22)}));
  EXPECT_EQ(burst[4], (std::pair<int, int>{11, 8}));
  EXPECT_EQ(burst.back(), (std::pair<int, int>{51, rules.styleAt(51)}));
  for (int tag : {11, 21, 31, 41, 51, 22, 32, 42, 52}) EXPECT_FALSE(rules.isAlive(tag));
  EXPECT_TRUE(rules.isAlive(13));  // rows out of play stay
}
