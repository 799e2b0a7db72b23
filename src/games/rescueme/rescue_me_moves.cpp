// One move: picking a bubble, dragging it onto a neighbouring cell, the swap, the lines it
// makes, the angels freed next to them, the points, and the refill of the emptied cells.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "games/rescueme/RescueMe.h"
#include "games/rescueme/rescue_actions.h"
#include "games/rescueme/rescue_texts.h"

using eng::Sprite;
using eng::Vec2;
using Manager = RescueMeManager;
namespace act = eng::act;

namespace {
constexpr const char* kButtonSound = "sounds/rescue_me/bubble_01_button.mp3";
constexpr int kRefillAttempts = 10;
constexpr int kTriesPerCell = 5;
}  // namespace

// ---- picking and dragging ----

bool RescueMe::onTouchBegan(eng::Touch* touch) {
  if (isGameOver || isBusy || isBoardMoving || selectedTag != 0) return true;
  returnOriginImg();
  touchStart = touch->getLocation();
  if (!checkTouchedOnGameObjs(board, touch)) return true;
  playEffect(kButtonSound);
  hasMoved = false;
  return true;
}

bool RescueMe::isTouchedMe(Sprite* onBoard, eng::Node* bubble, eng::Touch* touch) const {
  const Vec2 p = onBoard->convertToWorldSpace(bubble->getPosition());
  const float h = float(bubbleWidth / 2);
  const Vec2 t = touch->getLocation();
  return p.x - h <= t.x && t.x <= p.x + h && p.y - h <= t.y && t.y <= p.y + h;
}

bool RescueMe::checkTouchedOnGameObjs(Sprite* onBoard, eng::Touch* touch) {
  for (const auto& child : onBoard->getChildren()) {
    auto* bubble = dynamic_cast<Sprite*>(child.get());
    if (!bubble || bubble->getScaleX() < 0.25f || !isTouchedMe(onBoard, bubble, touch)) continue;
    bubble->setTexture(Manager::getBubbleTappedFileByStyle(styleOf(bubble)));
    selectedTag = bubble->getTag();
    isTouchedAngel = styleOf(bubble) == Manager::AngelBird;
    return true;
  }
  return false;
}

void RescueMe::returnOriginImg() {
  if (selectedTag == 0 || hasMoved) return;
  if (Sprite* held = bubbleAt(selectedTag)) held->setTexture(Manager::getBubbleFileByStyle(styleOf(held)));
}

int RescueMe::dragTarget(Vec2 location) const {
  const float dx = location.x - touchStart.x, dy = location.y - touchStart.y;
  const float half = float(bubbleWidth / 2), third = float(bubbleWidth / 3);
  const int row = selectedTag % 10;
  if (dx >= half && std::fabs(dy) <= third) return selectedTag <= maxTag - 10 ? selectedTag + 10 : 0;
  if (dx <= -half && std::fabs(dy) <= third) return selectedTag > 20 ? selectedTag - 10 : 0;
  if (dy >= half && std::fabs(dx) <= third) return row < Manager::numberOfRows ? selectedTag + 1 : 0;
  if (dy <= -half && std::fabs(dx) <= third) return row >= 2 ? selectedTag - 1 : 0;
  return 0;
}

void RescueMe::onTouchMoved(eng::Touch* touch) {
  if (isGameOver || isBusy || isBoardMoving || selectedTag < 1 || isTouchedAngel) return;
  const int target = dragTarget(touch->getLocation());
  if (target == 0) return;
  hasMoved = true;
  Sprite* held = bubbleAt(selectedTag);
  if (!held) return;
  held->setTexture(Manager::getBubbleFileByIdx(styleOf(held)));
  Sprite* other = target >= minTag && target <= maxTag ? bubbleAt(target) : nullptr;
  if (other && styleOf(other) != Manager::AngelBird && isAlive(other)) swapWith(target);
}

void RescueMe::onTouchEnded(eng::Touch*) {
  returnOriginImg();
  isTouchedAngel = false;
  if (!isBusy) selectedTag = 0;
}

// ---- the swap and its lines ----

void RescueMe::swapWith(int target) {
  isBusy = true;
  Sprite* held = bubbleAt(selectedTag);
  Sprite* other = bubbleAt(target);
  const Vec2 a = held->getPosition(), b = other->getPosition();
  board->reorderChild(held, styleOf(held) + 100);
  swappedTag = selectedTag;
  selectedTag = target;
  held->setTag(target);
  other->setTag(swappedTag);
  held->runAction(act::seq(act::moveTo(0.25f, b), act::callFunc([this] { swapEnd(); })));
  other->runAction(act::moveTo(0.25f, a));
  playEffect("sounds/rescue_me/bubble_moving.mp3");
}

void RescueMe::addMatched(Sprite* bubble) {
  // A bubble in two lines (or in the lines of both swapped bubbles) breaks and scores once.
  if (std::find(matchedBubbles.begin(), matchedBubbles.end(), bubble) == matchedBubbles.end())
    matchedBubbles.push_back(bubble);
}

