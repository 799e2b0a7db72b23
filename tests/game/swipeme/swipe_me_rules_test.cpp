// SwipeMe's rules on boards written as text, without pictures or frames: one line of a move in
// every direction (which faces slide where, which burst onto which leader, how far each goes
// and the points), whole boards (a swipe that changes nothing, the end of a game), a face still
// fading in, the starting faces, the face added after a move and its palette.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

#include "swipe_me_board_text.h"

namespace {

using Cell = SwipeMeRules::Cell;

// One face's part in a move, by its place in the line (0 at the edge).
struct LineTravel {
  int from, to;
  bool bursts;
  int cells;
};

struct SwipeLine {
  const char* name;
  const char* line;   // edge first
  const char* after;  // the line once the move is decided
  std::vector<LineTravel> travels;
  int points;
};
void PrintTo(const SwipeLine& c, std::ostream* os) { *os << c.name; }

const SwipeLine kSwipeLines[] = {
    {"ThreeOfAColourBurstOntoTheFirst", "GGG..", "G....", {{1, 0, true, 1}, {2, 0, true, 2}}, 100},
    {"DifferentNeighboursStay", "GBG..", "GBG..", {}, 0},
    {"AGapIsFlownOver", "G.G..", "G....", {{2, 0, true, 2}}, 50},
    {"LeaderSlidesFollowerBurstsOtherColourPacks",
     "..BBP",
     "BP...",
     {{2, 0, false, 2}, {3, 0, true, 3}, {4, 1, false, 3}},
     40},
    {"AFullLineOfOneColour",
     "GGGGG",
     "G....",
     {{1, 0, true, 1}, {2, 0, true, 2}, {3, 0, true, 3}, {4, 0, true, 4}},
     200},
    {"AFullLineOfTwoRuns", "RRBBB", "RB...", {{1, 0, true, 1}, {2, 1, false, 1}, {3, 1, true, 2}, {4, 1, true, 3}}, 90},
    {"TheRunGoesOnAcrossGaps", "GG.GG", "G....", {{1, 0, true, 1}, {3, 0, true, 3}, {4, 0, true, 4}}, 150},
    {"TheFarthestFaceFliesFourCells", "..G.G", "G....", {{2, 0, false, 2}, {4, 0, true, 4}}, 50},
    {"ANewRunPacksBehindItsLeader", ".R.R.", "R....", {{1, 0, false, 1}, {3, 0, true, 3}}, 10},
    {"OnlyTheMiddleRunCollapses", "BGGB.", "BGB..", {{2, 1, true, 1}, {3, 2, false, 1}}, 50},
    {"AlternatingColoursPackedStay", "PGPG.", "PGPG.", {}, 0},
    {"AFadingFaceStopsTheFacesBehindIt", ".gG.G", ".gG..", {{4, 2, true, 2}}, 50},
    {"NothingJoinsAFadingFace", "GgG..", "GgG..", {}, 0},
};

struct SwipeWay {
  const char* name;
  MovingDirectors direction;
};
const SwipeWay kSwipeWays[] = {{"Up", MovingDirectors::Up},
                               {"Right", MovingDirectors::Right},
                               {"Down", MovingDirectors::Down},
                               {"Left", MovingDirectors::Left}};

// The cell of place i (0 at the edge) of line k in a direction.
Cell swipeLineCell(MovingDirectors d, int k, int i) {
  switch (d) {
    case MovingDirectors::Up: return {k, 5 - i};
    case MovingDirectors::Right: return {5 - i, k};
    case MovingDirectors::Down: return {k, 1 + i};
    default: return {1 + i, k};
  }
}

// An empty board's text with the line written into line k.
SwipeRows swipeLineBoard(MovingDirectors d, int k, const char* line) {
  SwipeRows rows;
  for (auto& row : rows) row = ".....";
  for (int i = 0; i < 5; ++i) {
    const Cell c = swipeLineCell(d, k, i);
    rows[size_t(5 - c.row)][size_t(c.column - 1)] = line[i];
  }
  return rows;
}

class SwipeMeRulesLines : public ::testing::TestWithParam<std::tuple<SwipeLine, SwipeWay>> {};

}  // namespace

