// What the finger does in the room: the eyes follow it; a quick tap on the face is a punch,
// a stroke is a caress, a touch on an ear tickles; the trays and the shower are dragged.
#include "app/game_manager.h"
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/touch.h"
#include "face/tibos_controler.h"
#include "home/home.h"
#include "home/tray_and_shower.h"
#include "records/record_keeping.h"

namespace act = eng::act;

namespace {
constexpr float kTapLimit = 0.075f;  // seconds; shorter touches are taps

using ItemTags = std::array<int, 5>;

ItemTags tagsOf(const TrayAndShower::TrayItems& items) {
  ItemTags tags{};
  for (size_t k = 0; k < items.size(); ++k) tags[k] = items[k]->getTag();
  return tags;
}

// Drags an item of a tray, and counts the item that reached the mouth on the way (its tag went
// from its place, 1 to 5, to -1); true when the touch is on an item.
bool dragItem(eng::Sprite* face, eng::Sprite* mouth, eng::Sprite* tray, const TrayAndShower::TrayItems& items,
              eng::Touch* touch, float rowY, bool drink) {
  const ItemTags before = tagsOf(items);
  const bool onItem = TrayAndShower::foodChkForMoving(face, mouth, tray, items, touch, rowY, drink);
  for (size_t k = 0; k < items.size(); ++k)
    if (before[k] >= 1 && items[k]->getTag() < 1 && items[k]->getTexture())
      records::noteItemGiven(items[k]->getTexture()->path(), drink);
  return onItem;
}
}  // namespace

bool Home::reactionRuns() const { return isPunching || isCrying || isLaughing || drinkSettling; }

bool Home::onTouchBegan(eng::Touch* touch) {
  if (touchInProgress) return false;  // a second finger is ignored
  touchInProgress = true;
  timers.stopWinking();
  punchedThisTouch = caressedThisTouch = false;
  eng::clock().timeOfDay(&touchStartTime);
  if (gameMenu->isEnabled() || drinkSettling) return true;

  touchStartPos = touch->getLocation();
  TibosControler::longDenMoving(face, leftIris, rightIris, touchStartPos, leftIrisHome, rightIrisHome, irisWidth);
  foodPicked = TrayAndShower::foodSelect(foodTray, foodItems, touch);
  if (!foodPicked) drinkPicked = TrayAndShower::foodSelect(drinkTray, drinkItems, touch);
  if (foodPicked || drinkPicked) {
    TibosControler::mouthOpenEating(mouth);
    timers.stopWinking();
    timers.stopSmiling();
  } else {
    bath.grabShower(touch);
  }
  return true;
}

void Home::onTouchMoved(eng::Touch* touch) {
  if (gameMenu->isEnabled() || reactionRuns()) return;
  TibosControler::longDenMoving(face, leftIris, rightIris, touch->getLocation(), leftIrisHome, rightIrisHome,
                                irisWidth);
  if (dragItem(face, mouth, foodTray, foodItems, touch, foodRowY, false)) return;
  if (dragItem(face, mouth, drinkTray, drinkItems, touch, drinkRowY, true)) return;
  if (bath.isShowering) {
    bath.wash(touch);
    return;
  }
  if (foodPicked || drinkPicked || GameManager::isEatingOrDrinking) return;
  if (GameManager::isTouchedTibosChild(face, leftEar, touch) ||
      GameManager::isTouchedTibosChild(face, rightEar, touch)) {
    tibosLaugh();
  } else if (GameManager::isTouchedTibos(face, touch, faceSize) &&
             GameManager::calculateDeltaTime(&touchStartTime) >= kTapLimit && !caressedThisTouch) {
    caressedThisTouch = true;
    tibosCaressing();
  }
}

void Home::onTouchEnded(eng::Touch* touch) {
  touchInProgress = false;
  if (gameMenu->isEnabled()) return;
  if (!reactionRuns()) {
    const bool tap = GameManager::calculateDeltaTime(&touchStartTime) < kTapLimit;
    if (tap && !foodPicked && !drinkPicked && !GameManager::isEatingOrDrinking) {
      if (GameManager::isTouchedTibosChild(face, leftEar, touch) ||
          GameManager::isTouchedTibosChild(face, rightEar, touch)) {
        tibosLaugh();
      } else if (!punchedThisTouch && !caressedThisTouch && GameManager::isTouchedTibos(face, touch, faceSize)) {
        punchedThisTouch = true;
        puchPainAnimation(touchStartPos);
      }
    }
    if (!punchedThisTouch) longDenReturnInitPos();
  }

  if (foodPicked) {
    returnNormalEmotion();
    foodPicked = false;
    TrayAndShower::foodReturn(foodItems, foodTray->getContentSize().width, foodRowY, false);
    foodTray->runAction(act::seq(act::delay(1.25f), act::callFunc([this] { chkFoodTray(); })));
  } else if (drinkPicked) {
    returnNormalEmotion();
    drinkPicked = false;
    drinkSettling = true;
    TrayAndShower::foodReturn(drinkItems, drinkTray->getContentSize().width, drinkRowY, true);
    drinkTray->runAction(act::seq(act::delay(1.85f), act::callFunc([this] { chkDrinkingTray(); })));
  }
  if (GameManager::isEatingOrDrinking)
    runAction(act::seq(act::delay(1.75f), act::callFunc([this] { eatingFinished(); })));
  if (bath.isShowering) bath.letGo();
}

