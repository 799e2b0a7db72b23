// The four passes of a move, read as one line from the edge the faces move toward, in every
// direction: which faces slide where, which burst onto which leader, the points and each face's
// travel time; then whole boards: a swipe that changes nothing, the end of a game on a full
// board, and the new face after a move.
#include <cmath>
#include <map>
#include <memory>

#include "swipe_me_table.h"

namespace {

// One face's part in a move: from its place in the line (0 at the edge) to another, sliding or
// bursting on arrival, in `seconds`.
struct Travel {
  int from, to;
  bool bursts;
  double seconds;
};

struct LineCase {
  const char* name;
  const char* line;   // edge first
  const char* after;  // the line once the move is over (without the new face)
  std::vector<Travel> travels;
  int points;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

const LineCase kLines[] = {
    {"ThreeOfAColourBurstOntoTheFirst", "GGG..", "G....", {{1, 0, true, 0.1725}, {2, 0, true, 0.195}}, 100},
    {"DifferentNeighboursStay", "GBG..", "GBG..", {}, 0},
    {"AGapIsFlownOver", "G.G..", "G....", {{2, 0, true, 0.195}}, 50},
    {"LeaderSlidesFollowerBurstsOtherColourPacks",
     "..BBP",
     "BP...",
     {{2, 0, false, 0.195}, {3, 0, true, 0.2175}, {4, 1, false, 0.2175}},
     40},
    {"AFullLineOfOneColour",
     "GGGGG",
     "G....",
     {{1, 0, true, 0.1725}, {2, 0, true, 0.195}, {3, 0, true, 0.2175}, {4, 0, true, 0.24}},
     200},
    {"AFullLineOfTwoRuns",
     "RRBBB",
     "RB...",
     {{1, 0, true, 0.1725}, {2, 1, false, 0.1725}, {3, 1, true, 0.195}, {4, 1, true, 0.2175}},
     90},
    {"TheRunGoesOnAcrossGaps", "GG.GG", "G....", {{1, 0, true, 0.1725}, {3, 0, true, 0.2175}, {4, 0, true, 0.24}}, 150},
    {"TheFarthestFaceFliesFourCells", "..G.G", "G....", {{2, 0, false, 0.195}, {4, 0, true, 0.24}}, 50},
    {"ANewRunPacksBehindItsLeader", ".R.R.", "R....", {{1, 0, false, 0.1725}, {3, 0, true, 0.2175}}, 10},
    {"OnlyTheMiddleRunCollapses", "BGGB.", "BGB..", {{2, 1, true, 0.1725}, {3, 2, false, 0.1725}}, 50},
    {"AlternatingColoursPackedStay", "PGPG.", "PGPG.", {}, 0},
};

struct Direction {
  const char* name;
  MovingDirectors direction;
};
const Direction kDirections[] = {{"Up", MovingDirectors::Up},
                                 {"Right", MovingDirectors::Right},
                                 {"Down", MovingDirectors::Down},
                                 {"Left", MovingDirectors::Left}};

// The cell of place i (0 at the edge) of line k in a direction.
std::pair<int, int> cellOf(MovingDirectors d, int k, int i) {
  switch (d) {
    case MovingDirectors::Up: return {k, 5 - i};
    case MovingDirectors::Right: return {5 - i, k};
    case MovingDirectors::Down: return {k, 1 + i};
    default: return {1 + i, k};
  }
}

// The line written into an empty board's text.
SwipeMeTable::Rows lineBoard(MovingDirectors d, int k, const char* line) {
  SwipeMeTable::Rows rows;
  for (auto& row : rows) row = ".....";
  for (int i = 0; i < 5; ++i) {
    const auto [c, r] = cellOf(d, k, i);
    rows[size_t(5 - r)][size_t(c - 1)] = line[i];
  }
  return rows;
}

class SwipeMePasses : public ::testing::TestWithParam<std::tuple<LineCase, Direction>> {};

}  // namespace

TEST_P(SwipeMePasses, MoveTheLineAsDecidedBeforeAnythingMoves) {
  const auto& [c, dir] = GetParam();
  int index = 0;
  while (kLines[index].name != c.name) ++index;
  const int k = index % 5 + 1;  // every case on another line of the board
  SwipeMeTable t;
  SwipeMe* game = t.start();
  t.lay(lineBoard(dir.direction, k, c.line));
  ASSERT_EQ(t.board(), lineBoard(dir.direction, k, c.line));

  // The faces before the move, by their place in the line.
  std::map<int, std::shared_ptr<eng::Node>> faces;
  for (int i = 0; i < 5; ++i) {
    const auto [col, row] = cellOf(dir.direction, k, i);
    if (eng::Node* f = game->playingBoard->getChildByTag(SwipeMe::cellTag(col, row))) faces[i] = f->shared_from_this();
  }

  game->isMovingTiboses = true;  // as a recognised swipe does
  game->movesAllTiboses(dir.direction);
  EXPECT_EQ(game->movingTibosCount, int(c.travels.size()));

  // Decided at once: bursting faces take their colour + 10 and keep their tag, sliding faces
  // take their new cell's tag.
  for (const Travel& tr : c.travels) {
    const auto& face = faces.at(tr.from);
    const auto [fc, fr] = cellOf(dir.direction, k, tr.from);
    const auto [tc, tr_] = cellOf(dir.direction, k, tr.to);
    if (tr.bursts) {
      EXPECT_GT(face->getLocalZOrder(), 10) << "place " << tr.from;
      EXPECT_EQ(face->getTag(), SwipeMe::cellTag(fc, fr));
    } else {
      EXPECT_EQ(face->getTag(), SwipeMe::cellTag(tc, tr_)) << "place " << tr.from;
    }
  }

  // Watch the faces in small steps: each arrives on its target cell after its travel time.
  std::map<int, double> arrived;
  const double step = 0.0025;
  for (double time = step; time < 0.3; time += step) {
    t.world.engine().stepFrame(step);
    for (const Travel& tr : c.travels) {
      const auto [tc, trr] = cellOf(dir.direction, k, tr.to);
      const eng::Vec2 target = game->cellCenter(tc, trr);
      const eng::Vec2 at = faces.at(tr.from)->getPosition();
      if (!arrived.count(tr.from) && std::abs(at.x - target.x) < 0.01f && std::abs(at.y - target.y) < 0.01f)
        arrived[tr.from] = time;
    }
  }
  for (const Travel& tr : c.travels) {
    ASSERT_TRUE(arrived.count(tr.from)) << "place " << tr.from << " never reached place " << tr.to;
    EXPECT_NEAR(arrived[tr.from], tr.seconds, 0.003) << "place " << tr.from;
  }
  t.world.advance(0.3);

  // Bursting faces are gone, leaders and the others stay; the points are in.
  EXPECT_EQ(game->score, c.points);
  for (const Travel& tr : c.travels)
    EXPECT_EQ(faces.at(tr.from)->getParent() != nullptr, !tr.bursts) << "place " << tr.from;
  SwipeMeTable::Rows expected = lineBoard(dir.direction, k, c.after);
  SwipeMeTable::Rows now = t.board();
  int newFaces = 0;
  for (int r = 0; r < 5; ++r)
    for (int col = 0; col < 5; ++col)
      if (expected[size_t(r)][size_t(col)] == '.' && now[size_t(r)][size_t(col)] != '.') {
        ++newFaces;
        now[size_t(r)][size_t(col)] = '.';
      }
  EXPECT_EQ(now, expected);
  EXPECT_EQ(newFaces, c.travels.empty() ? 0 : 1);  // a move that changed the board adds one face
  EXPECT_EQ(game->swipeCount, c.travels.empty() ? 0 : 1);
  for (const auto& child : game->playingBoard->getChildren()) {
    const int tag = child->getTag();
    const eng::Vec2 centre = game->cellCenter(tag / 10, tag % 10);
    EXPECT_NEAR(child->getPositionX(), centre.x, 0.01f) << "tag " << tag;
    EXPECT_NEAR(child->getPositionY(), centre.y, 0.01f) << "tag " << tag;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLineEveryDirection, SwipeMePasses,
                         ::testing::Combine(::testing::ValuesIn(kLines), ::testing::ValuesIn(kDirections)),
                         [](const auto& info) {
                           return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
                         });

namespace {
class SwipeMeMoves : public ::testing::Test {
 protected:
  void SetUp() override { game = t.start(); }
  SwipeMeTable t;
  SwipeMe* game = nullptr;
};
}  // namespace

TEST_F(SwipeMeMoves, ASwipeThatChangesNothingAddsNoFaceAndCountsNothing) {
  t.lay({"G....", "B....", "P....", ".....", "....."});
  eng::audio().clearHistory();
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{-80, 0});
  EXPECT_EQ(game->movingDirection, MovingDirectors::Left);
  EXPECT_TRUE(t.ready());
  t.world.advance(1.0);
  EXPECT_EQ(t.board(), (SwipeMeTable::Rows{"G....", "B....", "P....", ".....", "....."}));
  EXPECT_EQ(game->swipeCount, 0);
  EXPECT_FALSE(SwipeMeTable::played("sounds/swipe_me/bubbly-whoosh-fly.mp3"));
  EXPECT_FALSE(game->isGameOver);
}

TEST_F(SwipeMeMoves, AMoveWhooshesCountsAndEndsInANewFaceThatFreesTheBoard) {
  t.lay({".....", ".....", ".....", ".....", "G...."});
  eng::audio().clearHistory();
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{80, 0});
  EXPECT_TRUE(game->isMovingTiboses);
  EXPECT_EQ(game->swipeCount, 1);
  EXPECT_EQ(SwipeMeTable::effects(), std::vector<std::string>{"sounds/swipe_me/bubbly-whoosh-fly.mp3"});
  t.world.advance(0.24 + 0.25 + 0.02);  // the four-cell slide and its rest are over: the new face comes
  EXPECT_FALSE(game->isMovingTiboses);
  EXPECT_TRUE(game->isAddingTibos);
  EXPECT_EQ(t.faceCount(), 2);
  t.world.advance(0.45);  // fade-in and the short wait
  EXPECT_TRUE(t.ready());
  EXPECT_EQ(t.board()[4][4], 'G');
}

