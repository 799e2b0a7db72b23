// The pet's face animations: eyelid and mouth frame animations, iris, face and ear movements,
// and the tear, heart and star effects. Stateless: every function animates the sprites it is
// given (runners) or returns a fresh frame animation for the caller to play (getters). Callers
// end these animations by stopping all actions of the sprites concerned.
#pragma once
#include "engine/action.h"
#include "engine/geometry.h"

namespace eng {
class Sprite;
}

class TibosControler {
 public:
  TibosControler() = delete;

  // ---- eyes (lids show "eyes/eye_normal.png" at rest) ----
  // A 0.4 s wink on both lids.
  static void eyeWinking(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid);
  // Lids half close (left on eye_75), the irises shake about their homes for ever, tears flow
  // from both lids for 10.5 s; `s` is the screen width / 320.
  static void tibosEyesStartCrying(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid, eng::Sprite* leftIris,
                                   eng::Sprite* rightIris, eng::Vec2 leftIrisHome, eng::Vec2 rightIrisHome, float s);
  // Close, squint three times, open again: 3.088 s on both lids.
  static void tibosEyesLaugh(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid);
  // The pained squeeze of a punch: 0.64 s, the right lid closing further than the left.
  static void puchPainEyesAnimation(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid);

  // ---- mouth ----
  // Stops the mouth and plays a 1.16 s smile ending at rest.
  static void mouthSmile(eng::Sprite* mouth);
  // The crying set, played in this order: start, crying 1 to 4, finish (11.045 s in all).
  static eng::AnimationPtr getTibosMouthStartCrying();
  static eng::AnimationPtr getTibosMouthCrying1();
  static eng::AnimationPtr getTibosMouthCrying2();
  static eng::AnimationPtr getTibosMouthCrying3();
  static eng::AnimationPtr getTibosMouthCrying4();
  static eng::AnimationPtr getTibosMouthFinishCrying();
  // The face and ears quiver as the pet sobs (factor 3).
  static void tibosCrying(eng::Sprite* face, eng::Sprite* leftEar, eng::Sprite* rightEar);
  // The face and ears quiver fast (factor 1) and a laugh sounds.
  static void tibosLaugh(eng::Sprite* face, eng::Sprite* leftEar, eng::Sprite* rightEar);
  // The laugh set: start, loop, finish (5.05 s in all).
  static eng::AnimationPtr getTibosMouthStartLaugh();
  static eng::AnimationPtr getTibosMouthLaugh();
  static eng::AnimationPtr getTibosMouthFinishLaugh();
  // Stops the mouth and opens it wide for an item on its way (stays on eating 100).
  static void mouthOpenEating(eng::Sprite* mouth);
  // Stops the mouth, plays the eat or drink sound, and closes, chews (or sips) and smiles.
  static void mouthCloseEating(eng::Sprite* mouth, bool isDrink);
  // Chewing (food) or sipping (drink), five times over.
  static eng::AnimationPtr getTibosMouthEating(bool isDrink);
  // From chewing back to rest through a smile.
  static eng::AnimationPtr getTibosMouthFinishEating();
  // The speaking set: start, `n` times speaking (n = 1..3, how many times the pet says no), finish.
  static eng::AnimationPtr getTibosMouthStartSpeaking();
  static eng::AnimationPtr getTibosMouthSpeaking(int n);
  static eng::AnimationPtr getTibosMouthFinishSpeaking();
  // The hurt mouth of a punch; `punchCounter` is the punches counted before this one (0..3);
  // with 2 the mouth is left hurt, otherwise at rest.
  static eng::AnimationPtr getPuchPainMouthAnimation(int punchCounter);

  // ---- face movements and effects (positions in the parent's coordinates) ----
  // Sets both irises at once, leaning towards `touch` (screen coordinates) within a box of
  // 1.14 w by 1.2 w around each home; `irisWidth` is w.
  static void longDenMoving(eng::Sprite* face, eng::Sprite* leftIris, eng::Sprite* rightIris, eng::Vec2 touch,
                            eng::Vec2 leftIrisHome, eng::Vec2 rightIrisHome, float irisWidth);
  // Stops face and ears; the face squashes and tilts for ever, the ears wobble with factor f.
  static void tibosQuivering(eng::Sprite* face, eng::Sprite* leftEar, eng::Sprite* rightEar, float f);
  // Stops both ears and wobbles them for ever with factor f.
  static void tibosEarsQuivering(eng::Sprite* leftEar, eng::Sprite* rightEar, float f);
  // A stroke: quiver, the caressed mouth, hearts from the top of the face, a happy sound.
  static void tibosCaressing(eng::Sprite* face, eng::Sprite* leftEar, eng::Sprite* rightEar, eng::Sprite* mouth,
                             eng::Size faceSize, float s);
  // A punch knocks the face along a curve to a new x at rest height y0 while it squashes; the
  // ears wobble. `facePos` is the face's current position, `touch` the finger, `screen` W x H.
  static void puchPainFaceAnimation(eng::Sprite* face, eng::Sprite* leftEar, eng::Sprite* rightEar, eng::Vec2 facePos,
                                    eng::Vec2 touch, eng::Size screen, eng::Size faceSize, float y0);
  // The dazed irises roll around their homes and come back (1.15 s left, 1.25 s right).
  static void puchPainLongDenAnimation(eng::Sprite* leftIris, eng::Sprite* rightIris, float d, eng::Vec2 leftIrisHome,
                                       eng::Vec2 rightIrisHome);
  // Stars burst from the top of the face, with a pained sound.
  static void puchPainEffects(eng::Sprite* face, eng::Size faceSize, float s);
};
