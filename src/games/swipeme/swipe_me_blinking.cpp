// A SwipeMe face's blinking: both lids close and open together, each face on a rhythm of its own.
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "games/swipeme/swipe_me_manager.h"

namespace act = eng::act;

namespace {

constexpr float kBlinkFrameDelay = 0.016f;  // seconds per frame: 25 frames, 0.4 s

// normal, 50..95, 100 x 3, 95..50, normal, in the folder of SwipeMe's eyes.
eng::AnimationPtr blink() {
  const std::string folder = "games/swipe_me/eyes/";
  auto animation = eng::Animation::create();
  animation->addSpriteFrameWithFile(folder + "eye_normal.png");
  for (int n = 50; n <= 95; n += 5) animation->addSpriteFrameWithFile(folder + "eye_" + std::to_string(n) + ".png");
  for (int i = 0; i < 3; ++i) animation->addSpriteFrameWithFile(folder + "eye_100.png");
  for (int n = 95; n >= 50; n -= 5) animation->addSpriteFrameWithFile(folder + "eye_" + std::to_string(n) + ".png");
  animation->addSpriteFrameWithFile(folder + "eye_normal.png");
  animation->setDelayPerUnit(kBlinkFrameDelay);
  return animation;
}

}  // namespace

void SwipeMeManager::eyeWinking(eng::Sprite* leftLid, eng::Sprite* rightLid) {
  const long r1 = lrand48();
  const float u2 = randomUnit();
  const long r3 = lrand48();
  const float u4 = randomUnit();
  const float firstPause = float(r1 % 2) + u2;   // [0, 2) s
  const float secondPause = float(r3 % 5) + u4;  // [0, 5) s
  for (eng::Sprite* lid : {leftLid, rightLid}) {
    lid->runAction(
        act::repeatForever(act::seq(act::delay(firstPause), act::animate(blink()), act::delay(secondPause))));
  }
}
