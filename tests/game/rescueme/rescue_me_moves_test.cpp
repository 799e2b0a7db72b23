// One move: picking and the tapped picture, the drag thresholds and edges, angels that cannot
// move, swaps with and without lines, the run test through the moved bubble, angels freed once,
// the points and their "+N" texts, the score's squeeze and its ceiling, the winning move and the refill.
#include <limits>

#include "rescue_me_game.h"

namespace {
using M = RescueMeManager;

class RescueMeMoves : public ::testing::Test {
 protected:
  RescueMeMoves() {
    game = g.startSettled();
    rows = RescueMeGame::filler();
  }
  void layOut() { g.layOut(rows); }
  void put(int col, int row, char letter) { RescueMeGame::put(rows, col, row, letter); }
  void twoLines() { rescueTwoLines(rows); }
  // A single press-move-release at the bubble of a cell, moved by (dx, dy) in one event.
  void pressAndMove(int col, int row, float dx, float dy) {
    const eng::Vec2 p = g.at(col, row);
    g.world.down(p.x, p.y);
    g.world.move(p.x + dx, p.y + dy);
  }

  RescueMeGame g;
  RescueMe* game = nullptr;
  std::vector<std::string> rows;
};

TEST_F(RescueMeMoves, ATouchPicksTheBubbleUnderItAndShowsItsTappedPicture) {
  layOut();
  const eng::Vec2 p = g.at(2, 3);
  const float h = float(game->bubbleWidth / 2);
  g.world.down(p.x + h, p.y - h);  // the corner of the square still counts
  EXPECT_EQ(game->selectedTag, 23);
  EXPECT_EQ(g.bubble(2, 3)->getFile(), M::getBubbleTappedFileByStyle(g.style(2, 3)));
  EXPECT_EQ(RescueMeGame::countEffect("sounds/rescue_me/bubble_01_button.mp3"), 1);
  g.world.up(p.x + h, p.y - h);
  EXPECT_EQ(game->selectedTag, 0);
  EXPECT_EQ(g.bubble(2, 3)->getFile(), M::getBubbleFileByStyle(g.style(2, 3)));

  // Between the bubbles nothing is picked and nothing sounds.
  const eng::Vec2 gap = (g.at(2, 3) + g.at(3, 3)) * 0.5f;
  g.world.down(gap.x, gap.y);
  g.world.up(gap.x, gap.y);
  EXPECT_EQ(game->selectedTag, 0);
  EXPECT_EQ(RescueMeGame::countEffect("sounds/rescue_me/bubble_01_button.mp3"), 1);
}

TEST_F(RescueMeMoves, DragThresholdsAndEdges) {
  layOut();
  const float half = float(game->bubbleWidth / 2), third = float(game->bubbleWidth / 3);
  const struct {
    const char* name;
    int col, row;
    float dx, dy;
    int target;
  } cases[] = {
      {"right at exactly half with a third of drift", 3, 4, half, third, 44},
      {"right with a drift down of a third", 3, 4, half, -third, 44},
      {"right short of half", 3, 4, half - 1, 0, 0},
      {"right with too much drift", 3, 4, half, third + 1, 0},
      {"left", 3, 4, -half, third, 24},
      {"up", 3, 4, -third, half, 35},
      {"down", 3, 4, third, -half, 33},
      {"right from the last column", 5, 4, half, 0, 0},
      {"left from the first column", 1, 4, -half, 0, 0},
      {"up from the top row", 3, 8, 0, half, 0},
      {"down from the bottom row", 3, 1, 0, -half, 0},
      {"diagonal", 3, 4, half, half, 0},
  };
  for (const auto& c : cases) {
    pressAndMove(c.col, c.row, c.dx, c.dy);
    if (c.target) {
      EXPECT_TRUE(game->isBusy) << c.name;
      EXPECT_EQ(game->selectedTag, c.target) << c.name;
      EXPECT_EQ(game->swappedTag, c.col * 10 + c.row) << c.name;
      EXPECT_EQ(RescueMeGame::countEffect("sounds/rescue_me/bubble_moving.mp3"), 1) << c.name;
    } else {
      EXPECT_FALSE(game->isBusy) << c.name;
      EXPECT_EQ(game->selectedTag, c.col * 10 + c.row) << c.name;
    }
    const eng::Vec2 p = g.at(c.col, c.row);
    g.world.up(p.x, p.y);
    g.world.advance(3.0);  // the swap, the rise and its end
    // Start each case again from the same board, where the grid was before the rise.
    g.world.run(RescueMe::createScene());
    game = g.world.layerAs<RescueMe>();
    g.game = game;
    g.world.advance(RescueMeGame::kSettled);
    eng::audio().clearHistory();
    layOut();
  }
}

TEST_F(RescueMeMoves, AngelsCannotBeMovedAndShowTheirTappedPictureWhileHeld) {
  put(3, 4, 'A');
  layOut();
  pressAndMove(3, 4, float(game->cellStep), 0);
  EXPECT_FALSE(game->isBusy);
  EXPECT_TRUE(game->isTouchedAngel);
  EXPECT_EQ(g.bubble(3, 4)->getFile(), "games/rescue_me/bird_bubbles/angel_bird_tap.png");
  const eng::Vec2 p = g.at(3, 4);
  g.world.up(p.x, p.y);
  EXPECT_FALSE(game->isTouchedAngel);
  EXPECT_EQ(g.bubble(3, 4)->getFile(), "games/rescue_me/bird_bubbles/angel_bird.png");
  g.world.advance(2.0);
  EXPECT_FALSE(game->isBoardMoving);
  EXPECT_EQ(g.style(3, 4), M::AngelBird);
}

TEST_F(RescueMeMoves, ADragTowardsAnAngelMakesNoSwapButTheSameTouchMaySwapAnotherWay) {
  put(3, 4, 'A');
  layOut();
  const int heldStyle = g.style(2, 4), aboveStyle = g.style(2, 5);
  const float y0 = game->board->getPositionY();
  const eng::Vec2 p = g.at(2, 4);
  const float step = float(game->cellStep);
  g.world.down(p.x, p.y);
  g.world.move(p.x + step, p.y);
  EXPECT_FALSE(game->isBusy);
  EXPECT_TRUE(game->hasMoved);
  EXPECT_EQ(g.bubble(2, 4)->getFile(), M::getBubbleFileByStyle(heldStyle));  // normal picture again
  g.world.advance(0.1);
  EXPECT_FALSE(game->isBoardMoving);
  EXPECT_EQ(game->board->getPositionY(), y0);
  g.world.move(p.x, p.y + step);
  EXPECT_TRUE(game->isBusy);
  g.world.up(p.x, p.y + step);
  g.world.advance(0.3);
  EXPECT_EQ(g.style(2, 5), heldStyle);
  EXPECT_EQ(g.style(2, 4), aboveStyle);
}

TEST_F(RescueMeMoves, ASwapWithoutALineStaysAndTheGridRises) {
  layOut();
  const int a = g.style(2, 3), b = g.style(3, 3);
  const float y0 = game->board->getPositionY();
  g.swap(2, 3, 1, 0);
  g.world.advance(0.3);
  EXPECT_EQ(g.style(3, 3), a);
  EXPECT_EQ(g.style(2, 3), b);
  EXPECT_TRUE(game->isBoardMoving);
  EXPECT_FALSE(game->isBusy);
  EXPECT_FALSE(game->lastSwap.line);
  EXPECT_TRUE(game->rules.cellsToRefill().empty());
  EXPECT_EQ(game->selectedTag, 0);
  EXPECT_EQ(M::playingScore, 0);
  g.world.advance(1.3);
  EXPECT_FALSE(game->isBoardMoving);
  EXPECT_NEAR(game->board->getPositionY(), y0 + float(game->cellStep), 0.01);
  EXPECT_NEAR(g.at(3, 3).x, 240, 0.01);  // the moved bubble sits on its new cell
}

TEST_F(RescueMeMoves, BothSwappedBubblesCompleteLinesInOneMove) {
  twoLines();
  layOut();
  g.swap(3, 1, 1, 0);
  g.world.advance(0.3);
  EXPECT_EQ(game->lastSwap.matched.size(), 6u);
  EXPECT_EQ(M::playingScore, 30);
  EXPECT_EQ(game->scoreLabel->getString(), "30");
  EXPECT_EQ(g.countTagged(-100), 6);  // six "+5" texts
  g.world.advance(0.3);
  for (auto cell : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}})
    EXPECT_FALSE(g.alive(cell.first, cell.second));
  EXPECT_TRUE(game->isBusy);
  EXPECT_FALSE(game->isBoardMoving);
}

