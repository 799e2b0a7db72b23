// Tibos's idle life: winking and smiling, the regular check for something to say (the diary's
// mood, a finished game or bath, the dirt clock), getting dirty, and coming back to rest.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/game_manager.h"
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "face/tibos_controler.h"
#include "home/home.h"
#include "home/room_messages.h"

namespace act = eng::act;

// Works as a one-shot timer that sets itself again with a new wait. On entry winkInterval still
// holds the wait just ended, which is how two quick winks in a row are ruled out: after 0.35 the
// next wait is 2 to 4 seconds.
void Home::winkTimer(float) {
  unschedule(&Home::winkTimer);
  TibosControler::eyeWinking(leftEyelid, rightEyelid);
  const float u = randomUnit();
  // A quick second wink now and then, never two quick ones in a row.
  if (u <= 0.3f && winkInterval > 1.0f) winkInterval = 0.35f;
  else winkInterval = 2 + 2 * randomUnit();
  schedule(&Home::winkTimer, winkInterval);
}

void Home::smileTimer(float) {
  unschedule(&Home::smileTimer);
  TibosControler::mouthSmile(mouth);
  schedule(&Home::smileTimer, 3 + 3 * randomUnit());
}

// Takes its causes in order: a changed mood, a finished game, a bath, then dirt. Each GameManager
// flag is cleared as it is handled, and the return leaves the rest for a later tick.
void Home::calloutCheckTimer(float) {
  if (firstCalloutCheck) {
    firstCalloutCheck = false;
    rearm(&Home::calloutCheckTimer, 1.25f);
  }
  if (GameManager::isChangedEmotionValue) {
    GameManager::isChangedEmotionValue = false;
    if (GameManager::currentEmotionValue <= -1) say(roomMessages::kWorried);
    return;
  }
  // Comes before the checks below so that dirt found on this tick already counts in them.
  chkDirtyToBath();
  if (GameManager::justFinishedPlayingGame) {
    GameManager::justFinishedPlayingGame = false;
    if (isDirty && !GameManager::haveABath && !dirtyAsked) {
      dirtyAsked = true;
      say(roomMessages::kDirty);
    } else {
      isDirty = false;
      if (lrand48() % 2 == 1) say(roomMessages::kThirsty);
      else say(roomMessages::kHungry);
    }
    isShowering = false;
    drinkSettling = false;
    return;
  }
  if (GameManager::haveABath) {
    GameManager::haveABath = false;
    say(roomMessages::kComfortable);
    return;
  }
  // Waits until the callout is free, and dirtyAsked keeps it to one request for each showDirts.
  if (isDirty && !calloutMenu->isEnabled() && !dirtyAsked) {
    dirtyAsked = true;
    say(roomMessages::kDirty);
  }
}

namespace {
// The local time as the number MMDDHHMM (20 December, 15:30 is 12201530).
float dirtClockNow() {
  std::tm local = eng::clock().localTime();
  char digits[16];
  std::strftime(digits, sizeof digits, "%m%d%H%M", &local);
  // The largest value, 12312359, is below 2^24, so a float holds each minute exactly.
  return float(std::atoi(digits));
}
}  // namespace

void Home::chkDirtyToBath() {
  const float now = dirtClockNow();
  const float last = eng::settings().getFloat(GameManager::kLastStartAtKey, 0);
  // The difference is taken between the written numbers: 12201500 to 12201545 gives 45, and
  // 12201550 to 12201600 gives 50. Passing into a new year makes now smaller than last, which
  // counts as well. A last of 0 means no time is stored yet, the case that greets below.
  const bool becameDirty = last > 0 && (now - last >= 45 || now < last);
  if (becameDirty) {
    eng::settings().setFloat(GameManager::kLastStartAtKey, now);
    showDirts();
  } else if (last == 0) {
    eng::settings().setFloat(GameManager::kLastStartAtKey, now);
    say(roomMessages::kGreeting);
  }
}

void Home::showDirts() {
  isDirty = true;
  dirtyAsked = false;
  for (int tag = -1; tag >= -20; --tag)
    if (auto* spot = face->getChildByTag(tag)) spot->runAction(act::fadeIn(0.5f));
}

void Home::restoreNormalStatus() {
  isCrying = isPunching = isLaughing = false;
  for (eng::Node* part : {(eng::Node*)face, (eng::Node*)leftEyelid, (eng::Node*)rightEyelid, (eng::Node*)leftIris,
                          (eng::Node*)rightIris, (eng::Node*)leftEar, (eng::Node*)rightEar})
    part->stopAllActions();
  // Started only after the stop above, which would otherwise cancel these moves too.
  leftIris->runAction(act::moveTo(0.05f, leftIrisHome));
  rightIris->runAction(act::moveTo(0.05f, rightIrisHome));
  for (eng::Node* part : {(eng::Node*)face, (eng::Node*)leftEar, (eng::Node*)rightEar})
    part->runAction(act::together(act::scaleTo(0.05f, 1), act::rotateTo(0.05f, 0)));
}

void Home::returnNormalEmotion() {
  restoreNormalStatus();
  // Below the 1.0 that winkTimer asks for, so this first wink is not followed by a quick one.
  winkInterval = 0.5f;
  rearm(&Home::winkTimer, 0.5f);
  rearm(&Home::smileTimer, 3 + 3 * randomUnit());
}

// Brings back only the irises, more slowly than restoreNormalStatus does, and leaves the emotion
// flags and the smile timer as they are. The next wink comes 3 to 4.5 seconds later.
void Home::longDenReturnInitPos() {
  leftIris->stopAllActions();
  rightIris->stopAllActions();
  leftIris->runAction(act::moveTo(0.25f, leftIrisHome));
  rightIris->runAction(act::moveTo(0.25f, rightIrisHome));
  winkInterval = 3 + 1.5f * randomUnit();
  rearm(&Home::winkTimer, winkInterval);
}
