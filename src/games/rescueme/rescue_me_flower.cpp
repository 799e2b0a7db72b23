/*
 * Builds the star emitter's settings and the freed angel's wing animation, which the board's
 * effects and the result scene share. Callers get a copy of the settings, so they can change
 * fields such as the life before creating the emitter.
 */
#include "games/rescueme/rescue_me_flower.h"

eng::ParticleConfig rescueStarSparkle(float k, unsigned count) {
  eng::ParticleConfig c = eng::ParticleConfig::flower();
  c.totalParticles = count;
  c.texture = "games/rescue_me/stars/stars.png";
  c.posVar = {0, 0};
  c.startSize = 12 * k;
  c.startSizeVar = 2 * k;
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
