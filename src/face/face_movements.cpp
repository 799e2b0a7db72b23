// Face movements and effects: irises following the finger, quivering face and ears, the caress,
// the punch knock, the dazed irises and the stars.
#include "app/game_manager.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "face/face_effects.h"
#include "face/face_paths.h"
#include "face/frame_lists.h"
#include "face/tibos_controler.h"

namespace {

using namespace eng::act;

// One pass of the face's squash and tilt: 0.85 s whatever the factor.
eng::ActionPtr faceQuiver() {
  // The squash takes 0.85 s and the tilt only 0.575 s, so the face stands upright for the last
  // 0.275 s. Both end at the neutral pose, which lets the loop restart without a jump.
  return together(
      seq(scaleTo(0.25f, 1.06f, 0.94f), scaleTo(0.25f, 0.95f, 1.05f), scaleTo(0.15f, 1.04f, 0.96f),
          scaleTo(0.15f, 0.98f, 1.02f), scaleTo(0.05f, 1.0f)),
      seq(rotateTo(0.2f, 2), rotateTo(0.15f, -2), rotateTo(0.1f, 1.5f), rotateTo(0.075f, -1), rotateTo(0.05f, 0)));
}

// One ear wobble; it lasts 0.2 f seconds (its squash and stretch only 0.16 f).
eng::ActionPtr earWobble(float f) {
  // All step times scale with f. At f = 3 they are 0.15, 0.09, 0.06 and 0.03 s, so a wobble lasts
  // 0.6 s and its squash 0.48 s.
  float a = 0.05f * f, b = 0.03f * f, c = 0.02f * f, e = 0.01f * f;
  return together(seq(scaleTo(a, 1.25f, 0.75f), scaleTo(a, 0.85f, 1.15f), scaleTo(b, 1.1f, 0.9f),
                      scaleTo(c, 0.95f, 1.05f), scaleTo(e, 1.0f)),
                  seq(rotateTo(c, 1.5f), rotateTo(c, -1.75f), rotateTo(c, 2.5f), rotateTo(b, -3), rotateTo(a, 4),
                      rotateTo(b, -3), rotateTo(c, 1.75f), rotateTo(e, 0)));
}

void wobbleEars(eng::Sprite* leftEar, eng::Sprite* rightEar, float f) {
  // Each ear needs its own action, so the wobble is built twice.
  leftEar->runAction(repeatForever(earWobble(f)));
  rightEar->runAction(repeatForever(earWobble(f)));
}

// An effect that rises from the top centre of the face.
void addOnTopOfFace(eng::Sprite* face, eng::Size faceSize, const eng::ParticleConfig& config, int z) {
  eng::ParticleSystem* effect = eng::ParticleSystem::create(config);
  // In the face's own coordinates, so the emitter follows the face while it moves. No pointer is
  // kept: the hearts and stars configurations remove themselves when finished.
  effect->setPosition(faceSize.width / 2, faceSize.height);
  face->addChild(effect, z);
}

// The dazed loop of one iris; the last step home takes `homeTime`.
eng::ActionPtr irisRollAction(eng::Vec2 home, float d, float homeTime) {
  std::array<eng::Vec2, 9> p = facepath::irisRoll(home, d);
  std::vector<eng::ActionPtr> steps;
  // Four steps of 0.1 s and four of 0.15 s make 1 s before the step home. The ninth point is home
  // itself, so the iris ends where it belongs.
  for (int i = 0; i < 4; ++i) steps.push_back(moveTo(0.1f, p[i]));
  for (int i = 4; i < 8; ++i) steps.push_back(moveTo(0.15f, p[i]));
  steps.push_back(moveTo(homeTime, p[8]));
  return sequence(std::move(steps));
}

}  // namespace

void TibosControler::longDenMoving(eng::Sprite* face, eng::Sprite* leftIris, eng::Sprite* rightIris, eng::Vec2 touch,
                                   eng::Vec2 leftIrisHome, eng::Vec2 rightIrisHome, float irisWidth) {
  // Measured from the iris's home rather than its present position, so repeated calls do not add
  // up.
  eng::Vec2 leftOnScreen = face->convertToWorldSpace(leftIrisHome);
  eng::Vec2 rightOnScreen = face->convertToWorldSpace(rightIrisHome);
  // With an iris 30 wide, a touch 90 to the right of its home shifts it by 7.5; the sideways shift
  // is capped at 0.57 of the width, here 17.1.
  leftIris->setPosition(facepath::irisLean(leftIrisHome, leftOnScreen, touch, irisWidth));
  rightIris->setPosition(facepath::irisLean(rightIrisHome, rightOnScreen, touch, irisWidth));
}

