// Gravity-mode particle emitters. Every setting has its variance; a particle's value is
// base + variance * r with r uniform in [-1, 1]. Emitters draw with the engine's own random
// stream, so they never disturb the game's random sequence.
#pragma once
#include <random>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

class Texture;

struct ParticleConfig {
  static constexpr float kDurationInfinity = -1;
  static constexpr float kStartSizeEqualToEndSize = -1;  // as an end size: keep the start size
  std::string texture;                                   // resource path of the particle image
  unsigned totalParticles = 100;                         // most particles alive at once
  float emissionRate = 10;                               // particles per second
  float duration = kDurationInfinity;                    // seconds of emitting
  float life = 1, lifeVar = 0;
  float speed = 0, speedVar = 0;
  Vec2 gravity;
  float angle = 0, angleVar = 0;  // degrees, counter-clockwise from +x
  float radialAccel = 0, radialAccelVar = 0;
  float tangentialAccel = 0, tangentialAccelVar = 0;
  float startSize = 10, startSizeVar = 0;
  float endSize = kStartSizeEqualToEndSize, endSizeVar = 0;
  float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
  Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
  Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
  Vec2 posVar;
  bool additive = false;
  bool autoRemoveOnFinish = false;  // leave the parent once emitting ended and all particles died

  // Ready-made looks; callers change what they need.
  static ParticleConfig fireworks();
  static ParticleConfig flower();
};

// Free: emitted particles stay where they were in the world when the emitter moves.
// Relative: they move with the emitter.
enum class ParticlePositionType { Free, Relative };

class ParticleSystem : public Node {
 public:
  static ParticleSystem* create(const ParticleConfig& config);
  ParticleSystem();
  ParticleConfig& config() { return config_; }
  const ParticleConfig& config() const { return config_; }
  void setTexture(const std::string& file);
  void setPositionType(ParticlePositionType t) { positionType_ = t; }
  void resetSystem();
  void stopSystem();  // stops emitting; live particles finish their life
  bool isActive() const { return active_; }
  size_t particleCount() const { return particles_.size(); }
  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  struct Particle {
    Vec2 pos;    // from the emission source, in the emitter's axes
    Vec2 start;  // where the emitter was in the world at emission (free particles stay there)
    Vec2 dir;
    float radialAccel, tangentialAccel;
    Color4F color, deltaColor;
    float size, deltaSize, rotation, deltaRotation, timeToLive;
  };
  void emitOne(Vec2 emitterInWorld);
  void advanceParticles(float dt);
  void finishIfDone();
  void loadTextureIfNamed();
  float rnd();  // uniform in [-1, 1]
  ParticleConfig config_;
  Texture* texture_ = nullptr;
  std::string loadedTexture_;  // the file texture_ came from
  ParticlePositionType positionType_ = ParticlePositionType::Free;
  std::vector<Particle> particles_;
  std::mt19937 rng_;
  float emitCounter_ = 0, elapsed_ = 0;
  bool active_ = true;
};

}  // namespace eng
