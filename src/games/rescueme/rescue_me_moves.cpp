// One move on screen: picking a bubble, dragging it onto a neighbouring cell, the swap; when it
// ends, what the rules decided: the lines break and free the angels next to them, the points
// show, and 0.9 s later the new bubbles grow in the emptied cells.
#include <cmath>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "games/rescueme/rescue_me.h"
#include "games/rescueme/rescue_me_actions.h"
#include "games/rescueme/rescue_me_texts.h"

using eng::Sprite;
using eng::Vec2;
using Manager = RescueMeManager;
namespace act = eng::act;

namespace {
constexpr const char* kButtonSound = "sounds/rescue_me/bubble_01_button.mp3";
}  // namespace

// ---- picking and dragging ----

bool RescueMe::onTouchBegan(eng::Touch* touch) {
  // A bubble already held blocks a second pick, so one selection lasts until onTouchEnded or
  // swapEnd clears it.
  if (isGameOver || isBusy || isBoardMoving || selectedTag != 0) return true;
  returnOriginImg();
  // Drags are measured from this point, not from the bubble's centre.
  touchStart = touch->getLocation();
  if (!checkTouchedOnGameObjs(board, touch)) return true;
  playEffect(kButtonSound);
  hasMoved = false;
  return true;
}

// The hit area is a square of one bubble's width around the centre, edges included. It ignores the
// bubble's current scale, so breathing does not change what a finger can reach.
bool RescueMe::isTouchedMe(Sprite* onBoard, eng::Node* bubble, eng::Touch* touch) const {
  const Vec2 p = onBoard->convertToWorldSpace(bubble->getPosition());
  const float h = float(bubbleWidth / 2);
  const Vec2 t = touch->getLocation();
  return p.x - h <= t.x && t.x <= p.x + h && p.y - h <= t.y && t.y <= p.y + h;
}

// Children that are no sprites, or whose tag is no living bubble, are passed over. The first match
// in child order wins.
bool RescueMe::checkTouchedOnGameObjs(Sprite* onBoard, eng::Touch* touch) {
  for (const auto& child : onBoard->getChildren()) {
    auto* bubble = dynamic_cast<Sprite*>(child.get());
    if (!bubble || !rules.isAlive(bubble->getTag()) || !isTouchedMe(onBoard, bubble, touch)) continue;
    hold(bubble->getTag());
    return true;
  }
  return false;
}

// An angel can be picked and shows its tapped picture, but isTouchedAngel makes onTouchMoved
// refuse to drag it.
void RescueMe::hold(int tag) {
  const int style = rules.styleAt(tag);
  if (Sprite* bubble = bubbleAt(tag)) bubble->setTexture(Manager::getBubbleTappedFileByStyle(style));
  selectedTag = tag;
  isTouchedAngel = style == Manager::AngelBird;
}

// Once a drag has reached a neighbour, swapHeldWith has already put the normal picture back, so
// there is nothing to do here.
void RescueMe::returnOriginImg() {
  if (selectedTag == 0 || hasMoved) return;
  if (Sprite* held = bubbleAt(selectedTag)) held->setTexture(Manager::getBubbleFileByStyle(rules.styleAt(selectedTag)));
}

// A drag counts when it goes at least half a bubble along one axis and strays at most a third
// along the other. With a width of 90, (50, 20) means right, while the diagonal (50, 35) gives 0,
// no target.
int RescueMe::dragTarget(Vec2 location) const {
  const float dx = location.x - touchStart.x, dy = location.y - touchStart.y;
  const float half = float(bubbleWidth / 2), third = float(bubbleWidth / 3);
  if (dx >= half && std::fabs(dy) <= third) return neighbourCell(selectedTag, PlayMove::Right);
  if (dx <= -half && std::fabs(dy) <= third) return neighbourCell(selectedTag, PlayMove::Left);
  if (dy >= half && std::fabs(dx) <= third) return neighbourCell(selectedTag, PlayMove::Up);
  if (dy <= -half && std::fabs(dx) <= third) return neighbourCell(selectedTag, PlayMove::Down);
  return 0;
}

