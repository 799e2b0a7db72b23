// A move on screen: the rules decide the whole move at once, and each face of it travels to its
// cell (a slide, then a short rest) or onto its leader (a burst). When the last of them is over,
// the new face the rules add fades in. A swipe that changes nothing on a full board ends the game.
#include <algorithm>

#include "engine/action.h"
#include "engine/sprite.h"
#include "games/swipeme/swipe_me.h"

namespace act = eng::act;

namespace {

constexpr float kSettle = 0.25f;  // a sliding face rests this long before its move counts as done
constexpr float kBurstShrink = 0.25f;

// Seconds a face takes to travel `distance` points: 0.1725 s for one cell, 0.24 s for four.
float travelTime(float distance, int cellSize) { return (distance / float(cellSize) * 0.15f + 1) * 0.15f; }

}  // namespace

void SwipeMe::movesAllTiboses(MovingDirectors direction) {
  movingTibosCount = 0;
  const SwipeMeRules::Move move = rules.swipe(direction);
  for (const SwipeMeRules::Travel& t : move.travels) travel(t, direction);
  chkToGameOver(move);
}

void SwipeMe::travel(const SwipeMeRules::Travel& travel, MovingDirectors direction) {
  eng::Node* face = playingBoard->getChildByTag(cellTag(travel.from));
  if (!face) return;
  const float distance = float(travel.cells * cellSize);
  // Where the face ends, never past the outer centre line.
  eng::Vec2 target = face->getPosition();
  switch (direction) {
    case MovingDirectors::Up: target.y = std::min(target.y + distance, boardMaxY); break;
    case MovingDirectors::Down: target.y = std::max(target.y - distance, boardMinY); break;
    case MovingDirectors::Right: target.x = std::min(target.x + distance, boardMaxX); break;
    case MovingDirectors::Left: target.x = std::max(target.x - distance, boardMinX); break;
    case MovingDirectors::None: break;
  }
  const float seconds = travelTime(distance, cellSize);
  if (travel.bursts) {
    // It keeps its tag until it leaves the board.
    playingBoard->reorderChild(face, int(travel.colour) + kBurstingZOffset);
    const TibosStyles colour = travel.colour;
    const int points = travel.points;
    face->runAction(act::seq(act::moveTo(seconds, target),
                             act::callFuncN([this, colour, points](eng::Node* f) { tibosBurst(f, colour, points); }),
                             act::together(act::fadeOut(kBurstShrink), act::scaleTo(kBurstShrink, 0)),
                             act::callFuncN([this](eng::Node* f) { tibosRemoved(f); })));
  } else {
    face->runAction(act::seq(act::moveTo(seconds, target), act::delay(kSettle),
                             act::callFuncN([this](eng::Node* f) { tibosMoveEnded(f); })));
    face->setTag(cellTag(travel.to));
  }
  ++movingTibosCount;
}

void SwipeMe::tibosMoveEnded(eng::Node*) { chkToAddNewTiboses(); }

void SwipeMe::tibosRemoved(eng::Node* face) {
  playingBoard->removeChild(face, true);
  chkToAddNewTiboses();
}

void SwipeMe::chkToGameOver(const SwipeMeRules::Move& move) {
  if (move.changed()) playEffect("sounds/swipe_me/bubbly-whoosh-fly.mp3");
  else if (move.gameOver) gameOver();
  else isMovingTiboses = false;  // the swipe changed nothing: no face, no count
}

void SwipeMe::chkToAddNewTiboses() {
  if (movingTibosCount >= 1) --movingTibosCount;
  if (movingTibosCount == 0 && isMovingTiboses) {
    isMovingTiboses = false;
    isAddingTibos = true;
    addNewTiboses();
  }
}

void SwipeMe::addNewTiboses() {
  const std::optional<SwipeMeRules::NewFace> face = rules.addNewFace();
  if (!face) {
    isAddingTibos = false;  // no room for a face: nothing will appear, so nothing is awaited
    return;
  }
  makeFace(face->cell, face->colour);
}
