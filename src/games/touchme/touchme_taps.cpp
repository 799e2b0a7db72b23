// Taps in TouchMe: the rules say what the finger met; the scene shows it (a Tibos pops and
// shrinks away under its "100", the furniture blinks) and keeps the money label.
#include <cstdio>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "games/touchme/touchme.h"
#include "games/touchme/touchme_manager.h"

using eng::Sprite;
namespace act = eng::act;

namespace {
constexpr float kMillion = 1000000;
}  // namespace

bool TouchMe::onTouchBegan(eng::Touch* touch) {
  if (isGameOver || !touchEnabled) return true;
  const eng::Vec2 at = touch->getLocation();
  const TouchMeRules::Tap tap = rules.tap(at.x, at.y);
  for (const TouchMeRules::Hit& hit : tap.hits) showHit(hit);
  if (tap.lost) gameOver();
  return true;
}

void TouchMe::showHit(const TouchMeRules::Hit& hit) {
  if (hit.is == TouchMeRules::Kind::Popup) return;  // it takes the tap, and nothing happens
  Sprite* object = objectSprite(hit.object);
  object->stopAllActions();  // it stops wobbling
  if (hit.is == TouchMeRules::Kind::Furniture) {
    object->runAction(blink());
    return;
  }
  const TouchMeRules::Ref popupRef{hit.object.panel, hit.popup};
  const TouchMeRules::Object& p = rules.at(popupRef);
  auto* popup = Sprite::create("games/touch_me/100.png");
  popup->setOpacity(0);
  popup->setPosition(p.x, p.y);
  panel(hit.object.panel)->addChild(popup, 1, -TouchMeManager::Tibos_Tag);
  objectSprites[size_t(hit.object.panel)].push_back(popup);
  popup->runAction(act::seq(act::fadeIn(0.15f), act::delay(0.5f), act::fadeOut(0.45f)));

  object->setOpacity(254);  // a tapped face is drawn a hair short of full, as it always was
  object->runAction(act::seq(act::scaleTo(0.075f, 1.35f), act::delay(0.05f), act::scaleTo(0.15f, 0)));
  showMoney();
  playEffect(TouchMeManager::getPunchPainFileName());
}

void TouchMe::showMoney() {
  char text[64];
  if (rules.money < kMillion) std::snprintf(text, sizeof text, "$%.0f", double(rules.money));
  else std::snprintf(text, sizeof text, "$%.2f M", double(rules.money / kMillion));
  moneyLabel->setString(text);
}