TEST_F(RescueMeMoves, TwoEqualBubblesOnBothSidesMakeALineThroughTheMovedOne) {
  put(2, 4, '8');
  put(4, 4, '8');
  put(3, 5, '8');
  layOut();
  g.swap(3, 5, 0, -1);
  g.world.advance(0.3);
  ASSERT_EQ(game->lastSwap.matched.size(), 3u);
  EXPECT_EQ(M::playingScore, 15);
  g.world.advance(0.3);
  for (int c = 2; c <= 4; ++c) EXPECT_FALSE(g.alive(c, 4));
  EXPECT_TRUE(g.alive(3, 5));
}

TEST_F(RescueMeMoves, AnAngelNextToTwoBrokenBubblesIsFreedAndScoredOnce) {
  twoLines();
  put(3, 2, 'A');
  layOut();
  g.swap(3, 1, 1, 0);
  g.world.advance(0.3);
  ASSERT_EQ(game->lastSwap.freedAngels.size(), 1u);
  EXPECT_EQ(game->lastSwap.freedAngels[0], 32);
  EXPECT_EQ(M::playingScore, 130);
  EXPECT_EQ(g.flyingAngels(), 1);
  EXPECT_EQ(RescueMeGame::countEffect("sounds/rescue_me/bird_screaming_angel2.mp3"), 1);
  EXPECT_EQ(g.countTagged(23), 1);  // one light ring

  // The angel flies to the counter and counts when it arrives.
  g.world.advance(1.7);
  EXPECT_EQ(g.flyingAngels(), 0);
  EXPECT_EQ(game->rescuedAngels, 1);
  EXPECT_EQ(game->angelLabel->getString(), "1/4");
}

