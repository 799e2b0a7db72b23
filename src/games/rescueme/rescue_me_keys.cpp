// RescueMe from the keys: a cursor on the board's cells, drawn from the first key on and riding
// with the board as it rises. The keys make the finger's own moves, so they do exactly what it
// does: Return or Space puts the finger down on the cursor's cell (picking up the bubble there)
// and, pressed again, lifts it; with the finger down an arrow (or W/A/S/D) drags it to the
// neighbouring cell's middle and lifts it (the cursor goes with a bubble that swaps); with no
// finger down the arrows step the cursor over the cells on screen.
#include <cmath>

#include "engine/sprite.h"
#include "games/play_cursor.h"
#include "games/rescueme/rescue_me.h"

namespace {
constexpr int kStartColumn = 3;       // the middle column
constexpr float kCursorSide = 1.02f;  // of a bubble's width, just around it
}  // namespace

void RescueMe::keyMove(PlayMove move) {
  if (cursorTag == 0) {  // the first key only shows the cursor
    shownCursor();
    return;
  }
  if (keyFingerDown) {
    keyFingerDown = false;
    const int target = neighbourCell(cursorTag, move);
    eng::Touch finger = fingerAt(cellOnScreenAt(cursorTag));
    if (target != 0) {
      fingerMovedTo(finger, cellOnScreenAt(target));
      onTouchMoved(&finger);
      if (isBusy && selectedTag == target) cursorTag = target;  // the held bubble is on its way there
    }
    onTouchEnded(&finger);
  } else if (move == PlayMove::Press) {
    eng::Touch finger = fingerAt(cellOnScreenAt(cursorTag));
    onTouchBegan(&finger);
    keyFingerDown = true;
  } else {
    stepCursor(move);
  }
  shownCursor();
}

void RescueMe::stepCursor(PlayMove direction) {
  const int next = neighbourCell(cursorTag, direction);
  if (next != 0 && cellOnScreen(next)) cursorTag = next;
}

eng::Vec2 RescueMe::cellOnScreenAt(int tag) const {
  int col = 0, row = 0;
  RescueMeRules::tagCell(tag, &col, &row);
  return board->convertToWorldSpace(cellPosition(col, row));
}

bool RescueMe::cellOnScreen(int tag) const {
  const float y = cellOnScreenAt(tag).y;
  const float lowest = statusBar->getBoundingBox().maxY() + 0.5f * float(bubbleHeight);
  const float highest = kimBar->getBoundingBox().minY() - 0.5f * float(bubbleHeight);
  return lowest <= y && y <= highest;
}

eng::Node* RescueMe::shownCursor() {
  if (cursorTag == 0 || !cellOnScreen(cursorTag)) {
    // The cell of the cursor's column (at first the middle one) nearest the screen's middle.
    int col = kStartColumn, row = 0;
    if (cursorTag != 0) RescueMeRules::tagCell(cursorTag, &col, &row);
    int best = 0;
    float bestDistance = 0;
    for (row = 1; row <= RescueMeManager::numberOfRows; ++row) {
      const int tag = RescueMeRules::cellTag(col, row);
      if (!cellOnScreen(tag)) continue;
      const float d = std::fabs(cellOnScreenAt(tag).y - screenCenter.y);
      if (best == 0 || d < bestDistance) {
        best = tag;
        bestDistance = d;
      }
    }
    if (best == 0) return nullptr;
    cursorTag = best;
  }
  eng::Node* cursor = board->getChildByTag(kCursorTag);
  if (!cursor) {
    cursor = PlayCursor::create(kCursorSide * float(bubbleWidth), scaleFactor);
    board->addChild(cursor, kCursorZ, kCursorTag);
  }
  int col = 0, row = 0;
  RescueMeRules::tagCell(cursorTag, &col, &row);
  cursor->setPosition(cellPosition(col, row));
  return cursor;
}
