// Tibos's reactions to the finger: reading a touch as a tap or a stroke, and the punch, the
// laugh, the caress, the crying and the "no no" they lead to.
#include "home/pet_reactions.h"

#include "app/game_manager.h"
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "face/tibos_controler.h"
#include "records/record_keeping.h"

namespace act = eng::act;

namespace {
// Splits touches in two: a face touch lifted after 0.05 s can punch, while one moved at 0.075 s or
// later can caress.
constexpr float kTapLimit = 0.075f;  // seconds; shorter touches are taps
}  // namespace

void PetReactions::build(const RoomStage& stage) {
  stage_ = stage;
  punchedThisTouch = caressedThisTouch = false;
  calm();
  punchCount = 0;
}

// Must run at the start of each touch: fingerMoved() and fingerUp() both measure from this time,
// and the two flags limit what one touch may set off.
void PetReactions::fingerDown() {
  punchedThisTouch = caressedThisTouch = false;
  eng::clock().timeOfDay(&touchStartTime);
}

bool PetReactions::onAnEar(eng::Touch* touch) const {
  return GameManager::isTouchedTibosChild(pet_.face, pet_.leftEar, touch) ||
         GameManager::isTouchedTibosChild(pet_.face, pet_.rightEar, touch);
}

// Ears are tested before the face and need no minimum time. The room stops passing moves on while
// running() is true, so a laugh is not restarted by each further move. A caress does not count as
// running, hence its own flag for once per touch.
void PetReactions::fingerMoved(eng::Touch* touch) {
  if (onAnEar(touch)) {
    laugh();
  } else if (GameManager::isTouchedTibos(pet_.face, touch, pet_.faceSize) &&
             GameManager::calculateDeltaTime(&touchStartTime) >= kTapLimit && !caressedThisTouch) {
    caressedThisTouch = true;
    caress();
  }
}

void PetReactions::fingerUp(eng::Touch* touch, bool mayReact) {
  const bool tap = GameManager::calculateDeltaTime(&touchStartTime) < kTapLimit;
  // Longer touches end here without a reaction; whatever they caused has already happened in
  // fingerMoved().
  if (!tap || !mayReact) return;
  if (onAnEar(touch)) {
    laugh();
  } else if (!punchedThisTouch && !caressedThisTouch && GameManager::isTouchedTibos(pet_.face, touch, pet_.faceSize)) {
    // The room reads this flag after the finger lifts, and leaves the irises to the punch
    // animation instead of sending them home.
    punchedThisTouch = true;
    // The knock comes from where the finger went down, not from where it lifted.
    punch(touchStartPos);
  }
}

void PetReactions::punch(eng::Vec2 p) {
  // Makes running() true, so finger moves are ignored until punchFinished() clears it at the end
  // of the mouth animation.
  isPunching = true;
  roomSound::effect(GameManager::getPunchPainEffectFile());
  idle_.stopWinking();
  idle_.stopSmiling();
  TibosControler::puchPainEyesAnimation(pet_.leftEyelid, pet_.rightEyelid);
  pet_.mouth->stopAllActions();
  // The mouth animation gets the count before this punch is added: 0 for the first punch, 3 for
  // the fourth.
  pet_.mouth->runAction(act::seq(act::animate(TibosControler::getPuchPainMouthAnimation(punchCount)),
                                 act::callFunc([this] { punchFinished(); })));
  TibosControler::puchPainFaceAnimation(pet_.face, pet_.leftEar, pet_.rightEar, pet_.face->getPosition(), p,
                                        stage_.screenSize, pet_.faceSize, stage_.petFoot.y);
  TibosControler::puchPainLongDenAnimation(pet_.leftIris, pet_.rightIris, pet_.irisWidth, pet_.leftIrisHome,
                                           pet_.rightIrisHome);
  TibosControler::puchPainEffects(pet_.face, pet_.faceSize, stage_.fontScale);
  // Idle life was stopped above and nothing else in this method restarts it, so both timers are
  // armed again here, the wink 2 to 4 s ahead.
  idle_.winkIn(2 + 2 * randomUnit());
  idle_.smileIn(2.75f);

  // Counting from 0: the first punch stores 1, the second stores 2 and brings the "no", the third
  // only stores 3, and the fourth makes n 4, which resets the count and brings the crying.
  const int n = punchCount + 1;
  if (n > 3) {
    punchCount = 0;
    // The delay runs on the layer, not on the mouth or face, so that stopping the actions of those
    // sprites does not cancel the crying.
    stage_.layer->runAction(act::seq(act::delay(1.0f), act::callFunc([this] { cry(); })));
  } else {
    punchCount = n;
    if (n == 2) stage_.layer->runAction(act::seq(act::delay(1.0f), act::callFunc([this] { sayNo(); })));
  }
}

