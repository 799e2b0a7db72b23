// The SpiderDrop face's animations. They are the pet's own wink, caress and punch frame lists,
// played with the smaller face's images in the game's folder.
#include "engine/action.h"
#include "engine/sprite.h"
#include "face/frame_lists.h"
#include "games/spiderdrop/SpiderDropManager.h"

namespace {

constexpr const char* kGameFolder = "games/spider_drop/";

// The same frames, each image taken from the game's folder ("eyes/eye_50.png" becomes
// "games/spider_drop/eyes/eye_50.png").
frames::FrameList inGameFolder(frames::FrameList list) {
  for (std::string& file : list.files) file = kGameFolder + file;
  return list;
}

eng::ActionPtr animate(const frames::FrameList& list) {
  return eng::act::animate(frames::toAnimation(inGameFolder(list)));
}

// A wink, then the pause, for ever.
void blinkForEver(eng::Sprite* lid, float pause) {
  using namespace eng::act;
  lid->runAction(repeatForever(seq(animate(frames::lidWink()), delay(pause))));
}

// The punch mouth that ends at rest (the one played for any punch but the third).
constexpr int kPunchEndingAtRest = 0;

}  // namespace

void SpiderDropManager::eyeWinking(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid) {
  const float pause = 2.5f + randomUnit();
  blinkForEver(leftEyelid, pause);
  blinkForEver(rightEyelid, pause);
}

void SpiderDropManager::tibosEnjoying(eng::Sprite* mouth) {
  mouth->stopAllActions();
  mouth->runAction(animate(frames::mouthCaressing()));
}

void SpiderDropManager::getSpiderCollisionMouthAnimation(eng::Sprite* mouth) {
  mouth->stopAllActions();
  mouth->runAction(animate(frames::mouthPunchPain(kPunchEndingAtRest)));
}
