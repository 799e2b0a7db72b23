// Swipes on the board through the real finger: half a cell while dragging, a quarter at release,
// a drag that goes on after its move, touches that begin off the board, a second finger, the
// app leaving the screen with the finger down, and swipes that come while the board is busy.
#include "engine/director.h"
#include "engine/touch.h"
#include "swipe_me_table.h"

namespace {

class SwipeMeTouches : public ::testing::Test {
 protected:
  void SetUp() override { game = t.start(); }
  // Waits until the move and its new face are over.
  void settle() {
    for (int i = 0; i < 200 && !t.ready(); ++i) t.world.advance(0.05);
    ASSERT_TRUE(t.ready());
  }
  eng::Vec2 at(float dx, float dy) const { return t.boardMiddle() + eng::Vec2{dx, dy}; }
  void down(eng::Vec2 p) { t.world.down(p.x, p.y); }
  void move(eng::Vec2 p) { t.world.move(p.x, p.y); }
  void up(eng::Vec2 p) { t.world.up(p.x, p.y); }
  SwipeMeTable t;
  SwipeMe* game = nullptr;
};

const SwipeMeTable::Rows kOneGreen{".....", ".....", "G....", ".....", "....."};

}  // namespace

TEST_F(SwipeMeTouches, HalfACellOfDragMovesTheBoardWhileTheFingerIsDown) {
  t.lay(kOneGreen);
  game->cellSize = 60;
  down(at(0, 0));
  move(at(29, 29.9f));
  EXPECT_EQ(game->movingDirection, MovingDirectors::None);
  EXPECT_FALSE(game->isMovingTiboses);
  move(at(30, 29.9f));  // 29.9 up cuts to 29: still a swipe to the right
  EXPECT_EQ(game->movingDirection, MovingDirectors::Right);
  EXPECT_TRUE(game->isMovingTiboses);
  up(at(30, 29.9f));
}

TEST_F(SwipeMeTouches, AQuarterCellCountsWhenTheFingerLifts) {
  t.lay(kOneGreen);
  game->cellSize = 60;
  down(at(0, 0));
  move(at(14, 0));
  up(at(14.9f, 0));
  EXPECT_EQ(game->movingDirection, MovingDirectors::None);
  EXPECT_FALSE(game->isMovingTiboses);

  down(at(0, 0));
  move(at(14, 0));
  EXPECT_FALSE(game->isMovingTiboses);
  up(at(20, 0));  // a flick of 20: below 30 while down, above 15 at release
  EXPECT_EQ(game->movingDirection, MovingDirectors::Right);
  EXPECT_TRUE(game->isMovingTiboses);
  EXPECT_EQ(game->touchStartPoint, (eng::Vec2{0, 0}));
}

TEST_F(SwipeMeTouches, ADiagonalIsNoSwipe) {
  t.lay(kOneGreen);
  game->cellSize = 60;
  down(at(0, 0));
  move(at(40, 40));
  up(at(40, 40));
  EXPECT_EQ(game->movingDirection, MovingDirectors::None);
  EXPECT_EQ(game->rules.swipeCount(), 0);
  EXPECT_EQ(t.board(), kOneGreen);
}

TEST_F(SwipeMeTouches, ADragThatGoesOnMovesAgainMeasuredFromWhereItBegan) {
  t.lay({".....", ".....", ".....", ".....", "G...."});
  const float cell = float(game->cellSize);
  down(at(0, 0));
  move(at(cell, 0));
  EXPECT_EQ(game->movingDirection, MovingDirectors::Right);
  settle();
  EXPECT_EQ(game->rules.swipeCount(), 1);
  // From the finger's last place this is up and to the left; from where it began, straight up.
  move(at(0, cell));
  EXPECT_EQ(game->movingDirection, MovingDirectors::Up);
  EXPECT_EQ(game->rules.swipeCount(), 2);
  up(at(0, cell));
}

