// A face bursting on its leader: its points pop up, coloured bubbles spray, a ring of light
// grows and fades, and a bubble pops.
#include "engine/action.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "games/swipeme/swipe_me.h"
#include "records/record_keeping.h"

namespace act = eng::act;

namespace {

constexpr int kBurstZ = 20;
constexpr int kRingZ = 22, kRingTag = 22;

// The bubbles of a burst in a colour's picture; s is the scene's size factor.
eng::ParticleConfig burstBubbles(const std::string& texture, float s) {
  // The flower's curling, many-coloured glow, as a short spray that falls.
  eng::ParticleConfig c = eng::ParticleConfig::flower();
  c.texture = texture;
  c.totalParticles = 26;
  c.duration = 0.35f;
  c.autoRemoveOnFinish = true;
  c.life = 0.45f;
  c.lifeVar = 0.45f;
  c.speed = 120 * s;
  c.speedVar = 40 * s;
  c.gravity = {0, -250 * s};
  c.startSize = 6 * s;
  c.startSizeVar = 5 * s;
  c.endSize = 3 * s;
  return c;
}

}  // namespace

void SwipeMe::tibosBurst(eng::Node* face, TibosStyles colour, int points) {
  const eng::Vec2 p = playingBoard->convertToWorldSpace(face->getPosition());
  showScore(p, points);
  records::noteSwipeMeBurst();

  auto* bubbles = eng::ParticleSystem::create(
      burstBubbles(SwipeMeManager::getBrokenTibosFileByStyle(colour), scaleFactor));
  bubbles->setPosition(p);
  addChild(bubbles, kBurstZ);

  auto* ring = eng::Sprite::create("games/swipe_me/explosion_ring.png");
  ring->setPosition(p);
  ring->setOpacity(0);
  ring->setScale(0);
  addChild(ring, kRingZ, kRingTag);
  ring->runAction(act::together(act::scaleTo(0.6f, 1.25f), act::seq(act::fadeIn(0.15f), act::delay(0.25f),
                                                                    act::fadeOut(0.2f), act::removeSelf())));

  playEffect(&SwipeMeManager::getBubbleSoundEffectFile);
}