void RescueMe::swapEnd() {
  Sprite* held = bubbleAt(selectedTag);
  if (held) board->reorderChild(held, styleOf(held) - 100);
  for (int tag : {selectedTag, swappedTag}) {
    Sprite* bubble = bubbleAt(tag);
    // The other bubble's move may have a frame to go when a break stops it: both stand on
    // their new cells from here on.
    if (bubble) standOnCell(bubble);
    int col = 0, row = 0;
    tagCell(tag, &col, &row);
    if (bubble && getSameBubbles(board, styleOf(bubble), row, col, false, false)) {
      bubble->removeAllChildren();
      addMatched(bubble);
    }
  }
  if (matchedBubbles.size() < 3) {
    // No line: nothing breaks, and nothing is left over for a later move to break.
    matchedBubbles.clear();
    moveAllUp();
  } else {
    playEffect(Manager::getBubbleSoundEffectFile());
    searchAngelsNearHere();
    const int freed = int(nearAngels.size());
    updateScoreAndBreakingEffects();
    if (freed + rescuedAngels >= maxAngels) {
      setTouchEnabled(false);
      board->runAction(act::seq(act::delay(1.35f), act::callFunc([this] { levelClear(); })));
      matchedBubbles.clear();
      nearAngels.clear();
    } else {
      board->runAction(act::seq(act::delay(0.9f), act::callFunc([this] { refill(); })));
    }
  }
  selectedTag = 0;
}

void RescueMe::shrinkAway(eng::Node* bubble) {
  bubble->removeAllChildren();
  bubble->stopAllActions();
  bubble->runAction(rescueShrinkAway());
}

void RescueMe::searchAngelsNearHere() {
  nearAngels.clear();
  bool anyBird = false;
  for (Sprite* bubble : matchedBubbles) {
    const int t = bubble->getTag();
    anyBird = anyBird || Manager::isBirdStyle(styleOf(bubble));
    std::vector<int> around;
    if (t <= maxTag - 10) around.push_back(t + 10);
    if (t >= 21) around.push_back(t - 10);
    if (t % 10 < Manager::numberOfRows) around.push_back(t + 1);
    if (t % 10 >= 2) around.push_back(t - 1);
    for (int n : around) {
      Sprite* angel = bubbleAt(n);
      if (!angel || styleOf(angel) != Manager::AngelBird) continue;
      if (std::find(nearAngels.begin(), nearAngels.end(), angel) != nearAngels.end()) continue;
      nearAngels.push_back(angel);
      shrinkAway(angel);
    }
    shrinkAway(bubble);
  }
  if (!nearAngels.empty()) playEffect("sounds/rescue_me/bird_screaming_angel2.mp3");
  else if (anyBird) playEffect(Manager::getBirdSoundEffectFile());
}

void RescueMe::updateScoreAndBreakingEffects() {
  int total = 0;
  for (const auto* list : {&matchedBubbles, &nearAngels}) {
    for (Sprite* bubble : *list) {
      const int points = Manager::getScoreByBubbleStyle(styleOf(bubble));
      showScore(worldPositionOf(bubble), points);
      breakingBubbleEffect(bubble, false);
      total += points;
    }
  }
  updateTotalScore(total);
}

void RescueMe::updateTotalScore(int points) {
  Manager::playingScore += points;
  scoreLabel->setString(rescueText("%d", Manager::playingScore));
  if (Manager::playingScore >= 10000000) scoreLabel->setScaleX(0.8f);
  else if (Manager::playingScore >= 1000000) scoreLabel->setScaleX(0.9f);
}

// ---- refill ----

void RescueMe::refill() {
  std::vector<Sprite*> cells = matchedBubbles;
  cells.insert(cells.end(), nearAngels.begin(), nearAngels.end());
  matchedBubbles.clear();
  nearAngels.clear();
  if (cells.empty()) {  // nothing broke after all: the move still ends with the rise
    moveAllUp();
    return;
  }
  for (int attempt = 1; attempt <= kRefillAttempts; ++attempt)
    if (refillAttempt(cells, &attempt)) break;
  for (Sprite* cell : cells) {
    standOnCell(cell);  // a new bubble grows on its cell, wherever the broken one stood
    cell->runAction(act::seq(act::together(act::fadeIn(0.35f), act::scaleTo(0.35f, 1.0f)),
                             act::callFuncN([this](eng::Node* n) { regrown(n); })));
  }
}

bool RescueMe::refillAttempt(std::vector<Sprite*>& cells, int* attempt) {
  const size_t angelPick = size_t(lrand48() % long(cells.size()));
  const bool lastAttempt = *attempt >= kRefillAttempts;
  for (size_t k = 0; k < cells.size(); ++k) {
    Sprite* cell = cells[k];
    if (k == angelPick && placedAngels < maxAngels) {
      board->reorderChild(cell, Manager::AngelBird);
      cell->setTexture(Manager::getBubbleFileByStyle(Manager::AngelBird));
      cell->setScale(0.15f);
      ++placedAngels;
      angelStarEffect(cell);
      continue;
    }
    int col = 0, row = 0;
    tagCell(cell->getTag(), &col, &row);
    bool accepted = false;
    for (int tryCount = 0; tryCount < kTriesPerCell - 1 && !accepted; ++tryCount) {
      const BubbleStyles style = pickStyleByTry(tryCount);
      accepted = !getSameBubbles(board, style, row, col, false, true);
      if (accepted || (lastAttempt && tryCount == kTriesPerCell - 2)) {
        // On the last attempt a cell that every style would line up keeps the last style tried.
        board->reorderChild(cell, style);
        cell->setTexture(Manager::getBubbleFileByStyle(style));
        cell->setScale(0.15f);
      }
    }
    if (!accepted && !lastAttempt) {
      for (Sprite* c : cells) {
        c->removeAllChildren();
        if (styleOf(c) == Manager::AngelBird && c->getScaleX() > 0.14f) --placedAngels;
        c->setScale(0);
      }
      return false;
    }
  }
  return true;
}

void RescueMe::regrown(eng::Node* bubble) {
  if (isBusy) moveAllUp();
  breathe(bubble);
}
