// The bathroom: the bathtub halves around Tibos and the shower head, the water, the happy
// dance while being washed, and the end of a bath.
#include "app/game_manager.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "face/tibos_controler.h"
#include "home/home.h"
#include "home/tray_and_shower.h"
#include "records/record_keeping.h"

namespace act = eng::act;
using eng::Sprite;

// Builds the bathroom fully transparent so that showBathroom only has to fade it in. The z orders
// put the shower head (14) in front of the back half of the tub (2) and behind the front half
// (15).
void Home::createBathroom() {
  bathY = 0.25f * screenSize.height;
  bathtubBack = Sprite::create("bathroom/bon_tam_back.png");
  bathtubBack->setPosition(screenCenter.x, bathY);
  bathtubBack->setOpacity(0);
  addChild(bathtubBack, 2, 2);

  shower = Sprite::create("bathroom/shower2.png");
  showerHome = {screenSize.width - 0.45f * shower->getContentSize().width, 0.5f * screenSize.height};
  shower->setPosition(showerHome);
  shower->setOpacity(0);
  addChild(shower, 14, 14);

  bathtubFront = Sprite::create("bathroom/bon_tam_front.png");
  bathtubFront->setPosition(bathtubBack->getPosition());
  bathtubFront->setOpacity(0);
  addChild(bathtubFront, 15, 15);
}

void Home::showBathroom() {
  hideAllOthers(Bathroom);
  sofa->runAction(act::fadeOut(0.25f));
  bathtubBack->runAction(act::fadeIn(0.25f));
  bathtubFront->runAction(act::fadeIn(0.25f));
  shower->runAction(act::fadeIn(0.25f));
  face->runAction(act::moveTo(0.15f, {screenCenter.x, faceY}));
}

void Home::hideBathroom() {
  sofa->runAction(act::fadeIn(0.25f));
  bathtubBack->runAction(act::fadeOut(0.25f));
  bathtubFront->runAction(act::fadeOut(0.25f));
  shower->runAction(act::fadeOut(0.25f));
}

void Home::onShowerButton() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  // There is no separate flag: the back half's opacity tells whether the bathroom is up, so one
  // halfway through a fade, say at 100, counts as shown.
  if (bathtubBack->getOpacity() > 9) hideBathroom();
  else showBathroom();
}

void Home::bathing() {
  if (GameManager::backgroundMusicOn) eng::audio().playBackgroundMusic("sounds/shower_01.mp3", true);
  TrayAndShower::showering(shower, fontScale);
  records::noteShower();
}

// The dance timer is stopped before the face is calmed, so no further dance step can start over
// the resting pose. Everything hung on the shower head goes, and the head glides back to where
// createBathroom put it.
void Home::finishBathing() {
  if (GameManager::backgroundMusicOn) eng::audio().stopBackgroundMusic();
  unschedule(&Home::bathDanceTimer);
  returnNormalEmotion();
  shower->removeAllChildren();
  shower->runAction(act::moveTo(0.5f, showerHome));
}

// Each call is a single dance step: it takes itself off the schedule and goes back on for 1.75 s
// later only while isShowering holds. The eighth step resets the count and does not reschedule, so
// a full dance runs 7 x 1.75 = 12.25 s from first step to last.
void Home::bathDanceTimer(float) {
  ++bathDanceCount;
  unschedule(&Home::bathDanceTimer);
  if (bathDanceCount == 1) unschedule(&Home::smileTimer);
  TibosControler::tibosCaressing(face, leftEar, rightEar, mouth, faceSize, fontScale);
  if (bathDanceCount > 7) {
    bathDanceCount = 0;
    // The delay lets the last caressing movement play before returnNormalEmotion stops the face's
    // actions.
    runAction(act::seq(act::delay(1.1f), act::callFunc([this] { returnNormalEmotion(); })));
  } else if (isShowering) {
    schedule(&Home::bathDanceTimer, 1.75f);
  }
}
