// Taps in TouchMe: what lies under the finger, a Tibos earning $100, the speed steps of a tap
// that does not lose, and the money label.
#include <cmath>
#include <cstdio>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "games/touchme/touchme.h"
#include "games/touchme/touchme_manager.h"
#include "games/touchme/touchme_marks.h"

using eng::Sprite;
namespace act = eng::act;

namespace {

// The speed table of a tap, in scale factors per frame: while the speed is above `above`, a tap
// adds `step` downwards. At -11 and below it stops growing.
struct SpeedStep {
  float above, step;
};
constexpr SpeedStep kSpeedSteps[] = {{-6.0f, 1.1f}, {-8.5f, 0.95f}, {-11.0f, 0.8f}};

constexpr float kMillion = 1000000;

}  // namespace

bool TouchMe::onTouchBegan(eng::Touch* touch) {
  if (isGameOver || !touchEnabled) return true;
  const bool lost = checkTouchedOnGameObjs(scrollPanel1, touch) || checkTouchedOnGameObjs(scrollPanel2, touch) ||
                    checkTouchedOnGameObjs(scrollPanel3, touch);
  if (lost) gameOver();
  else changeScrollingSpeed(true);
  return true;
}

void TouchMe::changeScrollingSpeed(bool faster) {
  if (!faster) return;
  const float k = scaleFactor;
  for (const SpeedStep& s : kSpeedSteps) {
    if (scrollingSpeed > s.above * k) {
      scrollingSpeed -= s.step * k;
      return;
    }
  }
}

bool TouchMe::containsTouchLocation(Sprite* panel, Sprite* object, eng::Touch* touch) const {
  const eng::Vec2 p = panel->convertToWorldSpace(object->getPosition());
  const eng::Vec2 t = touch->getLocation();
  return std::fabs(t.x - p.x) <= float(cellWidth / 2) && std::fabs(t.y - p.y) <= float(cellHeight / 2);
}

bool TouchMe::checkTouchedOnGameObjs(Sprite* panel, eng::Touch* touch) {
  Sprite* touched = nullptr;
  for (const auto& child : panel->getChildren()) {
    auto* object = dynamic_cast<Sprite*>(child.get());
    if (!object || !touchme::isTappable(object)) continue;
    if (containsTouchLocation(panel, object, touch)) {
      touched = object;
      break;
    }
  }
  if (!touched) return false;
  if (touchme::endsTheGame(touched)) {
    touched->stopAllActions();  // it stops wobbling
    touched->runAction(blink());
    return true;
  }
  if (touchme::isTibos(touched)) {
    touched->stopAllActions();
    touchedTibos(panel, touched);
  }
  return false;  // a Tibos, or a money popup: the game goes on
}

void TouchMe::touchedTibos(Sprite* panel, Sprite* object) {
  const int value = touchme::moneyOf(object);

  auto* popup = Sprite::create("games/touch_me/100.png");
  popup->setOpacity(0);
  popup->setPosition(object->getPosition());
  const float w = popup->getContentSize().width, x = popup->getPositionX();
  if (x > screenSize.width - 0.4f * w) popup->setPositionX(screenSize.width - 0.4f * w);
  if (x < 0.8f * w) popup->setPositionX(0.8f * w);
  panel->addChild(popup, 1, -value);
  popup->runAction(act::seq(act::fadeIn(0.15f), act::delay(0.5f), act::fadeOut(0.45f)));

  touchme::markTapped(object);
  object->runAction(act::seq(act::scaleTo(0.075f, 1.35f), act::delay(0.05f), act::scaleTo(0.15f, 0)));

  gotMoney += float(value);
  showMoney();
  playEffect(TouchMeManager::getPunchPainFileName());
}

void TouchMe::showMoney() {
  char text[64];
  if (gotMoney < kMillion) std::snprintf(text, sizeof text, "$%.0f", double(gotMoney));
  else std::snprintf(text, sizeof text, "$%.2f M", double(gotMoney / kMillion));
  moneyLabel->setString(text);
}