// Reached only when the mouth sequence runs to its end. The ears may have been left scaled or
// turned by the knock, so they are brought back to scale 1 and angle 0.
void PetReactions::punchFinished() {
  isCrying = isPunching = isLaughing = false;
  for (eng::Sprite* ear : {pet_.leftEar, pet_.rightEar}) {
    ear->stopAllActions();
    ear->runAction(act::together(act::scaleTo(0.05f, 1), act::rotateTo(0.05f, 0)));
  }
}

void PetReactions::laugh() {
  isLaughing = true;
  records::noteTickle();
  idle_.stopWinking();
  idle_.stopSmiling();
  // Old actions must go first, or they would keep moving the same sprites against the laugh.
  for (eng::Sprite* part : {pet_.face, pet_.leftEyelid, pet_.rightEyelid, pet_.mouth, pet_.leftEar, pet_.rightEar})
    part->stopAllActions();
  TibosControler::tibosLaugh(pet_.face, pet_.leftEar, pet_.rightEar);
  TibosControler::tibosEyesLaugh(pet_.leftEyelid, pet_.rightEyelid);
  // The mouth carries the timing of the whole laugh: start, middle and finish play in turn, and
  // the last step asks the room to bring the pet to rest.
  pet_.mouth->runAction(act::seq(
      act::animate(TibosControler::getTibosMouthStartLaugh()), act::animate(TibosControler::getTibosMouthLaugh()),
      act::animate(TibosControler::getTibosMouthFinishLaugh()), act::callFunc([this] { room_.petToRest(); })));
}

void PetReactions::caress() {
  idle_.stopSmiling();
  TibosControler::tibosCaressing(pet_.face, pet_.leftEar, pet_.rightEar, pet_.mouth, pet_.faceSize, stage_.fontScale);
  // The caress has no closing step of its own here, so a delay on the layer brings the pet to rest
  // after 1.1 s.
  stage_.layer->runAction(act::seq(act::delay(1.1f), act::callFunc([this] { room_.petToRest(); })));
}

void PetReactions::cry() {
  idle_.stopWinking();
  idle_.stopSmiling();
  // Counts as running, so the room ignores finger moves during the crying.
  isCrying = true;
  roomSound::effect("sounds/child_crying_01.mp3");
  for (eng::Sprite* part : {pet_.leftEyelid, pet_.rightEyelid, pet_.mouth}) part->stopAllActions();
  TibosControler::tibosCrying(pet_.face, pet_.leftEar, pet_.rightEar);
  TibosControler::tibosEyesStartCrying(pet_.leftEyelid, pet_.rightEyelid, pet_.leftIris, pet_.rightIris,
                                       pet_.leftIrisHome, pet_.rightIrisHome, stage_.fontScale);
  // As with the laugh, the mouth sequence sets the length: the pet comes to rest only after the
  // finishing clip.
  pet_.mouth->runAction(act::seq(
      act::animate(TibosControler::getTibosMouthStartCrying()), act::animate(TibosControler::getTibosMouthCrying1()),
      act::animate(TibosControler::getTibosMouthCrying2()), act::animate(TibosControler::getTibosMouthCrying3()),
      act::animate(TibosControler::getTibosMouthCrying4()), act::animate(TibosControler::getTibosMouthFinishCrying()),
      act::callFunc([this] { room_.petToRest(); })));
}

void PetReactions::sayNo() {
  roomSound::effect("sounds/says_no_no.mp3");
  speak(2);
}

// Sets no running flag, so the pet can still be touched while it speaks.
void PetReactions::speak(int times) {
  idle_.stopSmiling();
  pet_.mouth->stopAllActions();
  pet_.mouth->runAction(act::seq(act::animate(TibosControler::getTibosMouthStartSpeaking()),
                                 act::animate(TibosControler::getTibosMouthSpeaking(times)),
                                 act::animate(TibosControler::getTibosMouthFinishSpeaking()),
                                 act::callFunc([this] { room_.petToRest(); })));
}
