// The three panels on screen: the pictures of the objects the rules place (each wobbling), the
// per-frame scroll with its bottom check and the quarter-second timer, all as the rules decide.
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "games/touchme/touchme.h"
#include "games/touchme/touchme_manager.h"

using eng::Sprite;
namespace act = eng::act;

namespace {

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

TouchMeRules::Events TouchMe::panelEvents() {
  return {.emptied = [this](int n) { emptyPanel(n); }, .placed = [this](TouchMeRules::Ref o) { showObject(o); }};
}

void TouchMe::emptyPanel(int n) {
  panel(n)->removeAllChildren();
  objectSprites[size_t(n)].clear();
}

void TouchMe::showObject(TouchMeRules::Ref ref) {
  const TouchMeRules::Object& o = rules.at(ref);
  auto* object = Sprite::create(TouchMeManager::getFileNameByIdx(o.kind));
  object->setPosition(o.x, o.y);
  panel(ref.panel)->addChild(object, 1, TouchMeManager::getTagByIdx(o.kind));
  objectSprites[size_t(ref.panel)].push_back(object);
  object->runAction(wobble(randomUnit() / 3));
}

Sprite* TouchMe::objectSprite(TouchMeRules::Ref ref) const { return objectSprites[size_t(ref.panel)][ref.index]; }

void TouchMe::placePanels() {
  for (int n = 0; n < TouchMeRules::kPanels; ++n) panel(n)->setPositionY(rules.panelY(n));
}

void TouchMe::update(float) {
  const std::vector<TouchMeRules::Ref> gotAway = rules.frame();
  placePanels();
  if (gotAway.empty()) return;
  for (TouchMeRules::Ref ref : gotAway) objectSprite(ref)->runAction(blink());
  gameOver();
}

void TouchMe::scrollTimer(float) {
  rules.quarter(panelEvents());
  placePanels();
}