TEST_F(SwipeMeMoves, AFullBoardEndsTheGameInADirectionWithoutPairsThoughAnotherWouldBurst) {
  // Every column is one colour (Up would burst), no row has two alike side by side.
  const SwipeMeTable::Rows full{"GBGBG", "GBGBG", "GBGBG", "GBGBG", "GBGBG"};
  t.lay(full);
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{80, 0});
  EXPECT_TRUE(game->isGameOver);
  EXPECT_EQ(t.board(), full);
  EXPECT_TRUE(SwipeMeTable::played("sounds/failure.mp3"));
}

TEST_F(SwipeMeMoves, AFullBoardWhereTheSwipeBurstsGoesOn) {
  t.lay({"GBGBG", "GBGBG", "GBGBG", "GBGBG", "GBGBG"});
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{0, 80});
  EXPECT_FALSE(game->isGameOver);
  t.world.advance(1.5);
  EXPECT_EQ(game->score, 5 * (3 * 4 * 50 + 2 * 4 * 40) / 5);
  EXPECT_TRUE(t.ready());
  EXPECT_EQ(t.faceCount(), 6);  // five leaders and the new face
}

TEST_F(SwipeMeMoves, BurstsShowTheirPointsBubblesRingAndSound) {
  t.lay({".....", ".....", ".....", ".....", "RR..."});
  eng::audio().clearHistory();
  game->isMovingTiboses = true;
  game->movesAllTiboses(MovingDirectors::Left);
  t.world.advance(0.19);  // the red has arrived on its leader
  EXPECT_EQ(game->score, 10);
  EXPECT_EQ(SwipeMeTable::countEffects("sounds/swipe_me/bubble_brocken_0"), 1);
  auto* ring = game->getChildByTag<eng::Sprite>(22);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->getFile(), "games/swipe_me/explosion_ring.png");
  EXPECT_EQ(ring->getLocalZOrder(), 22);
  const eng::Vec2 leader = t.cellOnScreen(1, 1);
  EXPECT_NEAR(ring->getPositionX(), leader.x, 0.01f);
  EXPECT_NEAR(ring->getPositionY(), leader.y, 0.01f);
  bool bubbles = false;
  for (const auto& child : game->getChildren())
    if (auto* p = dynamic_cast<eng::ParticleSystem*>(child.get())) {
      bubbles = true;
      EXPECT_EQ(p->getLocalZOrder(), 20);
      EXPECT_EQ(p->config().texture, "games/swipe_me/red_bubble.png");
      EXPECT_EQ(p->config().totalParticles, 26u);
      EXPECT_TRUE(p->config().additive);
    }
  EXPECT_TRUE(bubbles);
  auto* popup = game->getChildByTag<eng::Label>(-100);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getString(), "+10");
  EXPECT_EQ(popup->getLocalZOrder(), 100);
  t.world.advance(0.6);  // the ring has left the scene
  EXPECT_EQ(game->getChildByTag(22), nullptr);
  t.world.advance(0.65);  // the pop-up too, 1.25 s after the burst, and the last bubbles
  EXPECT_EQ(game->getChildByTag(-100), nullptr);
  for (const auto& child : game->getChildren()) EXPECT_EQ(dynamic_cast<eng::ParticleSystem*>(child.get()), nullptr);
}