TEST_P(SwipeMeRulesLines, DecideTheWholeLineFromTheBoardAsItIs) {
  const auto& [c, way] = GetParam();
  int index = 0;
  while (kSwipeLines[index].name != c.name) ++index;
  const int k = index % 5 + 1;  // the cases spread over the five lines
  SwipeMeRules rules = swipeRulesFrom(swipeLineBoard(way.direction, k, c.line));
  const SwipeMeRules::Move move = rules.swipe(way.direction);

  ASSERT_EQ(move.travels.size(), c.travels.size());
  int points = 0;
  for (size_t n = 0; n < c.travels.size(); ++n) {
    const LineTravel& expected = c.travels[n];
    const SwipeMeRules::Travel& got = move.travels[n];
    EXPECT_EQ(got.from, swipeLineCell(way.direction, k, expected.from)) << "travel " << n;
    EXPECT_EQ(got.to, swipeLineCell(way.direction, k, expected.to)) << "travel " << n;
    EXPECT_EQ(got.bursts, expected.bursts) << "travel " << n;
    EXPECT_EQ(got.cells, expected.cells) << "travel " << n;
    EXPECT_EQ(got.points, got.bursts ? SwipeMeRules::pointsOf(got.colour) : 0) << "travel " << n;
    points += got.points;
  }
  EXPECT_EQ(points, c.points);
  EXPECT_EQ(swipeRowsOf(rules), swipeLineBoard(way.direction, k, c.after));
  EXPECT_EQ(move.changed(), !c.travels.empty());
  EXPECT_FALSE(move.gameOver);
  EXPECT_EQ(rules.swipeCount(), c.travels.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLineEveryDirection, SwipeMeRulesLines,
                         ::testing::Combine(::testing::ValuesIn(kSwipeLines), ::testing::ValuesIn(kSwipeWays)),
                         [](const auto& info) {
                           return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
                         });

TEST(SwipeMeRules, ASwipeThatChangesNothingCountsNothingAndEndsNothing) {
  SwipeMeRules rules = swipeRulesFrom({"G....", "B....", "P....", ".....", "....."});
  const SwipeMeRules::Move move = rules.swipe(MovingDirectors::Left);
  EXPECT_FALSE(move.changed());
  EXPECT_FALSE(move.gameOver);
  EXPECT_EQ(rules.swipeCount(), 0);
  EXPECT_EQ(swipeRowsOf(rules), (SwipeRows{"G....", "B....", "P....", ".....", "....."}));
  EXPECT_FALSE(rules.swipe(MovingDirectors::None).changed());
}

TEST(SwipeMeRules, AFullBoardEndsInADirectionWithoutPairsThoughAnotherWouldBurst) {
  // Every column is one colour (up would burst), no row has two alike side by side.
  const SwipeRows full{"GBGBG", "GBGBG", "GBGBG", "GBGBG", "GBGBG"};
  SwipeMeRules rules = swipeRulesFrom(full);
  for (MovingDirectors d : {MovingDirectors::Right, MovingDirectors::Left, MovingDirectors::None}) {
    const SwipeMeRules::Move move = rules.swipe(d);
    EXPECT_TRUE(move.gameOver) << int(d);
    EXPECT_FALSE(move.changed());
  }
  EXPECT_EQ(swipeRowsOf(rules), full);

  // Up bursts: the game goes on, four of each column's faces burst onto its top one.
  const SwipeMeRules::Move up = rules.swipe(MovingDirectors::Up);
  EXPECT_FALSE(up.gameOver);
  int points = 0;
  for (const auto& t : up.travels) points += t.points;
  EXPECT_EQ(points, 3 * 4 * 50 + 2 * 4 * 40);
  EXPECT_EQ(swipeRowsOf(rules), (SwipeRows{"GBGBG", ".....", ".....", ".....", "....."}));
  EXPECT_EQ(rules.emptyCells().size(), 20u);
  EXPECT_EQ(rules.swipeCount(), 1);
}

TEST(SwipeMeRules, TheStartingFacesAreAtMostFourGreenOrBlueDrawnCellByCell) {
  for (long seed = 1; seed <= 60; ++seed) {
    // The draws as the game makes them: one out of 25 for every cell, row by row; a colour out
    // of two for each face placed; and whatever the caller draws for a face when told of it.
    srand48(seed);
    std::vector<SwipeMeRules::NewFace> expected;
    for (int row = 1; row <= 5; ++row)
      for (int column = 1; column <= 5; ++column) {
        const long x = lrand48() % 25 + 1;
        if (x > 8 || expected.size() >= 4) continue;
        const TibosStyles colour = lrand48() % 2 == 0 ? TibosStyles::Green : TibosStyles::Blue;
        expected.push_back({{column, row}, colour});
        lrand48();  // the caller's draw
      }

    srand48(seed);
    SwipeMeRules rules;
    std::vector<SwipeMeRules::NewFace> told;
    rules.placeStartFaces([&](const SwipeMeRules::NewFace& face) {
      EXPECT_EQ(rules.colourAt(face.cell), face.colour);  // on the board when it is told
      EXPECT_FALSE(rules.isShown(face.cell));
      told.push_back(face);
      lrand48();
    });
    ASSERT_EQ(told.size(), expected.size()) << "seed " << seed;
    for (size_t i = 0; i < told.size(); ++i) {
      EXPECT_EQ(told[i].cell, expected[i].cell) << "seed " << seed;
      EXPECT_EQ(told[i].colour, expected[i].colour) << "seed " << seed;
    }
    EXPECT_EQ(rules.emptyCells().size(), 25 - told.size());
  }
}

TEST(SwipeMeRules, ANewFaceTakesARandomEmptyCellThenAColourOfThePalette) {
  SwipeMeRules rules = swipeRulesFrom({"GBGBG", "BGBGB", "GBGBG", "BGB..", "GB..."});
  for (long seed = 1; seed <= 20; ++seed) {
    SwipeMeRules board = rules;
    const std::vector<Cell> empty = board.emptyCells();
    ASSERT_EQ(empty.size(), 5u);
    EXPECT_EQ(empty.front(), (Cell{3, 1}));  // row 1 first, then from the left
    srand48(seed);
    const Cell cell = empty[size_t(lrand48() % 5)];
    const TibosStyles colour = SwipeMeRules::drawColour(5);  // five empty cells: the whole palette
    srand48(seed);
    const auto face = board.addNewFace();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->cell, cell);
    EXPECT_EQ(face->colour, colour);
    EXPECT_EQ(board.colourAt(cell), colour);
    EXPECT_FALSE(board.isShown(cell));
    board.faceShown(cell);
    EXPECT_TRUE(board.isShown(cell));
  }
  SwipeMeRules full = swipeRulesFrom({"GBGBG", "BGBGB", "GBGBG", "BGBGB", "GBGBG"});
  EXPECT_FALSE(full.addNewFace());
}

