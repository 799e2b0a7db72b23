/*
 * Builds the particle settings and wing-beat animation for RescueMe's effects, the sparkle
 * starting as a copy of the flower so that changes there reach both.
 */
#include "games/rescueme/rescue_flower.h"

eng::ParticleConfig rescueFlower() {
  eng::ParticleConfig c;
  c.totalParticles = 250;
  c.duration = eng::ParticleConfig::kDurationInfinity;
  c.gravity = {0, 0};
  c.speed = 80;
  c.speedVar = 10;
  c.radialAccel = -60;
  c.tangentialAccel = 15;
  c.angle = 90;
  c.angleVar = 360;
  c.life = 4;
  c.lifeVar = 1;
  c.startSize = 30;
  c.startSizeVar = 10;
  c.endSize = eng::ParticleConfig::kStartSizeEqualToEndSize;
  // 250 particles over a mean life of 4 s: 250 / 4 = 62.5 a second.
  c.emissionRate = 62.5f;
  c.startColor = {0.5f, 0.5f, 0.5f, 1};
  c.startColorVar = {0.5f, 0.5f, 0.5f, 0.5f};
  // With additive blending black adds no light, so particles fade out as they age.
  c.endColor = {0, 0, 0, 1};
  c.endColorVar = {0, 0, 0, 0};
  c.additive = true;
  return c;
}

eng::ParticleConfig rescueStarSparkle(float k, unsigned count) {
  eng::ParticleConfig c = rescueFlower();
  c.totalParticles = count;
  c.texture = "games/rescue_me/stars/stars.png";
  c.posVar = {0, 0};
  c.startSize = 12 * k;
  c.startSizeVar = 2 * k;
  // Replaces the flower's constant size: at k = 2 a star shrinks from 24 +- 4 to 12.
  c.endSize = 6 * k;
  c.speed = 30 * k;
  c.speedVar = 3 * k;
  return c;
}

namespace {
const char* const kFlyingAngelFrames[] = {
    "games/rescue_me/broken_bubbles/tibos1.png", "games/rescue_me/broken_bubbles/tibos2.png",
    "games/rescue_me/broken_bubbles/tibos3.png", "games/rescue_me/broken_bubbles/tibos2.png"};
}  // namespace

eng::AnimationPtr rescueFlyingAngelFlaps() {
  auto flaps = eng::Animation::create();
  for (const char* file : kFlyingAngelFrames) flaps->addSpriteFrameWithFile(file);
  flaps->setDelayPerUnit(0.075f);
  return flaps;
}