TEST_F(RescueMeMoves, TheWinningMoveWinsBeforeTheAngelsArrive) {
  twoLines();
  put(3, 2, 'A');
  layOut();
  game->rules.maxAngels = 1;
  g.swap(3, 1, 1, 0);
  g.world.advance(0.3);
  EXPECT_FALSE(game->touchEnabled);
  EXPECT_TRUE(game->lastSwap.levelWon);
  EXPECT_TRUE(game->rules.cellsToRefill().empty());
  EXPECT_EQ(game->rescuedAngels, 0);
  EXPECT_EQ(g.flyingAngels(), 1);
  g.world.advance(1.3);  // 1.35 s after the move ends: the level clear
  EXPECT_EQ(M::playingLevel, 2);
  EXPECT_EQ(M::playingScore, 130);
  // The broken cells were not refilled.
  EXPECT_FALSE(g.alive(1, 1));
}

TEST_F(RescueMeMoves, TheRefillGrowsNewBubblesWithoutALineThenTheGridRises) {
  // The spread over seeds is the rules' test; here the new bubbles grow on screen.
  int angelsBack = 0;
  for (long seed = 1; seed <= 4; ++seed) {
    g.world.run(RescueMe::createScene());
    game = g.world.layerAs<RescueMe>();
    g.game = game;
    g.world.advance(RescueMeGame::kSettled);
    rows = RescueMeGame::filler();
    twoLines();
    put(3, 2, 'A');
    layOut();
    srand48(seed);
    const float y0 = game->board->getPositionY();
    g.swap(3, 1, 1, 0);
    g.world.advance(0.3 + 0.9);  // the break, then the refill
    EXPECT_TRUE(game->rules.cellsToRefill().empty());
    EXPECT_TRUE(game->isBusy);
    for (auto cell : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {3, 2}}) {
      eng::Sprite* b = g.bubble(cell.first, cell.second);
      EXPECT_TRUE(g.alive(cell.first, cell.second));
      EXPECT_LT(b->getScaleX(), 1.0f);
    }
    EXPECT_FALSE(g.hasLine()) << "seed " << seed;
    angelsBack += g.countStyle(M::AngelBird) == 1;
    EXPECT_EQ(game->rules.placedAngels, g.countStyle(M::AngelBird) + 1);  // the freed one stays counted
    g.world.advance(0.4);
    EXPECT_TRUE(game->isBoardMoving);  // the first regrown bubble starts the rise
    EXPECT_FALSE(game->isBusy);
    g.world.advance(1.3);
    EXPECT_NEAR(game->board->getPositionY(), y0 + float(game->cellStep), 0.01);
    EXPECT_FALSE(g.hasLine()) << "seed " << seed;
  }
  EXPECT_EQ(angelsBack, 4);  // one of the cells always takes the next angel while some are left
}