TEST_F(SwipeMeMoves, TheNewFaceTakesARandomEmptyCellWithThePaletteOfTheBoard) {
  // 23 empty cells and no move yet: green or blue only.
  for (int round = 0; round < 20; ++round) {
    t.lay({".....", ".....", ".....", ".....", "RP..."});
    game->swipeCount = 0;
    game->isMovingTiboses = true;  // the last face of a move has just settled
    game->movingTibosCount = 1;
    game->chkToAddNewTiboses();
    EXPECT_TRUE(game->isAddingTibos);
    ASSERT_EQ(t.faceCount(), 3);
    const SwipeMeTable::Rows after = t.board();
    EXPECT_EQ(after[4].substr(0, 2), "RP");  // the faces there stay
    int added = 0;
    for (const auto& row : after)
      for (char letter : row) added += letter == 'G' || letter == 'B';
    EXPECT_EQ(added, 1);
  }
}

TEST_F(SwipeMeMoves, AFaceStillFadingInStopsTheFacesBehindIt) {
  // A swipe in the quarter second a face fades in (a fresh board just after Yes): that face
  // takes no part in the move, but nothing slides onto its cell or flies through it either.
  t.lay({".....", ".....", "..G..", "G.G..", "..B.."});
  game->addTibos(2, 1, TibosStyles::Pink);
  game->addTibos(2, 2, TibosStyles::Green);
  game->isMovingTiboses = true;
  game->movesAllTiboses(MovingDirectors::Left);
  EXPECT_EQ(game->movingTibosCount, 1);  // only the green of the middle row slides
  t.world.advance(1.0);
  EXPECT_EQ(game->score, 0);
  SwipeMeTable::Rows after = t.board();
  int newFaces = 0;
  for (auto& row : after)
    for (char& cell : row)
      if (cell != '.') ++newFaces;
  EXPECT_EQ(newFaces, 7);  // six faces and the new one
  EXPECT_EQ(after[2][0], 'G');
  EXPECT_EQ(after[3].substr(0, 3), "GGG");
  EXPECT_EQ(after[4].substr(0, 3).substr(1), "PB");
  std::map<int, int> facesOnCell;
  for (const auto& child : game->playingBoard->getChildren()) ++facesOnCell[child->getTag()];
  for (const auto& [tag, faces] : facesOnCell) EXPECT_EQ(faces, 1) << "cell " << tag;
}