void Home::puchPainAnimation(eng::Vec2 p) {
  isPunching = true;
  playEffect(GameManager::getPunchPainEffectFile());
  timers.stopWinking();
  timers.stopSmiling();
  TibosControler::puchPainEyesAnimation(leftEyelid, rightEyelid);
  mouth->stopAllActions();
  mouth->runAction(act::seq(act::animate(TibosControler::getPuchPainMouthAnimation(punchCount)),
                            act::callFunc([this] { puchPainFinished(); })));
  TibosControler::puchPainFaceAnimation(face, leftEar, rightEar, face->getPosition(), p, screenSize, faceSize, faceY);
  TibosControler::puchPainLongDenAnimation(leftIris, rightIris, irisWidth, leftIrisHome, rightIrisHome);
  TibosControler::puchPainEffects(face, faceSize, fontScale);
  timers.winkIn(2 + 2 * randomUnit());
  timers.smileIn(2.75f);

  const int n = punchCount + 1;
  if (n > 3) {
    punchCount = 0;
    runAction(act::seq(act::delay(1.0f), act::callFunc([this] { tibosCrying(); })));
  } else {
    punchCount = n;
    if (n == 2) runAction(act::seq(act::delay(1.0f), act::callFunc([this] { tibosSayNo(); })));
  }
}

void Home::puchPainFinished() {
  isCrying = isPunching = isLaughing = false;
  for (eng::Sprite* ear : {leftEar, rightEar}) {
    ear->stopAllActions();
    ear->runAction(act::together(act::scaleTo(0.05f, 1), act::rotateTo(0.05f, 0)));
  }
}

void Home::tibosLaugh() {
  isLaughing = true;
  records::noteTickle();
  timers.stopWinking();
  timers.stopSmiling();
  for (eng::Sprite* part : {face, leftEyelid, rightEyelid, mouth, leftEar, rightEar}) part->stopAllActions();
  TibosControler::tibosLaugh(face, leftEar, rightEar);
  TibosControler::tibosEyesLaugh(leftEyelid, rightEyelid);
  mouth->runAction(act::seq(
      act::animate(TibosControler::getTibosMouthStartLaugh()), act::animate(TibosControler::getTibosMouthLaugh()),
      act::animate(TibosControler::getTibosMouthFinishLaugh()), act::callFunc([this] { returnNormalEmotion(); })));
}

void Home::tibosCaressing() {
  timers.stopSmiling();
  TibosControler::tibosCaressing(face, leftEar, rightEar, mouth, faceSize, fontScale);
  runAction(act::seq(act::delay(1.1f), act::callFunc([this] { returnNormalEmotion(); })));
}

void Home::tibosCrying() {
  timers.stopWinking();
  timers.stopSmiling();
  isCrying = true;
  playEffect("sounds/child_crying_01.mp3");
  for (eng::Sprite* part : {leftEyelid, rightEyelid, mouth}) part->stopAllActions();
  TibosControler::tibosCrying(face, leftEar, rightEar);
  TibosControler::tibosEyesStartCrying(leftEyelid, rightEyelid, leftIris, rightIris, leftIrisHome, rightIrisHome,
                                       fontScale);
  mouth->runAction(act::seq(
      act::animate(TibosControler::getTibosMouthStartCrying()), act::animate(TibosControler::getTibosMouthCrying1()),
      act::animate(TibosControler::getTibosMouthCrying2()), act::animate(TibosControler::getTibosMouthCrying3()),
      act::animate(TibosControler::getTibosMouthCrying4()), act::animate(TibosControler::getTibosMouthFinishCrying()),
      act::callFunc([this] { returnNormalEmotion(); })));
}

void Home::tibosSayNo() {
  playEffect("sounds/says_no_no.mp3");
  tibosSpeaking(2);
}

void Home::tibosSpeaking(int times) {
  timers.stopSmiling();
  mouth->stopAllActions();
  mouth->runAction(act::seq(act::animate(TibosControler::getTibosMouthStartSpeaking()),
                            act::animate(TibosControler::getTibosMouthSpeaking(times)),
                            act::animate(TibosControler::getTibosMouthFinishSpeaking()),
                            act::callFunc([this] { returnNormalEmotion(); })));
}