void TibosControler::tibosQuivering(eng::Sprite* face, eng::Sprite* leftEar, eng::Sprite* rightEar, float f) {
  // Without these stops, each call would add another endless loop to the same sprites, and the
  // loops would fight over scale and rotation. The face's position is not reset, so a knock cut
  // short leaves it where it was.
  face->stopAllActions();
  leftEar->stopAllActions();
  rightEar->stopAllActions();
  face->runAction(repeatForever(faceQuiver()));
  wobbleEars(leftEar, rightEar, f);
}

void TibosControler::tibosEarsQuivering(eng::Sprite* leftEar, eng::Sprite* rightEar, float f) {
  // Touches only the ears, so whatever the face is running goes on.
  leftEar->stopAllActions();
  rightEar->stopAllActions();
  wobbleEars(leftEar, rightEar, f);
}

void TibosControler::tibosCaressing(eng::Sprite* face, eng::Sprite* leftEar, eng::Sprite* rightEar, eng::Sprite* mouth,
                                    eng::Size faceSize, float s) {
  tibosQuivering(face, leftEar, rightEar, 3.0f);
  // The caressing clip is the mouth's only action from here on; a clip still playing would keep
  // changing its picture.
  mouth->stopAllActions();
  mouth->runAction(animate(frames::toAnimation(frames::mouthCaressing())));
  addOnTopOfFace(face, faceSize, faceeffects::hearts(s), 11);
  if (GameManager::soundOn) eng::audio().playEffect(GameManager::getCaressingHappyEffectFile());
}

void TibosControler::puchPainFaceAnimation(eng::Sprite* face, eng::Sprite* leftEar, eng::Sprite* rightEar,
                                           eng::Vec2 facePos, eng::Vec2 touch, eng::Size screen, eng::Size faceSize,
                                           float y0) {
  // The ears go on wobbling after the knock is over, until something stops them.
  tibosEarsQuivering(leftEar, rightEar, 3.0f);
  face->stopAllActions();
  // The path is computed from facePos, so the caller must pass the face's current position. For a
  // face 200 wide at x 160 on a screen 320 wide, hit from the left, it ends at x 175 after 0.1 s.
  facepath::Knock k = facepath::punchKnock(facePos, touch, screen, faceSize, y0);
  eng::BezierConfig curve{k.control1, k.control2, k.end};
  // The move takes 0.1 or 0.2 s while the squash goes on for 1.05 s, so the face still wobbles
  // after it has landed.
  face->runAction(together(bezierTo(k.duration, curve),
                           seq(scaleTo(0.3f, 1.07f, 0.93f), scaleTo(0.3f, 0.93f, 1.07f), scaleTo(0.2f, 1.04f, 0.96f),
                               scaleTo(0.2f, 0.97f, 1.03f), scaleTo(0.05f, 1.0f))));
}

void TibosControler::puchPainLongDenAnimation(eng::Sprite* leftIris, eng::Sprite* rightIris, float d,
                                              eng::Vec2 leftIrisHome, eng::Vec2 rightIrisHome) {
  leftIris->stopAllActions();
  rightIris->stopAllActions();
  // The different times for the last step bring the left iris home after 1.15 s and the right one
  // after 1.25 s.
  leftIris->runAction(irisRollAction(leftIrisHome, d, 0.15f));
  rightIris->runAction(irisRollAction(rightIrisHome, d, 0.25f));
}

void TibosControler::puchPainEffects(eng::Sprite* face, eng::Size faceSize, float s) {
  // Depth 10 puts the stars behind the hearts, which are added at 11.
  addOnTopOfFace(face, faceSize, faceeffects::stars(s), 10);
  if (GameManager::soundOn) eng::audio().playEffect(GameManager::getPunchPainEffectFile());
}
