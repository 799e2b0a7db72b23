// What a break looks like: the floating "+N", the burst of bubble pieces and its ring, the
// angels' sparkle, and a freed angel's flight to the counter with its light ring.
#include "app/random_unit.h"
#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "games/rescueme/rescue_me.h"
#include "games/rescueme/rescue_me_flower.h"
#include "games/rescueme/rescue_me_texts.h"

using eng::Sprite;
using eng::Vec2;
using Manager = RescueMeManager;
namespace act = eng::act;

// Turns the bubble's position from its parent's space into world space; a node without a parent
// has no space to convert from, so its own position is returned as it is.
Vec2 RescueMe::worldPositionOf(const eng::Node* bubble) const {
  return bubble->getParent() ? bubble->getParent()->convertToWorldSpace(bubble->getPosition()) : bubble->getPosition();
}

void RescueMe::showScore(Vec2 p, int score) {
  auto* label = eng::Label::createWithTTF(rescueText("+%d", score), kRescueFont, 12 * scaleFactor);
  label->setPosition(p);
  label->setOpacity(0);
  outlineText(label, scaleFactor);  // white points over light bubbles and sky
  addChild(label, 50, -100);
  const float u = randomUnit(), u2 = randomUnit();
  // A draw of 0.5 leaves x where it was. The spread sideways is a quarter of bubbleHeight either
  // way, while the second draw adds to y alone, so the points rise.
  const Vec2 to{p.x + 0.25f * float(bubbleHeight) * (2 * u - 1), p.y + 0.35f * float(bubbleHeight) * u2};
  label->runAction(act::moveTo(1.15f, to));
  // The steps add up to 1.35 s, longer than the 1.15 s drift, so the label has come to rest before
  // it removes itself.
  label->runAction(
      act::seq(act::fadeIn(0.15f), act::delay(0.5f), act::fadeOut(0.45f), act::delay(0.25f), act::removeSelf()));
}

void RescueMe::angelStarEffect(Sprite* bubble) {
  eng::ParticleConfig stars = rescueStarSparkle(scaleFactor, 10);
  auto* sparkle = eng::ParticleSystem::create(stars);
  const float half = float(bubbleWidth / 2);
  sparkle->setPosition(half, half);
  // As a child of the bubble the sparkle moves with it, and shrinkAway() takes it off together
  // with the bubble's other children.
  bubble->addChild(sparkle, 10);
}

// The pieces and the ring are added to this layer at the bubble's world position, not to the
// bubble, which is shrinking to nothing at the same time and would shrink them too.
void RescueMe::breakingBubbleEffect(Sprite* bubble, int style, bool atNeedle) {
  const Vec2 p = worldPositionOf(bubble);
  const float k = scaleFactor;

  eng::ParticleConfig burst = eng::ParticleConfig::flower();
  burst.totalParticles = 26;
  burst.texture = Manager::getBrokenBubbleFileByStyle(style);
  burst.duration = 0.45f;
  burst.life = 0.95f;
  burst.lifeVar = 0.45f;
  burst.speed = 90 * k;
  burst.speedVar = 30 * k;
  burst.gravity = {0, -200 * k};
  burst.startSize = 13 * k;
  burst.startSizeVar = 3 * k;
  burst.endSize = 6 * k;
  burst.autoRemoveOnFinish = true;
  auto* pieces = eng::ParticleSystem::create(burst);
  pieces->setPosition(p);
  addChild(pieces, 20);

  auto* ring = Sprite::create("games/rescue_me/broken_bubbles/explosion_ring.png");
  ring->setPosition(p);
  ring->setOpacity(0);
  ring->setScale(0);
  addChild(ring, 22, 22);
  ring->runAction(act::scaleTo(0.6f, 1.25f));
  // Fading takes 0.15 + 0.25 + 0.2 = 0.6 s, the same as the growth above, so the ring is removed
  // just as it reaches full size.
  ring->runAction(act::seq(act::fadeIn(0.15f), act::delay(0.25f), act::fadeOut(0.2f), act::removeSelf()));

  // An angel that breaks with atNeedle set gets the burst but no flight, so angelArrived() does
  // not count it from here.
  if (style == Manager::AngelBird && !atNeedle) flyAngelToCounter(p);
}

void RescueMe::flyAngelToCounter(Vec2 p) {
  const float W = screenSize.width, H = screenSize.height;
  const float w = float(bubbleWidth);
  const Vec2 t = angelIcon->getPosition();
  eng::BezierConfig path;
  // Angels starting at the middle or to the right of it swing left and down first; the others
  // swing right and up.
  if (p.x > W / 2 - float(bubbleWidth / 4)) {
    path.controlPoint_1 = {p.x - 2 * w, p.y - w};
    path.controlPoint_2 = {t.x + 1.5f * w, t.y + w};
  } else {
    path.controlPoint_1 = {p.x + 2 * w, p.y + w};
    path.controlPoint_2 = {t.x - 2 * w, t.y + w};
  }
  path.endPosition = t;
  float duration = 1.15f;
  // The flight depends on the starting height: 1.15 s up to 0.4 H, 1.25 * 1.15 = 1.44 s from 0.5
  // H, and 2 * 0.7 * 1.15 = 1.61 s from 0.8 H.
  if (p.y > 0.6f * H) duration = p.y / (0.4f * H) * 0.7f * 1.15f;
  else if (p.y > 0.4f * H) duration = p.y / (0.4f * H) * 1.15f;

  auto* flyer = Sprite::create("games/rescue_me/broken_bubbles/tibos1.png");
  flyer->setPosition(p);
  addChild(flyer, 21);
  flyer->runAction(act::bezierTo(duration, path));
  flyer->runAction(act::repeatForever(act::animate(rescueFlyingAngelFlaps())));
  // The shrinking lasts as long as the flight, so its callback marks the arrival. The flapping has
  // no end of its own and stops when angelArrived() removes the flyer.
  flyer->runAction(act::seq(act::scaleTo(duration, 0.55f), act::callFuncN([this](eng::Node* n) { angelArrived(n); })));

  auto* light = Sprite::create("games/rescue_me/broken_bubbles/explosion_light_ring.png");
  light->setPosition(p);
  light->setOpacity(0);
  light->setScale(0);
  addChild(light, 23, 23);
  light->runAction(act::scaleTo(0.6f, 2.0f));
  light->runAction(act::rotateTo(0.6f, 30));
  light->runAction(act::seq(act::fadeIn(0.15f), act::delay(0.25f), act::fadeOut(0.2f), act::removeSelf()));
}

// The counter on screen follows the flights, not the rules: it goes up by one when an angel lands,
// some time after the move that freed it.
void RescueMe::angelArrived(eng::Node* flyer) {
  ++rescuedAngels;
  angelLabel->setString(rescueText("%d/%d", rescuedAngels, rules.maxAngels));
  flyer->removeFromParent();
  angelIcon->runAction(act::seq(act::scaleTo(0.175f, 1.2f), act::scaleTo(0.175f, 1.0f)));
}
