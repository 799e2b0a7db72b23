// The SpiderDrop face's animations and their frame lists. The lists are the pet's own wink,
// caress and punch lists, played with the smaller face's images in the game's folder.
#include <algorithm>

#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "games/spiderdrop/spider_drop_frames.h"
#include "games/spiderdrop/spider_drop_manager.h"

namespace {

constexpr const char* kGameFolder = "games/spider_drop/";

// The same frames, each image taken from the game's folder ("eyes/eye_50.png" becomes
// "games/spider_drop/eyes/eye_50.png").
frames::FrameList inGameFolder(frames::FrameList list) {
  for (std::string& file : list.files) file = kGameFolder + file;
  return list;
}

// The punch mouth that ends at rest (the one the pet shows for any punch but the third).
constexpr int kPunchEndingAtRest = 0;

eng::ActionPtr animate(const frames::FrameList& list) { return eng::act::animate(frames::toAnimation(list)); }

// A wink, then the pause, for ever.
void blinkForEver(eng::Sprite* lid, float pause) {
  using namespace eng::act;
  lid->runAction(repeatForever(seq(animate(spiderframes::lidWink()), delay(pause))));
}

}  // namespace

namespace spiderframes {

frames::FrameList lidWink() { return inGameFolder(frames::lidWink()); }
frames::FrameList mouthEnjoying() { return inGameFolder(frames::mouthCaressing()); }
frames::FrameList mouthHit() { return inGameFolder(frames::mouthPunchPain(kPunchEndingAtRest)); }

frames::Files allFaceFiles() {
  frames::Files files;
  for (const frames::FrameList& list : {lidWink(), mouthEnjoying(), mouthHit()})
    for (const std::string& file : list.files)
      if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  return files;
}

}  // namespace spiderframes

void SpiderDropManager::eyeWinking(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid) {
  const float pause = 2.5f + randomUnit();
  blinkForEver(leftEyelid, pause);
  blinkForEver(rightEyelid, pause);
}

void SpiderDropManager::tibosEnjoying(eng::Sprite* mouth) {
  mouth->stopAllActions();
  mouth->runAction(animate(spiderframes::mouthEnjoying()));
}

void SpiderDropManager::getSpiderCollisionMouthAnimation(eng::Sprite* mouth) {
  mouth->stopAllActions();
  mouth->runAction(animate(spiderframes::mouthHit()));
}