TEST_F(SwipeMeTouches, ATouchThatBeginsOffTheBoardNeverSwipes) {
  t.lay(kOneGreen);
  const eng::Rect board = game->playingBoard->getBoundingBox();
  const eng::Vec2 outside{board.minX() + 5, board.minY() - 10};
  down(outside);
  move(outside + eng::Vec2{150, 0});
  move(at(200, 0));
  up(at(200, 0));
  EXPECT_EQ(game->touchStartPoint, (eng::Vec2{0, 0}));
  EXPECT_EQ(game->rules.swipeCount(), 0);
  EXPECT_EQ(t.board(), kOneGreen);
  EXPECT_FALSE(game->isTouching);
}

TEST_F(SwipeMeTouches, ASecondFingerIsRefusedWhileOneIsFollowed) {
  t.lay(kOneGreen);
  down(at(0, 0));
  const eng::Vec2 first = game->touchStartPoint;
  eng::Touch second;
  second.location = second.startLocation = at(-100, 0);
  EXPECT_FALSE(game->onTouchBegan(&second));
  EXPECT_EQ(game->touchStartPoint, first);
  EXPECT_TRUE(game->isTouching);
  move(at(100, 0));
  EXPECT_EQ(game->movingDirection, MovingDirectors::Right);  // the first finger still swipes
  up(at(100, 0));
  EXPECT_FALSE(game->isTouching);
}

TEST_F(SwipeMeTouches, TheFingerDownWhenTheAppLeavesTheScreenEndsAndTheBoardStaysFree) {
  t.lay(kOneGreen);
  down(at(0, 0));
  move(at(5, 0));
  t.world.engine().enterBackground();
  EXPECT_FALSE(game->isTouching);
  EXPECT_EQ(game->touchStartPoint, (eng::Vec2{0, 0}));
  t.world.engine().enterForeground();
  t.swipe(at(0, 0), at(100, 0));
  EXPECT_EQ(game->rules.swipeCount(), 1);
}

TEST_F(SwipeMeTouches, ATouchTheRuntimeCancelsEndsLikeARelease) {
  t.lay(kOneGreen);
  down(at(0, 0));
  auto& dispatcher = eng::director().getTouchDispatcher();
  dispatcher.dispatch(t.world.runningScene(), eng::TouchPhase::Cancelled, at(5, 0));
  EXPECT_FALSE(game->isTouching);
  EXPECT_EQ(game->touchStartPoint, (eng::Vec2{0, 0}));
  t.swipe(at(0, 0), at(100, 0));
  EXPECT_EQ(game->rules.swipeCount(), 1);
}

TEST_F(SwipeMeTouches, SwipesWhileTheBoardIsBusyAreDroppedNotQueued) {
  t.lay({".....", ".....", ".....", ".....", "G...."});
  t.swipe(at(0, 0), at(100, 0));  // right
  ASSERT_TRUE(game->isMovingTiboses);
  t.swipe(at(0, 0), at(0, 100));  // up, during the move
  t.world.advance(0.24 + 0.25 + 0.02);
  ASSERT_TRUE(game->isAddingTibos);
  t.swipe(at(0, 0), at(0, 100));  // up, while the new face appears
  t.world.advance(0.05);
  t.swipe(at(0, 0), at(0, -100));
  settle();
  t.world.advance(2.0);
  EXPECT_EQ(game->rules.swipeCount(), 1);
  EXPECT_EQ(t.board()[4][4], 'G');

  game->showDialog();
  t.swipe(at(0, 0), at(0, 100));  // under the dialog
  EXPECT_EQ(game->rules.swipeCount(), 1);
  game->hideDialog();
  t.world.advance(1.0);
  EXPECT_EQ(game->rules.swipeCount(), 1);
  EXPECT_EQ(t.board()[4][4], 'G');

  game->gameOver();
  t.swipe(at(0, 0), at(0, 100));  // after the end
  EXPECT_EQ(game->rules.swipeCount(), 1);
  EXPECT_EQ(t.board()[4][4], 'G');
}
