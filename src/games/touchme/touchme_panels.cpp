// The three panels: filling a panel's 3 x 4 cells with wobbling objects, the per-frame scroll,
// the bottom check and the quarter-second timer that recycles panels and relaxes the speed.
#include <cstdlib>

#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "games/touchme/touchme.h"
#include "games/touchme/touchme_manager.h"
#include "games/touchme/touchme_marks.h"

using eng::Sprite;
namespace act = eng::act;

namespace {

// Part of the screen height that stays empty when a game starts: nothing at or below it.
constexpr float kStartClearHeight = 0.75f;
// An untapped Tibos whose middle comes down to this part of its own height has got away.
constexpr float kBottomLine = 0.4f;

// The endless squash-and-tilt of an object, started after `delay` seconds on every pass.
eng::ActionPtr wobble(float delay) {
  auto squash = act::seq(act::delay(delay), act::scaleTo(0.25f, 1.06f, 0.94f), act::scaleTo(0.25f, 0.95f, 1.05f),
                         act::scaleTo(0.15f, 1.04f, 0.96f), act::scaleTo(0.15f, 0.98f, 1.02f), act::scaleTo(0.05f, 1));
  auto tilt = act::seq(act::delay(delay), act::rotateTo(0.2f, 2), act::rotateTo(0.15f, -2), act::rotateTo(0.1f, 1.5f),
                       act::rotateTo(0.075f, -1), act::rotateTo(0.05f, 0));
  return act::repeatForever(act::together(std::move(squash), std::move(tilt)));
}

}  // namespace

eng::ActionPtr TouchMe::blink() { return act::repeat(act::seq(act::fadeOut(0.15f), act::fadeIn(0.15f)), 4); }

void TouchMe::initGameObjForOneBG(Sprite* panel, int cw, int ch, float margin, bool atStart) {
  panel->removeAllChildren();
  for (int i = 1; i <= TouchMeManager::numberOfRows; ++i) {
    for (int j = 1; j <= TouchMeManager::numberOfColumns; ++j) {
      const long r = lrand48();
      const float u = randomUnit();
      const int x = int(float(cw * j) + margin - float(cw / 2) + float(cw) * (2 * u - 1) * 0.125f);
      const float v = randomUnit();
      const int y = int(float(i * ch - ch / 2) + float(ch) * (2 * v - 1) / 6);
      const int kind = int(r % TouchMeManager::kindCount) + 1;
      if (atStart && panel->convertToWorldSpace({float(x), float(y)}).y <= kStartClearHeight * screenSize.height)
        continue;
      auto* object = Sprite::create(TouchMeManager::getFileNameByIdx(kind));
      object->setPosition(float(x), float(y));
      panel->addChild(object, 1, TouchMeManager::getTagByIdx(kind));
      object->runAction(wobble(randomUnit() / 3));
    }
  }
}

void TouchMe::update(float) {
  for (int n = 1; n <= 3; ++n) panel(n)->setPositionY(panel(n)->getPositionY() + scrollingSpeed);
  for (int n = 1; n <= 3; ++n) {
    if (chkScrollOver(panel(n))) {
      gameOver();
      return;
    }
  }
}

bool TouchMe::chkScrollOver(Sprite* panel) {
  bool gotAway = false;
  for (const auto& child : panel->getChildren()) {
    eng::Node* object = child.get();
    if (!touchme::canGetAway(object)) continue;
    const float worldY = panel->convertToWorldSpace(object->getPosition()).y;
    if (worldY > kBottomLine * object->getContentSize().height) continue;
    object->runAction(blink());
    gotAway = true;
  }
  return gotAway;
}

void TouchMe::scrollTimer(float) {
  for (int n = 1; n <= 3; ++n) {
    Sprite* p = panel(n);
    const float h = p->getContentSize().height;
    if (int(p->getPositionY()) <= -h) {
      p->setPositionY(p->getPositionY() + 3 * h);
      initGameObjForOneBG(p, cellWidth, cellHeight, sideMargin, false);
    }
  }
  if (scrollingSpeed < -4.75f * scaleFactor) scrollingSpeed += scaleFactor;
}
