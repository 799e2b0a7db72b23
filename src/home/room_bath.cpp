// The bathroom: its pictures, the shower while the head is held, the dance, and the dirt spots.
#include "home/room_bath.h"

#include <cstdlib>

#include "app/game_manager.h"
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "face/tibos_controler.h"
#include "home/tray_and_shower.h"
#include "records/record_keeping.h"

namespace act = eng::act;
using eng::Sprite;

namespace {
constexpr const char* kDance = "bath dance";
}

void RoomBath::addDirtSpots() {
  const float fw = pet_.faceSize.width, fh = pet_.faceSize.height;
  // The count gives the tags through n - 21: 20 becomes -1 and 1 becomes -20. getDirty() finds the
  // spots by these tags, so both loops must cover the same range.
  for (int n = 20; n >= 1; --n) {
    const char* file = lrand48() % 2 == 0 ? "bathroom/dirt1.png" : "bathroom/dirt2.png";
    auto* spot = Sprite::create(file);
    // Drawn into variables first, because C++ does not fix the order in which function arguments
    // are evaluated.
    const float u1 = randomUnit(), u2 = randomUnit();
    // Keeps the spots off the rim of the face: from 20 to 80 percent of its width and 20 to 95
    // percent of its height. On a face 200 wide, x runs from 40 to 160.
    spot->setPosition(0.2f * fw + u1 * 0.6f * fw, 0.2f * fh + u2 * 0.75f * fh);
    spot->setScale(0.2f + randomUnit() * 1.25f);
    spot->setRotation(randomUnit() * 360);
    spot->setOpacity(0);
    // As children of the face the spots move, turn and scale with it.
    pet_.face->addChild(spot, 2, n - 21);
  }
}

void RoomBath::build(const RoomStage& stage, Sprite* sofa) {
  stage_ = stage;
  sofa_ = sofa;
  isShowering = false;
  isDirty = dirtyAsked = false;
  bathDanceCount = 0;
  eng::Node* room = stage.layer;
  bathY = 0.25f * stage.screenSize.height;
  bathtubBack = Sprite::create("bathroom/bon_tam_back.png");
  bathtubBack->setPosition(stage.screenCenter.x, bathY);
  bathtubBack->setOpacity(0);
  room->addChild(bathtubBack, 2, 2);

  shower = Sprite::create("bathroom/shower2.png");
  // On a screen 320 by 480 with a head 100 wide, this is (275, 240). finishBathing() sends the
  // head back here.
  showerHome = {stage.screenSize.width - 0.45f * shower->getContentSize().width, 0.5f * stage.screenSize.height};
  shower->setPosition(showerHome);
  shower->setOpacity(0);
  room->addChild(shower, 14, 14);

  bathtubFront = Sprite::create("bathroom/bon_tam_front.png");
  bathtubFront->setPosition(bathtubBack->getPosition());
  bathtubFront->setOpacity(0);
  // The front half is drawn over the shower head at 14 and the back half at 2.
  room->addChild(bathtubFront, 15, 15);
}

void RoomBath::show() {
  // Other panels close before the bathtub fades in, so that two do not show together.
  room_.closeOthersFor(RoomPanel::Bathroom);
  sofa_->runAction(act::fadeOut(0.25f));
  bathtubBack->runAction(act::fadeIn(0.25f));
  bathtubFront->runAction(act::fadeIn(0.25f));
  shower->runAction(act::fadeIn(0.25f));
  // Brings the face back to its standing place, in case something had moved it.
  pet_.face->runAction(act::moveTo(0.15f, stage_.petFoot));
}

void RoomBath::hide() {
  sofa_->runAction(act::fadeIn(0.25f));
  bathtubBack->runAction(act::fadeOut(0.25f));
  bathtubFront->runAction(act::fadeOut(0.25f));
  shower->runAction(act::fadeOut(0.25f));
}

void RoomBath::toggle() {
  roomSound::effect("sounds/touches/menu-selection-2.mp3");
  // Goes by the present opacity rather than a flag, so a tap in the middle of a fade turns it
  // round: at 120 the bathroom counts as showing and is hidden.
  if (bathtubBack->getOpacity() > 9) hide();
  else show();
}

bool RoomBath::shown() const { return shower->getOpacity() >= 201; }

bool RoomBath::grabShower(eng::Touch* touch) {
  // An invisible head still has its place on the screen, so without the opacity test a touch there
  // would start the water.
  if (!(shower->getOpacity() > 10 && GameManager::isTouchedMe(shower, touch))) return false;
  isShowering = true;
  bathing();
  // Clears a dance still pending from an earlier grab; the new one starts after 0.25 s.
  stage_.layer->unschedule(kDance);
  stage_.layer->schedule([this](float) { dance(); }, 0.25f, kDance);
  return true;
}

void RoomBath::wash(eng::Touch* touch) {
  // One successful report is enough to make the pet clean; later moves do not make it dirty again.
  if (TrayAndShower::showerMoving(pet_.face, shower, touch)) isDirty = false;
}

void RoomBath::letGo() {
  isShowering = false;
  finishBathing();
  // Picked up by the regular check in PetTimers, which lets the pet say it is comfortable. A pet
  // that was not dirty to begin with also counts as bathed.
  if (!isDirty) GameManager::haveABath = true;
}

void RoomBath::bathing() {
  if (GameManager::backgroundMusicOn) eng::audio().playBackgroundMusic("sounds/shower_01.mp3", true);
  TrayAndShower::showering(shower, stage_.fontScale);
  records::noteShower();
}

void RoomBath::finishBathing() {
  if (GameManager::backgroundMusicOn) eng::audio().stopBackgroundMusic();
  // Stops the dance before the pet is put to rest, or a pending wiggle would move the face again
  // afterwards.
  stage_.layer->unschedule(kDance);
  room_.petToRest();
  // Drops what was attached to the head during the shower, before the head glides home.
  shower->removeAllChildren();
  shower->runAction(act::moveTo(0.5f, showerHome));
}

void RoomBath::dance() {
  ++bathDanceCount;
  // Each dance arms the next one itself with a new delay, so the timer that called it has to go
  // first.
  stage_.layer->unschedule(kDance);
  if (bathDanceCount == 1) idle_.stopSmiling();
  TibosControler::tibosCaressing(pet_.face, pet_.leftEar, pet_.rightEar, pet_.mouth, pet_.faceSize, stage_.fontScale);
  // Dances one to seven each arm another after 1.75 s while the head is held. The eighth arms
  // none, sets the count back to 0 and lets the pet rest after 1.1 s.
  if (bathDanceCount > 7) {
    bathDanceCount = 0;
    stage_.layer->runAction(act::seq(act::delay(1.1f), act::callFunc([this] { room_.petToRest(); })));
  } else if (isShowering) {
    stage_.layer->schedule([this](float) { dance(); }, 1.75f, kDance);
  }
}

void RoomBath::getDirty() {
  isDirty = true;
  // New dirt may be asked about again, even if the pet had already asked about the last.
  dirtyAsked = false;
  // Walks the tags given in addDirtSpots() and skips any spot that is no longer on the face.
  for (int tag = -1; tag >= -20; --tag)
    if (auto* spot = pet_.face->getChildByTag(tag)) spot->runAction(act::fadeIn(0.5f));
}
