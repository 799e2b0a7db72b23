// Emitter settings of the tears, hearts and stars.
#include "face/face_effects.h"

namespace faceeffects {

namespace {

// Hearts and stars rise from the top of the face, curling as they go.
eng::ParticleConfig burst(float s) {
  // The flower's curling, many-coloured glow, rising briefly (each effect sets its count and size).
  eng::ParticleConfig c = eng::ParticleConfig::flower();
  c.autoRemoveOnFinish = true;
  c.gravity = {0, 100};
  c.speed = 35 * s;
  c.speedVar = 7 * s;
  c.life = 1.4f;
  c.lifeVar = 0.4f;
  c.endSize = 6 * s;
  return c;
}

}  // namespace

eng::ParticleConfig tears(bool leftEye, float s) {
  eng::ParticleConfig c;
  c.texture = "particles/right_tear.png";
  c.totalParticles = 5;
  c.emissionRate = 1500 / 3.5f;
  c.duration = 10.5f;
  // Gone once the last tear has fallen: every crying adds two emitters, and kept ones would pile
  // up on the lids for as long as the room runs.
  c.autoRemoveOnFinish = true;
  c.gravity = {0, -300};
  c.angle = 0;
  c.angleVar = 20;
  c.speed = 180;
  c.speedVar = 50;
  c.radialAccel = 0;
  c.radialAccelVar = 0;
  c.tangentialAccel = 0;
  c.tangentialAccelVar = 0;
  c.life = leftEye ? 0.25f : 0.35f;
  c.lifeVar = 0.2f;
  c.startSize = 7 * s;
  c.startSizeVar = 2 * s;
  c.endSize = 4 * s;
  c.endSizeVar = s;
  c.posVar = {0, 0};
  c.startColor = {0.5f, 0.5f, 0.5f, 1.0f};
  c.startColorVar = {0.5f, 0.5f, 0.5f, 0.1f};
  c.endColor = {0.1f, 0.1f, 0.1f, 0.2f};
  c.endColorVar = {0.1f, 0.1f, 0.1f, 0.2f};
  c.additive = false;
  return c;
}

eng::ParticleConfig hearts(float s) {
  eng::ParticleConfig c = burst(s);
  c.texture = "particles/heart1.png";
  c.totalParticles = 5;
  c.duration = 0.45f;
  c.startSize = 14 * s;
  c.startSizeVar = 3 * s;
  return c;
}

eng::ParticleConfig stars(float s) {
  eng::ParticleConfig c = burst(s);
  c.texture = "stars/stars.png";
  c.totalParticles = 15;
  c.duration = 1.5f;
  c.startSize = 12 * s;
  c.startSizeVar = 2 * s;
  return c;
}

std::vector<std::string> effectPictures() { return {tears(true, 1).texture, hearts(1).texture, stars(1).texture}; }

}  // namespace faceeffects
