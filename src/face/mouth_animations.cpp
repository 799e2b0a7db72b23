// The mouth animations: smiling, crying, laughing, eating and drinking, speaking and the hurt
// mouth of a punch; and the whole-face crying and laughing reactions.
#include "app/game_manager.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "face/frame_lists.h"
#include "face/tibos_controler.h"

namespace {

// Plays the mouth's frame lists and starts the crying and laughing quiver. A list from the frames
// namespace becomes an engine animation here, which is either run on the mouth sprite at once or
// returned for the caller to play. No state is held between calls; sounds depend on the game's
// sound flag at the moment of the call.
eng::AnimationPtr anim(const frames::FrameList& list) { return frames::toAnimation(list); }

void playSound(const std::string& file) {
  if (GameManager::soundOn) eng::audio().playEffect(file);
}

}  // namespace

void TibosControler::mouthSmile(eng::Sprite* mouth) {
  // Ends whatever the mouth was playing, so that two animations do not set its picture in turn.
  mouth->stopAllActions();
  mouth->runAction(eng::act::animate(anim(frames::mouthSmile())));
}

eng::AnimationPtr TibosControler::getTibosMouthStartCrying() { return anim(frames::mouthStartCrying()); }
eng::AnimationPtr TibosControler::getTibosMouthCrying1() { return anim(frames::mouthCrying(1)); }
eng::AnimationPtr TibosControler::getTibosMouthCrying2() { return anim(frames::mouthCrying(2)); }
eng::AnimationPtr TibosControler::getTibosMouthCrying3() { return anim(frames::mouthCrying(3)); }
eng::AnimationPtr TibosControler::getTibosMouthCrying4() { return anim(frames::mouthCrying(4)); }
eng::AnimationPtr TibosControler::getTibosMouthFinishCrying() { return anim(frames::mouthFinishCrying()); }

// Moves only the face and ears; the mouth has to be animated separately with the crying getters.
void TibosControler::tibosCrying(eng::Sprite* face, eng::Sprite* leftEar, eng::Sprite* rightEar) {
  tibosQuivering(face, leftEar, rightEar, 3.0f);
}

void TibosControler::tibosLaugh(eng::Sprite* face, eng::Sprite* leftEar, eng::Sprite* rightEar) {
  tibosQuivering(face, leftEar, rightEar, 1.0f);
  if (GameManager::soundOn) eng::audio().playEffect(GameManager::getLaughEffectFile());
}

eng::AnimationPtr TibosControler::getTibosMouthStartLaugh() { return anim(frames::mouthStartLaugh()); }
eng::AnimationPtr TibosControler::getTibosMouthLaugh() { return anim(frames::mouthLaugh()); }
eng::AnimationPtr TibosControler::getTibosMouthFinishLaugh() { return anim(frames::mouthFinishLaugh()); }

void TibosControler::mouthOpenEating(eng::Sprite* mouth) {
  mouth->stopAllActions();
  mouth->runAction(eng::act::animate(anim(frames::mouthOpenEating())));
}

void TibosControler::mouthCloseEating(eng::Sprite* mouth, bool isDrink) {
  using namespace eng::act;
  mouth->stopAllActions();
  // The sound starts together with the closing mouth, not when the chewing begins 0.336 s later.
  playSound(isDrink ? "sounds/drinking_03.mp3" : "sounds/eating10.mp3");
  // The order matters: closing ends on eating 5, chewing starts and ends there, and the finish
  // leads from it to rest. In all it takes 2.711 s for food and 2.586 s for a drink.
  mouth->runAction(seq(animate(anim(frames::mouthCloseEating())), animate(getTibosMouthEating(isDrink)),
                       animate(getTibosMouthFinishEating())));
}

eng::AnimationPtr TibosControler::getTibosMouthEating(bool isDrink) { return anim(frames::mouthEating(isDrink)); }
eng::AnimationPtr TibosControler::getTibosMouthFinishEating() { return anim(frames::mouthFinishEating()); }
eng::AnimationPtr TibosControler::getTibosMouthStartSpeaking() { return anim(frames::mouthStartSpeaking()); }
eng::AnimationPtr TibosControler::getTibosMouthSpeaking(int n) { return anim(frames::mouthSpeaking(n)); }
eng::AnimationPtr TibosControler::getTibosMouthFinishSpeaking() { return anim(frames::mouthFinishSpeaking()); }

// Only a counter of 2 changes the result; other values give the same frames.
eng::AnimationPtr TibosControler::getPuchPainMouthAnimation(int punchCounter) {
  return anim(frames::mouthPunchPain(punchCounter));
}
