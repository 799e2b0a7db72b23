// Reading swipes on the board: one finger at a time, starting on the board; half a cell of
// travel moves the board while the finger is down, a quarter cell counts when it lifts. Swipes
// while a move runs, a new face appears, the dialog shows or after the end are dropped.
#include "app/GameManager.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "games/swipeme/SwipeMe.h"

namespace {
constexpr eng::Vec2 kNoStart{0, 0};
}

bool SwipeMe::onTouchBegan(eng::Touch* touch) {
  if (isTouching) return false;  // a second finger
  isTouching = true;
  if (isGameOver || isMovingTiboses || isAddingTibos || dialogMenu->isEnabled() || touchStartPoint != kNoStart)
    return true;
  movingDirection = MovingDirectors::None;
  if (GameManager::isTouchedMe(playingBoard, touch)) touchStartPoint = touch->getLocation();
  return true;
}

void SwipeMe::onTouchMoved(eng::Touch* touch) {
  if (isGameOver || isMovingTiboses || isAddingTibos || touchStartPoint == kNoStart || dialogMenu->isEnabled()) return;
  swipeTo(touch->getLocation(), float(cellSize / 2));
}

void SwipeMe::onTouchEnded(eng::Touch* touch) {
  isTouching = false;
  if (!isGameOver && !isMovingTiboses && !isAddingTibos && touchStartPoint != kNoStart && !dialogMenu->isEnabled())
    swipeTo(touch->getLocation(), float(cellSize / 4));
  touchStartPoint = kNoStart;
}

void SwipeMe::swipeTo(eng::Vec2 location, float threshold) {
  const MovingDirectors direction = SwipeMeManager::getMovingDirection(touchStartPoint, location, threshold);
  movingDirection = direction;
  if (direction == MovingDirectors::None) return;
  isMovingTiboses = true;
  movesAllTiboses(direction);
}