// A tag is column * 10 + row, so a step sideways is 10 and a step up or down is 1; 0 means there
// is no cell that way. From 34, right is 44 and up is 35; with 8 rows, 18 has nothing above it.
int RescueMe::neighbourCell(int tag, PlayMove direction) const {
  const int row = tag % 10;
  switch (direction) {
    case PlayMove::Right: return tag <= rules.maxTag() - 10 ? tag + 10 : 0;
    // The second column starts at 21, so a tag up to 20 has no column to its left.
    case PlayMove::Left: return tag > 20 ? tag - 10 : 0;
    case PlayMove::Up: return row < Manager::numberOfRows ? tag + 1 : 0;
    case PlayMove::Down: return row >= 2 ? tag - 1 : 0;
    case PlayMove::Press: return 0;
  }
  return 0;
}

// A swap sets isBusy, which stops further moves of the same finger, and swapEnd then clears the
// selection. One touch therefore makes at most one swap.
void RescueMe::onTouchMoved(eng::Touch* touch) {
  if (isGameOver || isBusy || isBoardMoving || selectedTag < 1 || isTouchedAngel) return;
  const int target = dragTarget(touch->getLocation());
  if (target != 0) swapHeldWith(target);
}

// When the rules refuse the swap, the bubble stays selected, so the same drag can still go on to
// another neighbour.
void RescueMe::swapHeldWith(int target) {
  hasMoved = true;
  Sprite* held = bubbleAt(selectedTag);
  if (!held) return;
  held->setTexture(Manager::getBubbleFileByIdx(rules.styleAt(selectedTag)));
  if (rules.canSwap(selectedTag, target)) swapWith(target);
}

void RescueMe::onTouchEnded(eng::Touch*) {
  returnOriginImg();
  isTouchedAngel = false;
  // During a swap the tag has to outlive the finger, because swapEnd finds the moved bubble by it
  // and clears it afterwards.
  if (!isBusy) selectedTag = 0;
}

// ---- the swap and its lines ----

void RescueMe::swapWith(int target) {
  isBusy = true;
  Sprite* held = bubbleAt(selectedTag);
  Sprite* other = bubbleAt(target);
  // Both places are read before anything moves, as each bubble travels to where the other stood.
  const Vec2 a = held->getPosition(), b = other->getPosition();
  // Lifts the held bubble above the others while it travels. The style is read before rules.swap
  // changes the cells, and swapEnd restores the plain style as z-order.
  board->reorderChild(held, rules.styleAt(selectedTag) + kMovingZ);
  // From here selectedTag is the cell the held bubble goes to and swappedTag the one it left:
  // dragging 34 to 44 gives 44 and 34. Both sprites were fetched earlier because they share a tag
  // for a moment during the exchange, when a lookup would be ambiguous.
  swappedTag = selectedTag;
  selectedTag = target;
  held->setTag(target);
  other->setTag(swappedTag);
  lastSwap = rules.swap(swappedTag, target);  // decided now, shown when the bubbles have arrived
  // Only the held bubble carries the callback, so swapEnd runs once for each swap.
  held->runAction(act::seq(act::moveTo(0.25f, b), act::callFunc([this] { swapEnd(); })));
  other->runAction(act::moveTo(0.25f, a));
  playEffect("sounds/rescue_me/bubble_moving.mp3");
}

void RescueMe::swapEnd() {
  Sprite* held = bubbleAt(selectedTag);
  if (held) board->reorderChild(held, rules.styleAt(selectedTag));
  // The other bubble's move may have a frame to go when a break stops it: both stand on their
  // new cells from here on.
  for (int tag : {selectedTag, swappedTag})
    if (Sprite* bubble = bubbleAt(tag)) standOnCell(bubble);
  // Without a line nothing breaks or refills, so the move goes straight on to the rise.
  if (!lastSwap.line) {
    moveAllUp();
  } else {
    playEffect(Manager::getBubbleSoundEffectFile());
    searchAngelsNearHere();
    updateScoreAndBreakingEffects();
    // Either wait is longer than the 0.25 s shrinking, so the broken bubbles are gone before the
    // next step. The wait runs on the board because the bubbles' own actions get stopped.
    if (lastSwap.levelWon) {
      setTouchEnabled(false);
      board->runAction(act::seq(act::delay(1.35f), act::callFunc([this] { levelClear(); })));
    } else {
      board->runAction(act::seq(act::delay(0.9f), act::callFunc([this] { refill(); })));
    }
  }
  selectedTag = 0;
}