TEST_F(RescueMeMoves, EveryBubbleStandsOnItsCellAfterASwapWhoseOtherBubbleBreaks) {
  // Moving (3,1) right brings the 8 of (4,1) between the two 8s on its left: the bubble that
  // was not held completes the line, and its break stops its move at the swap end.
  put(1, 1, '8');
  put(2, 1, '8');
  put(4, 1, '8');
  layOut();
  g.swap(3, 1, 1, 0);
  g.world.advance(0.3);
  ASSERT_EQ(game->lastSwap.matched.size(), 3u);
  g.world.advance(0.9 + 0.4 + 1.3);  // the refill, the regrowth and the rise
  ASSERT_FALSE(game->isBoardMoving);
  ASSERT_FALSE(game->isBusy);
  const eng::Size board = game->board->getContentSize();
  const float step = float(game->cellStep);
  for (int c = 1; c <= 5; ++c)
    for (int r = 1; r <= 8; ++r) {
      const eng::Vec2 at = g.bubble(c, r)->getPosition();
      EXPECT_NEAR(at.x, board.width / 2 + step * float(c - 3), 0.01) << "cell " << c << r;
      EXPECT_NEAR(at.y, board.height / 2 + step * (float(r) - 4.5f), 0.01) << "cell " << c << r;
    }
}

TEST_F(RescueMeMoves, TheScoreLabelIsSqueezedAboveOneAndTenMillion) {
  const struct {
    int before, add;
    float scaleX;
  } cases[] = {{0, 999995, 1.0f}, {999995, 5, 0.9f}, {9999990, 5, 0.9f}, {9999995, 5, 0.8f}};
  for (const auto& c : cases) {
    M::playingScore = c.before;
    game->scoreLabel->setScaleX(1.0f);
    game->updateTotalScore(c.add);
    EXPECT_EQ(game->scoreLabel->getString(), std::to_string(c.before + c.add));
    EXPECT_EQ(game->scoreLabel->getScaleX(), c.scaleX) << c.before + c.add;
  }
}

TEST_F(RescueMeMoves, TheRunningScoreStopsAtItsMaximumInsteadOfWrapping) {
  const int most = std::numeric_limits<int>::max();
  M::playingScore = most - 3;
  game->updateTotalScore(100);
  EXPECT_EQ(M::playingScore, most);
  EXPECT_EQ(game->scoreLabel->getString(), std::to_string(most));
  EXPECT_EQ(game->scoreLabel->getScaleX(), 0.8f);
  game->updateTotalScore(5);
  EXPECT_EQ(M::playingScore, most) << "and stays there";
}

TEST_F(RescueMeMoves, TouchesWhileAMoveResolvesOrTheBoardMovesDoNothing) {
  twoLines();
  layOut();
  g.swap(3, 1, 1, 0);
  const auto tryAnotherMove = [&] {
    const eng::Vec2 p = g.at(2, 5);
    const int before = g.style(2, 5);
    g.world.down(p.x, p.y);
    g.world.move(p.x + float(game->cellStep), p.y);
    g.world.up(p.x + float(game->cellStep), p.y);
    EXPECT_EQ(g.style(2, 5), before);
    EXPECT_EQ(g.bubble(2, 5)->getFile(), M::getBubbleFileByStyle(before));
  };
  tryAnotherMove();  // during the swap
  g.world.advance(0.5);
  tryAnotherMove();  // during the break
  g.world.advance(1.0);
  tryAnotherMove();  // during the regrowth and the rise
  g.world.advance(0.6);
  EXPECT_TRUE(game->isBoardMoving);
  tryAnotherMove();
  g.world.advance(1.0);
  EXPECT_FALSE(game->isBoardMoving);
  EXPECT_FALSE(game->isBusy);
}

}  // namespace
