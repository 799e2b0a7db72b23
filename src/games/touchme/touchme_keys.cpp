// TouchMe from the keys: a cursor on one object, drawn from the first key on, that rides down
// with it; the arrows and W/A/S/D aim at the nearest object that way, and Return or Space is a
// finger's tap on the aimed object's middle, so it does exactly what that tap does.
#include <algorithm>

#include "engine/touch.h"
#include "games/play_cursor.h"
#include "games/touchme/touchme.h"

namespace {
constexpr float kCursorSide = 0.9f;  // of the smaller side of a cell
}  // namespace

void TouchMe::keyMove(PlayMove move) {
  if (!cursor) {  // the first key only shows the cursor
    auto* frame = PlayCursor::create(kCursorSide * float(std::min(rules.cellWidth, rules.cellHeight)), scaleFactor);
    frame->placeEachFrame([this] { placeCursor(); });
    addChild(frame, kCursorZ);
    cursor = frame;
    placeCursor();
    return;
  }
  if (move != PlayMove::Press) {
    aim.step(rules, move);
  } else if (const auto aimed = aim.follow(rules)) {
    eng::Touch finger = fingerAt({aimed->x, aimed->y});
    onTouchBegan(&finger);
  }
  placeCursor();
}

void TouchMe::placeCursor() {
  const auto aimed = isGameOver ? std::nullopt : aim.follow(rules);
  cursor->setVisible(aimed.has_value());
  if (aimed) cursor->setPosition(aimed->x, aimed->y);
}
