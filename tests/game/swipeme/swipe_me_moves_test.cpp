// A move on screen: each face travels to its cell in its time in every direction and the bursts
// leave the board; a swipe that changes nothing, the end of a game on a full board, bursts with
// their points, bubbles, ring and sound, and the new face after a move. Which faces move where
// is the rules' (swipe_me_rules_test.cpp).
#include <cmath>
#include <map>
#include <memory>

#include "swipe_me_table.h"

namespace {
class SwipeMeMoves : public ::testing::Test {
 protected:
  void SetUp() override { game = t.start(); }
  SwipeMeTable t;
  SwipeMe* game = nullptr;
};
}  // namespace

namespace {

// The cell of place i (0 at the edge) of line k in a direction.
std::pair<int, int> movesLineCell(MovingDirectors d, int k, int i) {
  switch (d) {
    case MovingDirectors::Up: return {k, 5 - i};
    case MovingDirectors::Right: return {5 - i, k};
    case MovingDirectors::Down: return {k, 1 + i};
    default: return {1 + i, k};
  }
}

// A face's travel on screen: from its place in its line to another, bursting there or not.
struct ScreenTravel {
  int line, from, to;
  bool bursts;
  double seconds;
};

}  // namespace

TEST_F(SwipeMeMoves, EachFaceTravelsToItsCellInItsTimeInEveryDirection) {
  // Line 1 holds five greens (four bursts of one to four cells), line 3 "..BBP" (the first blue
  // slides two cells, the second bursts on it after three, the pink slides three).
  const ScreenTravel travels[] = {{1, 1, 0, true, 0.1725}, {1, 2, 0, true, 0.195},  {1, 3, 0, true, 0.2175},
                                  {1, 4, 0, true, 0.24},   {3, 2, 0, false, 0.195}, {3, 3, 0, true, 0.2175},
                                  {3, 4, 1, false, 0.2175}};
  for (MovingDirectors d :
       {MovingDirectors::Up, MovingDirectors::Right, MovingDirectors::Down, MovingDirectors::Left}) {
    SwipeMeTable w;
    SwipeMe* scene = w.start();
    SwipeMeTable::Rows rows;
    for (auto& row : rows) row = ".....";
    const auto write = [&](int line, const char* text) {
      for (int i = 0; i < 5; ++i) {
        const auto [c, r] = movesLineCell(d, line, i);
        rows[size_t(5 - r)][size_t(c - 1)] = text[i];
      }
    };
    write(1, "GGGGG");
    write(3, "..BBP");
    w.lay(rows);

    std::map<int, std::shared_ptr<eng::Node>> faces;  // by travel
    for (size_t n = 0; n < std::size(travels); ++n) {
      const auto [c, r] = movesLineCell(d, travels[n].line, travels[n].from);
      faces[int(n)] = scene->playingBoard->getChildByTag(SwipeMe::cellTag(c, r))->shared_from_this();
    }
    scene->swipe(d);
    EXPECT_EQ(scene->movingTibosCount, int(std::size(travels)));

    // Watch in small steps: each face arrives on its target cell after its travel time.
    std::map<int, double> arrived;
    const double step = 0.0025;
    for (double time = step; time < 0.3; time += step) {
      w.world.engine().stepFrame(step);
      for (size_t n = 0; n < std::size(travels); ++n) {
        const auto [c, r] = movesLineCell(d, travels[n].line, travels[n].to);
        const eng::Vec2 target = scene->cellCenter(c, r), at = faces[int(n)]->getPosition();
        if (!arrived.count(int(n)) && std::abs(at.x - target.x) < 0.01f && std::abs(at.y - target.y) < 0.01f)
          arrived[int(n)] = time;
      }
    }
    for (size_t n = 0; n < std::size(travels); ++n) {
      ASSERT_TRUE(arrived.count(int(n))) << "travel " << n << " never arrived";
      EXPECT_NEAR(arrived[int(n)], travels[n].seconds, 0.003) << "travel " << n;
    }
    w.world.advance(0.5);

    // The bursting faces left the board; the others stand on the cells their tags name.
    EXPECT_EQ(scene->score, 4 * 50 + 40);
    for (size_t n = 0; n < std::size(travels); ++n)
      EXPECT_EQ(faces[int(n)]->getParent() != nullptr, !travels[n].bursts) << "travel " << n;
    EXPECT_EQ(w.faceCount(), 4);  // two leaders, the pink and the new face
    for (const auto& child : scene->playingBoard->getChildren()) {
      const int tag = child->getTag();
      EXPECT_EQ(child->getPosition(), scene->cellCenter(tag / 10, tag % 10)) << "tag " << tag;
    }
  }
}

TEST_F(SwipeMeMoves, ASwipeThatChangesNothingAddsNoFaceAndCountsNothing) {
  t.lay({"G....", "B....", "P....", ".....", "....."});
  eng::audio().clearHistory();
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{-80, 0});
  EXPECT_EQ(game->movingDirection, MovingDirectors::Left);
  EXPECT_TRUE(t.ready());
  t.world.advance(1.0);
  EXPECT_EQ(t.board(), (SwipeMeTable::Rows{"G....", "B....", "P....", ".....", "....."}));
  EXPECT_EQ(game->rules.swipeCount(), 0);
  EXPECT_FALSE(SwipeMeTable::played("sounds/swipe_me/bubbly-whoosh-fly.mp3"));
  EXPECT_FALSE(game->isGameOver);
}

TEST_F(SwipeMeMoves, AMoveWhooshesCountsAndEndsInANewFaceThatFreesTheBoard) {
  t.lay({".....", ".....", ".....", ".....", "G...."});
  eng::audio().clearHistory();
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{80, 0});
  EXPECT_TRUE(game->isMovingTiboses);
  EXPECT_EQ(game->rules.swipeCount(), 1);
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
