// Reading swipes on the board: one finger at a time, starting on the board; half a cell of
// travel moves the board while the finger is down, a quarter cell counts when it lifts. Swipes
// while a move runs, a new face appears, the dialog shows or after the end are dropped.
#include "app/game_manager.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "games/swipeme/swipe_me.h"

namespace {
constexpr eng::Vec2 kNoStart{0, 0};
}

bool SwipeMe::acceptsSwipes() const {
  return !isGameOver && !isMovingTiboses && !isAddingTibos && !dialogMenu->isEnabled();
}

bool SwipeMe::onTouchBegan(eng::Touch* touch) {
  if (isTouching) return false;  // a second finger
  isTouching = true;
  if (!acceptsSwipes() || touchStartPoint != kNoStart) return true;
  movingDirection = MovingDirectors::None;
  if (GameManager::isTouchedMe(playingBoard, touch)) touchStartPoint = touch->getLocation();
  return true;
}

void SwipeMe::onTouchMoved(eng::Touch* touch) {
  if (!acceptsSwipes() || touchStartPoint == kNoStart) return;
  swipeTo(touch->getLocation(), float(cellSize / 2));
}

void SwipeMe::onTouchEnded(eng::Touch* touch) {
  isTouching = false;
  if (acceptsSwipes() && touchStartPoint != kNoStart) swipeTo(touch->getLocation(), float(cellSize / 4));
  touchStartPoint = kNoStart;
}

void SwipeMe::swipeTo(eng::Vec2 location, float threshold) {
  swipe(SwipeMeManager::getMovingDirection(touchStartPoint, location, threshold));
}

void SwipeMe::swipe(MovingDirectors direction) {
  movingDirection = direction;
  if (direction == MovingDirectors::None) return;
  isMovingTiboses = true;
  movesAllTiboses(direction);
}
