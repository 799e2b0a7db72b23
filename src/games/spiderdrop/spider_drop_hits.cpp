// What the rules tell, shown: a spider touching the face hurts the pet, every other end of a drop
// shows its points falling, and the third hit dims the screen and leads to the result.
#include <cstdio>

#include "app/navigation.h"
#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "games/spiderdrop/spider_drop.h"
#include "games/spiderdrop/spider_drop_manager.h"

using eng::Sprite;
using eng::Vec2;

namespace {

constexpr float kBlinkStep = 0.075f;
constexpr float kResultDelay = 1.75f;
constexpr float kResultFade = 0.5f;
constexpr const char* kScoreFont = "fonts/Arabolical.ttf";
}  // namespace

void SpiderDrop::showHit() {
  SpiderDropManager::getSpiderCollisionMouthAnimation(mouth);
  blinkHurtFace();
  playEffect(SpiderDropManager::randomPick(2) == 1 ? "sounds/pain_ouch.mp3" : "sounds/pain_ow.mp3");
}

void SpiderDrop::blinkHurtFace() {
  using namespace eng::act;
  // Cuts off whatever the face is running, an earlier blink included. The six steps take 0.45 s
  // and finish on a fade in, so the face ends visible.
  face->stopAllActions();
  face->runAction(seq(fadeOut(kBlinkStep), fadeIn(kBlinkStep), fadeOut(kBlinkStep), fadeIn(kBlinkStep),
                      fadeOut(kBlinkStep), fadeIn(kBlinkStep)));
}

void SpiderDrop::showPoints(Vec2 position, int points) {
  if (points == SpiderDropManager::kClosePassPoints) {
    SpiderDropManager::tibosEnjoying(mouth);
    playEffect("sounds/gremlin-silly.mp3");
  }
  showScore(position, points);
}

void SpiderDrop::showScore(Vec2 position, int points) {
  using namespace eng::act;
  char text[16];
  snprintf(text, sizeof text, points >= 0 ? "+%d" : "%d", points);

  auto* label = eng::Label::createWithTTF(text, kScoreFont, 12 * scaleFactor);
  label->setPosition(position);
  outlineText(label, scaleFactor);  // the small white points read over the light wall, rug and floor
  addChild(label, SpiderDropManager::kScoreText_Z, SpiderDropManager::kScoreText_Tag);
  label->runAction(together(moveTo(1.0f, {position.x, 0}),
                            seq(fadeIn(0.15f), delay(0.5f), fadeOut(0.45f), delay(0.15f), removeSelf())));
}

void SpiderDrop::gameOver() {
  using namespace eng::act;
  isGameOver = true;
  unschedule(&SpiderDrop::spiderTimer);
  played = {rules.score};
  if (eng::audio().isBackgroundMusicPlaying()) eng::audio().stopBackgroundMusic();
  playEffect("sounds/failure.mp3");

  gameOverLayer->setOpacity(0);
  gameOverLayer->setVisible(true);
  gameOverLayer->runAction(seq(delay(1.15f), fadeIn(0.5f)));
  scheduleOnce(&SpiderDrop::showResultScene, kResultDelay);
}

void SpiderDrop::showResultScene(float) {
  unschedule(&SpiderDrop::showResultScene);
  goToScene("spiderdropresult", kResultFade, played);
}