TEST(SwipeMeRules, NewFacesTakeMoreColoursAsTheBoardFillsAndTheGameGoesOn) {
  struct Case {
    int empty, swipes, colours;
  };
  const Case cases[] = {
      {1, 0, 5},   {16, 0, 5},  {16, 50, 5},  // a crowded board: all five
      {17, 0, 4},  {19, 2, 4},  {19, 40, 4},  // all but red
      {20, 10, 4}, {24, 30, 4},               // a long game on a roomy board
      {20, 4, 3},  {24, 9, 3},                // green, blue, pink
      {20, 0, 3},  {22, 3, 3},                // the first moves, a board that fills
      {23, 0, 2},  {24, 3, 2},                // the opening: green and blue
      {23, 4, 3},  {22, 10, 4},               // the same boards later in the game
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwipeMeRules::coloursForNewFace(c.empty, c.swipes), c.colours) << c.empty << " empty, " << c.swipes;
}

TEST(SwipeMeRules, ANewGameEmptiesTheBoardAndTheCount) {
  SwipeMeRules rules = swipeRulesFrom({".....", ".....", ".....", ".....", "G...."});
  EXPECT_TRUE(rules.swipe(MovingDirectors::Right).changed());
  EXPECT_EQ(rules.swipeCount(), 1);
  rules.clearBoard();
  EXPECT_EQ(rules.emptyCells().size(), 25u);
  EXPECT_EQ(rules.swipeCount(), 1);  // the same game on an emptied board
  rules.newGame();
  EXPECT_EQ(rules.swipeCount(), 0);
}
