// Hits, points and the end of a game: a spider touching the face hurts the pet, every other end
// of a drop shows its points falling, and the third hit freezes the spiders and leads to the
// result.
#include <cstdio>

#include "app/Navigation.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "games/spiderdrop/SpiderDrop.h"
#include "games/spiderdrop/SpiderDropManager.h"

using eng::Sprite;
using eng::Vec2;

namespace {

constexpr int kHitsPerGame = 3;
constexpr float kBlinkStep = 0.075f;
constexpr float kResultDelay = 1.75f;
constexpr float kResultFade = 0.5f;
constexpr const char* kScoreFont = "fonts/Arabolical.ttf";
constexpr eng::Color4B kScoreShadowColour{40, 20, 10, 200};

// A dark copy of the text just below and to the right, so that the small white points stay
// readable over the light wall, the rug and the floor. It fades with its text.
void addShadow(eng::Label* label, float fontSize, float scale) {
  const float offset = 1.25f * scale;
  const eng::Size size = label->getContentSize();
  auto* shadow = eng::Label::createWithTTF(label->getString(), kScoreFont, fontSize);
  shadow->setTextColor(kScoreShadowColour);
  shadow->setPosition(size.width / 2 + offset, size.height / 2 - offset);
  label->setCascadeOpacityEnabled(true);
  label->addChild(shadow, -1);
}

}  // namespace

void SpiderDrop::checkForCollision() {
  if (isGameOver) return;
  const Vec2 centre = face->getPosition();
  Sprite* hit = nullptr;
  for (Sprite* spider : spiders) {
    if (spider->getTag() < SpiderDropManager::kFirstSpider_Tag) continue;
    if ((spider->getPosition() - centre).length() <= hitDistance) {
      hit = spider;
      break;
    }
  }
  if (!hit) return;

  hit->setTag(-hit->getTag());
  ++hitCount;
  SpiderDropManager::getSpiderCollisionMouthAnimation(mouth);
  blinkHurtFace();
  playEffect(SpiderDropManager::randomPick(2) == 1 ? "sounds/pain_ouch.mp3" : "sounds/pain_ow.mp3");
  if (hitCount == kHitsPerGame) gameOver();
}

void SpiderDrop::blinkHurtFace() {
  using namespace eng::act;
  face->stopAllActions();
  face->runAction(seq(fadeOut(kBlinkStep), fadeIn(kBlinkStep), fadeOut(kBlinkStep), fadeIn(kBlinkStep),
                      fadeOut(kBlinkStep), fadeIn(kBlinkStep)));
}

void SpiderDrop::showScore(Vec2 position, int points) {
  using namespace eng::act;
  char text[16];
  snprintf(text, sizeof text, points >= 0 ? "+%d" : "%d", points);
  score += float(points);

  const float fontSize = 12 * scaleFactor;
  auto* label = eng::Label::createWithTTF(text, kScoreFont, fontSize);
  label->setPosition(position);
  addShadow(label, fontSize, scaleFactor);
  addChild(label, SpiderDropManager::kScoreText_Z, SpiderDropManager::kScoreText_Tag);
  label->runAction(together(moveTo(1.0f, {position.x, 0}),
                            seq(fadeIn(0.15f), delay(0.5f), fadeOut(0.45f), delay(0.15f), removeSelf())));
}

void SpiderDrop::stopAllSpiders() {
  for (Sprite* spider : spiders) spider->stopAllActions();
}

void SpiderDrop::gameOver() {
  using namespace eng::act;
  isGameOver = true;
  stopAllSpiders();
  unschedule(&SpiderDrop::spiderTimer);
  SpiderDropManager::gotPoint = score;
  if (eng::audio().isBackgroundMusicPlaying()) eng::audio().stopBackgroundMusic();
  playEffect("sounds/failure.mp3");

  gameOverLayer->setOpacity(0);
  gameOverLayer->setVisible(true);
  gameOverLayer->runAction(seq(delay(1.15f), fadeIn(0.5f)));
  scheduleOnce(&SpiderDrop::showResultScene, kResultDelay);
}

void SpiderDrop::showResultScene(float) {
  unschedule(&SpiderDrop::showResultScene);
  goToScene("spiderdropresult", kResultFade);
}
