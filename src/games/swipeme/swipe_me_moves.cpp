// A move: every face is pushed towards the swipe's edge. Each line is read from that edge;
// faces of the colour of the run's leader fly onto it and burst, others lead a new run and pack
// behind. The whole move is decided from the board before anything moves; when its last
// animation ends, one new face is added. A swipe that changes nothing on a full board ends the game.
#include <algorithm>
#include <cstdlib>

#include "engine/action.h"
#include "engine/sprite.h"
#include "games/swipeme/SwipeMe.h"

namespace act = eng::act;

namespace {

constexpr float kSettle = 0.25f;  // a sliding face rests this long before its move counts as done
constexpr float kBurstShrink = 0.25f;

// Seconds a face takes to travel `distance` points: 0.1725 s for one cell, 0.24 s for four.
float travelTime(float distance, int cellSize) { return (distance / float(cellSize) * 0.15f + 1) * 0.15f; }

// A face that is fading in or bursting takes no part in a move.
bool takesPart(const eng::Node* face) {
  const int tag = face->getTag();
  return tag >= 11 && tag <= 55 && face->getScale() > 0.9f && face->getOpacity() >= 251;
}

}  // namespace

void SwipeMe::movesAllTiboses(MovingDirectors direction) {
  movingTibosCount = 0;
  switch (direction) {
    case MovingDirectors::Up: movesAllTibosesToUp(); break;
    case MovingDirectors::Right: movesAllTibosesToRight(); break;
    case MovingDirectors::Down: movesAllTibosesToDown(); break;
    case MovingDirectors::Left: movesAllTibosesToLeft(); break;
    case MovingDirectors::None: break;
  }
  chkToGameOver();
}

// Each pass reads its lines from the edge the faces move toward.
void SwipeMe::movesAllTibosesToUp() {
  for (int c = 1; c <= 5; ++c) moveLine({{c, c, c, c, c}, {5, 4, 3, 2, 1}, 0, 1});
}

void SwipeMe::movesAllTibosesToRight() {
  for (int r = 1; r <= 5; ++r) moveLine({{5, 4, 3, 2, 1}, {r, r, r, r, r}, 1, 0});
}

void SwipeMe::movesAllTibosesToDown() {
  for (int c = 1; c <= 5; ++c) moveLine({{c, c, c, c, c}, {1, 2, 3, 4, 5}, 0, -1});
}

void SwipeMe::movesAllTibosesToLeft() {
  for (int r = 1; r <= 5; ++r) moveLine({{1, 2, 3, 4, 5}, {r, r, r, r, r}, -1, 0});
}

void SwipeMe::moveLine(const Line& line) {
  float distance = 0;  // points a face here travels towards the edge
  int gaps = 0;        // cells ahead of it that are empty or bursting
  int lastColour = 0;  // the colour of the run's leader; 0 before the first face
  // Where a face at `from` ends after `distance` points, never past the outer centre line.
  auto target = [&](eng::Vec2 from) {
    if (line.stepRow > 0) from.y = std::min(from.y + distance, boardMaxY);
    if (line.stepRow < 0) from.y = std::max(from.y - distance, boardMinY);
    if (line.stepColumn > 0) from.x = std::min(from.x + distance, boardMaxX);
    if (line.stepColumn < 0) from.x = std::max(from.x - distance, boardMinX);
    return from;
  };
  for (int i = 0; i < 5; ++i) {
    const int column = line.column[i], row = line.row[i];
    eng::Node* face = playingBoard->getChildByTag(cellTag(column, row));
    if (!face) {
      distance += float(cellSize);
      ++gaps;
      continue;
    }
    if (!takesPart(face)) {
      // A face still fading in stays where it appears, and the faces behind it pack against it:
      // nothing slides onto its cell or flies through it to a leader beyond.
      distance = 0;
      gaps = 0;
      lastColour = 0;
      continue;
    }
    if (face->getLocalZOrder() == lastColour) {
      // Bursts onto the leader; keeps its tag until it leaves the board.
      playingBoard->reorderChild(face, lastColour + kBurstingZOffset);
      distance += float(cellSize);
      face->runAction(act::seq(act::moveTo(travelTime(distance, cellSize), target(face->getPosition())),
                               act::callFuncN([this](eng::Node* f) { tibosBurst(f); }),
                               act::together(act::fadeOut(kBurstShrink), act::scaleTo(kBurstShrink, 0)),
                               act::callFuncN([this](eng::Node* f) { tibosRemoved(f); })));
      ++movingTibosCount;
      ++gaps;
      continue;
    }
    lastColour = face->getLocalZOrder();  // leads a new run
    const int toColumn = column + gaps * line.stepColumn, toRow = row + gaps * line.stepRow;
    if (gaps >= 1 && toColumn >= 1 && toColumn <= 5 && toRow >= 1 && toRow <= 5) {
      face->runAction(act::seq(act::moveTo(travelTime(distance, cellSize), target(face->getPosition())),
                               act::delay(kSettle), act::callFuncN([this](eng::Node* f) { tibosMoveEnded(f); })));
      ++movingTibosCount;
      face->setTag(cellTag(toColumn, toRow));
    }
  }
}

void SwipeMe::tibosMoveEnded(eng::Node*) { chkToAddNewTiboses(); }

void SwipeMe::tibosRemoved(eng::Node* face) {
  playingBoard->removeChild(face, true);
  chkToAddNewTiboses();
}

void SwipeMe::chkToGameOver() {
  if (movingTibosCount > 0) {
    ++swipeCount;
    playEffect("sounds/swipe_me/bubbly-whoosh-fly.mp3");
  } else if (getEmptyCoordinateArray().empty()) {
    gameOver();
  } else {
    isMovingTiboses = false;  // the swipe changed nothing: no face, no count
  }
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
  const std::vector<int> empty = getEmptyCoordinateArray();
  const int n = int(empty.size());
  if (n < 1) {
    isAddingTibos = false;  // no room for a face: nothing will appear, so nothing is awaited
    return;
  }
  const int colours = SwipeMeManager::colorsForNewTibos(n, swipeCount);
  const int cell = empty[size_t(lrand48() % n)];
  addOneTibos(cell / 10, cell % 10, colours);
}
