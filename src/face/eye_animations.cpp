// The eyelid animations: wink, the start of crying (with shaking irises and tears), laughing
// squints and the wince of a punch.
#include "engine/action.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "face/face_effects.h"
#include "face/frame_lists.h"
#include "face/tibos_controler.h"

namespace {

// Adds the clip without stopping what the sprite already runs, so callers clear old actions first,
// as FaceDemo::restFace() does.
void play(eng::Sprite* sprite, const frames::FrameList& list) {
  sprite->runAction(eng::act::animate(frames::toAnimation(list)));
}

// The iris trembles sideways around its home, for ever.
void shakeIris(eng::Sprite* iris, eng::Vec2 home, float d) {
  using namespace eng::act;
  // Both targets are absolute, so the swing cannot drift however long it runs. One cycle takes 0.1
  // s, and only stopping the iris's actions ends it.
  iris->runAction(repeatForever(seq(moveTo(0.05f, {home.x - d, home.y}), moveTo(0.05f, {home.x + d, home.y}))));
}

void addTears(eng::Sprite* lid, bool leftEye, float s) {
  eng::ParticleSystem* tears = eng::ParticleSystem::create(faceeffects::tears(leftEye, s));
  // The emitter becomes a child of the lid, so it is placed in the lid's own coordinates and
  // follows it: on a lid of 100 by 50 it sits at (60, 3.5).
  eng::Size size = lid->getContentSize();
  tears->setPosition(0.6f * size.width, 0.07f * size.height);
  lid->addChild(tears, 5);
}

eng::ActionPtr laughOnLid() {
  using namespace eng::act;
  return seq(animate(frames::toAnimation(frames::lidLaughClose())),
             animate(frames::toAnimation(frames::lidLaughSquint())),
             animate(frames::toAnimation(frames::lidLaughOpen())));
}

}  // namespace

void TibosControler::eyeWinking(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid) {
  play(leftEyelid, frames::lidWink());
  play(rightEyelid, frames::lidWink());
}

void TibosControler::tibosEyesStartCrying(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid, eng::Sprite* leftIris,
                                          eng::Sprite* rightIris, eng::Vec2 leftIrisHome, eng::Vec2 rightIrisHome,
                                          float s) {
  play(leftEyelid, frames::lidStartCrying());
  play(rightEyelid, frames::lidStartCrying());
  // The left iris's width sets the swing of both eyes, which keeps them in step: a width of 40
  // gives 3 to each side of home.
  float d = 0.075f * leftIris->getContentSize().width;
  shakeIris(leftIris, leftIrisHome, d);
  shakeIris(rightIris, rightIrisHome, d);
  addTears(leftEyelid, true, s);
  addTears(rightEyelid, false, s);
}

void TibosControler::tibosEyesLaugh(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid) {
  // laughOnLid() is called once per lid, so each sprite runs an action object of its own.
  leftEyelid->runAction(laughOnLid());
  rightEyelid->runAction(laughOnLid());
}

void TibosControler::puchPainEyesAnimation(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid) {
  // Unlike the wink, the wince has a separate frame list for each lid.
  play(leftEyelid, frames::lidPunchLeft());
  play(rightEyelid, frames::lidPunchRight());
}