// The endless breathing has to stop first, or it would keep changing the scale that the shrinking
// works on. The sprite stays on the board with its tag, and refill uses it again.
void RescueMe::shrinkAway(eng::Node* bubble) {
  bubble->removeAllChildren();
  bubble->stopAllActions();
  bubble->runAction(rescueShrinkAway());
}

void RescueMe::searchAngelsNearHere() {
  for (int tag : lastSwap.breakOrder)
    if (Sprite* bubble = bubbleAt(tag)) shrinkAway(bubble);
  // A freed angel's cry takes the place of the bird's, so at most one of them sounds for a move.
  if (!lastSwap.freedAngels.empty()) playEffect("sounds/rescue_me/bird_screaming_angel2.mp3");
  else if (lastSwap.anyBird) playEffect(Manager::getBirdSoundEffectFile());
}

// Styles are read here, before refill gives these cells new ones. The numbers shown are for each
// bubble, while the total comes from the rules' own sum in lastSwap.points.
void RescueMe::updateScoreAndBreakingEffects() {
  for (const auto* list : {&lastSwap.matched, &lastSwap.freedAngels}) {
    for (int tag : *list) {
      Sprite* bubble = bubbleAt(tag);
      if (!bubble) continue;
      const int style = rules.styleAt(tag);
      showScore(worldPositionOf(bubble), Manager::getScoreByBubbleStyle(style));
      breakingBubbleEffect(bubble, style, false);
    }
  }
  updateTotalScore(lastSwap.points);
}

void RescueMe::updateTotalScore(int points) {
  Manager::playingScore = RescueMeRules::scoreAfter(Manager::playingScore, points);
  scoreLabel->setString(rescueText("%d", Manager::playingScore));
  // The larger limit is tested first, since eight digits pass the second test too. Seven digits
  // narrow the label to 0.9, eight or more to 0.8.
  if (Manager::playingScore >= 10000000) scoreLabel->setScaleX(0.8f);
  else if (Manager::playingScore >= 1000000) scoreLabel->setScaleX(0.9f);
}

// ---- refill ----

void RescueMe::refill() {
  // Refilling dresses the existing sprites anew instead of creating any, so each cell keeps its
  // sprite and tag. A bubble taken back is stripped and scaled to 0 until its cell is placed
  // again.
  RescueMeRules::Events events;
  events.placed = [this](int tag, int style) {
    Sprite* cell = bubbleAt(tag);
    board->reorderChild(cell, style);
    cell->setTexture(Manager::getBubbleFileByStyle(style));
    cell->setScale(0.15f);
    if (style == Manager::AngelBird) angelStarEffect(cell);
  };
  events.takenBack = [this](int tag) {
    Sprite* cell = bubbleAt(tag);
    cell->removeAllChildren();
    cell->setScale(0);
  };
  const std::vector<int> cells = rules.refill(events);
  if (cells.empty()) {  // nothing broke after all: the move still ends with the rise
    moveAllUp();
    return;
  }
  for (int tag : cells) {
    Sprite* cell = bubbleAt(tag);
    standOnCell(cell);  // a new bubble grows on its cell, wherever the broken one stood
    cell->runAction(act::seq(act::together(act::fadeIn(0.35f), act::scaleTo(0.35f, 1.0f)),
                             act::callFuncN([this](eng::Node* n) { regrown(n); })));
  }
}

// Runs for each new bubble, but the rise belongs to the move as a whole, so it is asked for only
// while the move is still open. Breathing restarts here because shrinkAway ended it.
void RescueMe::regrown(eng::Node* bubble) {
  if (isBusy) moveAllUp();
  breathe(bubble);
}
