/*
 * Emits, moves and draws short-lived textured squares, all driven by the node's per-frame update.
 * Each update() first emits what the rate has earned, then checks the duration, advances the live
 * particles and, last, may take the emitter out of its parent. emitOne() fixes a particle's random
 * values and rates of change at birth, so advanceParticles() only integrates them. Particle
 * positions stay relative to the source, and draw() alone turns them into world coordinates.
 * Without a texture the simulation still runs but nothing is drawn.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace eng {

namespace {

// Each emitter gets its own stream, seeded from a fixed value and the order of creation, so runs
// repeat exactly and the game's own random sequence is never touched.
uint32_t nextEmitterSeed() {
  // The counter is raised before use, so the first emitter gets 1. Creating emitters in another
  // order gives them other seeds and changes their particles.
  static uint32_t created = 0;
  return 0x5EEDF10Bu ^ (++created * 0x9E3779B9u);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Color4F varied(Color4F base, Color4F var, float r0, float r1, float r2, float r3) {
  return {clamp01(base.r + var.r * r0), clamp01(base.g + var.g * r1), clamp01(base.b + var.b * r2),
          clamp01(base.a + var.a * r3)};
}

// Applies the matrix without its translation, for offsets and directions rather than points.
Vec2 linear(const Affine& m, Vec2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }

uint8_t toByte(float v) { return uint8_t(std::lround(clamp01(v) * 255)); }

}  // namespace

ParticleConfig ParticleConfig::fireworks() {
  ParticleConfig c;
  c.totalParticles = 1500;
  c.duration = kDurationInfinity;
  c.gravity = {0, -90};
  c.angle = 90;
  c.angleVar = 20;
  c.speed = 180;
  c.speedVar = 50;
  c.life = 3.5f;
  c.lifeVar = 1;
  // Rate times mean life equals totalParticles, so the emitter settles near its full count. The
  // texture stays unset here and must be named by the caller.
  c.emissionRate = 1500 / 3.5f;
  c.startSize = 8;
  c.startSizeVar = 2;
  c.endSize = kStartSizeEqualToEndSize;
  c.startColor = {0.5f, 0.5f, 0.5f, 1};
  c.startColorVar = {0.5f, 0.5f, 0.5f, 0.1f};
  c.endColor = {0.1f, 0.1f, 0.1f, 0.2f};
  c.endColorVar = {0.1f, 0.1f, 0.1f, 0.2f};
  c.additive = false;
  return c;
}

ParticleConfig ParticleConfig::flower() {
  ParticleConfig c;
  c.totalParticles = 250;
  c.duration = kDurationInfinity;
  c.gravity = {0, 0};
  c.speed = 80;
  c.speedVar = 10;
  c.radialAccel = -60;
  c.tangentialAccel = 15;
  c.angle = 90;
  // 90 plus or minus 360 degrees covers every direction, while the negative radial acceleration
  // pulls particles back towards the source.
  c.angleVar = 360;
  c.life = 4;
  c.lifeVar = 1;
  c.startSize = 30;
  c.startSizeVar = 10;
  c.endSize = kStartSizeEqualToEndSize;
  c.emissionRate = 62.5f;
  c.startColor = {0.5f, 0.5f, 0.5f, 1};
  c.startColorVar = {0.5f, 0.5f, 0.5f, 0.5f};
  c.endColor = {0, 0, 0, 1};
  c.endColorVar = {0, 0, 0, 0};
  c.additive = true;
  return c;
}

ParticleSystem* ParticleSystem::create(const ParticleConfig& config) {
  ParticleSystem* ps = make<ParticleSystem>();
  ps->config_ = config;
  ps->loadTextureIfNamed();
  return ps;
}

ParticleSystem::ParticleSystem() : rng_(nextEmitterSeed()) { setAnchorPoint({0.5f, 0.5f}); }

void ParticleSystem::setTexture(const std::string& file) {
  config_.texture = file;
  loadTextureIfNamed();
}

void ParticleSystem::loadTextureIfNamed() {
  // Comparing names makes this cheap enough for each draw, which also picks up a name changed
  // through config().
  if (config_.texture == loadedTexture_) return;
  loadedTexture_ = config_.texture;
  texture_ = loadedTexture_.empty() ? nullptr : textures().get(loadedTexture_);
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  // The random stream is not reseeded, so a restarted emitter goes on with new values instead of
  // repeating its first run.
  particles_.clear();
}

void ParticleSystem::stopSystem() {
  active_ = false;
  emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  loadTextureIfNamed();
  scheduleUpdate();
}

// The generator yields 0 to 4294967295, which maps onto -1 to 1 with both ends included.
float ParticleSystem::rnd() { return float(double(rng_()) * (2.0 / 4294967295.0) - 1.0); }

void ParticleSystem::update(float dt) {
  if (active_ && config_.emissionRate > 0) {
    // Nothing is earned while the emitter is full, so no burst follows when places free up.
    // Fractions carry over: at rate 10, steps of 0.25 s emit 2 particles, then 3.
    if (particles_.size() < config_.totalParticles) emitCounter_ += config_.emissionRate * dt;
    Vec2 here = positionType_ == ParticlePositionType::Free ? nodeToWorldTransform().apply({0, 0}) : Vec2{};
    // A hair of tolerance, so that rate x time whole particles come out despite rounding.
    while (emitCounter_ >= 1 - 1e-4f && particles_.size() < config_.totalParticles) {
      emitOne(here);
      // Spent even if emitOne() drops the particle, which guarantees that the loop ends.
      emitCounter_ -= 1;
    }
    // The tolerance can leave the counter slightly below zero after the last particle.
    emitCounter_ = std::max(emitCounter_, 0.0f);
  }
  if (active_) {
    elapsed_ += dt;
    if (config_.duration != ParticleConfig::kDurationInfinity && elapsed_ > config_.duration) stopSystem();
  }
  // Runs for a stopped emitter too, so its remaining particles live out their time.
  advanceParticles(dt);
  finishIfDone();
}

void ParticleSystem::emitOne(Vec2 emitterInWorld) {
  const ParticleConfig& c = config_;
  float r[17];
  for (float& v : r) v = rnd();  // always the same draws per particle, whatever is used
  Particle p{};
  p.timeToLive = c.life + c.lifeVar * r[0];
  // The check also protects the divisions by timeToLive below. A life of 1 with variance 2 and r =
  // -0.75 gives -0.5 and is dropped.
  if (p.timeToLive <= 0) return;  // born dead: never shown
  p.pos = {c.posVar.x * r[1], c.posVar.y * r[2]};
  p.start = emitterInWorld;
  Color4F start = varied(c.startColor, c.startColorVar, r[3], r[4], r[5], r[6]);
  Color4F end = varied(c.endColor, c.endColorVar, r[7], r[8], r[9], r[10]);
  p.color = start;
  p.deltaColor = {(end.r - start.r) / p.timeToLive, (end.g - start.g) / p.timeToLive, (end.b - start.b) / p.timeToLive,
                  (end.a - start.a) / p.timeToLive};
  p.size = std::max(0.0f, c.startSize + c.startSizeVar * r[11]);
  // With the keep-size marker deltaSize stays 0 from the zeroed particle, and endSizeVar has no
  // effect.
  if (c.endSize != ParticleConfig::kStartSizeEqualToEndSize) {
    float endSize = std::max(0.0f, c.endSize + c.endSizeVar * r[12]);
    p.deltaSize = (endSize - p.size) / p.timeToLive;
  }
  float spinStart = c.startSpin + c.startSpinVar * r[13];
  float spinEnd = c.endSpin + c.endSpinVar * r[14];
  p.rotation = spinStart;
  p.deltaRotation = (spinEnd - spinStart) / p.timeToLive;
  float angle = (c.angle + c.angleVar * r[15]) * float(M_PI) / 180;
  float speed = c.speed + c.speedVar * r[16];
  // dir is a velocity in units per second, not a unit vector.
  p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
  // Accelerations take further draws only after the fixed block above.
  p.radialAccel = c.radialAccel + c.radialAccelVar * rnd();
  p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * rnd();
  particles_.push_back(p);
}

// Gravity mode: radial acceleration pushes along the line from the source, tangential
// acceleration at right angles to it (counter-clockwise when positive).
void ParticleSystem::advanceParticles(float dt) {
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
      // The last particle fills the gap and i stays put, so the moved one is still advanced in
      // this pass. Particle order, and with it drawing order, is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    Vec2 radial;
    float len = p.pos.length();
    // A particle exactly on the source has no radial direction, so only gravity acts on it in that
    // step.
    if (len > 0) radial = p.pos * (1 / len);
    Vec2 tangential{-radial.y, radial.x};
    Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
    p.dir = p.dir + accel * dt;
    // Uses the velocity just updated; swapping these two steps would change every path.
    p.pos = p.pos + p.dir * dt;
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
               p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }
}

void ParticleSystem::finishIfDone() {
  if (active_ || !particles_.empty() || !config_.autoRemoveOnFinish || !getParent()) return;
  unscheduleUpdate();
  // Kept alive until the end of the frame: this runs inside the emitter's own update.
  autoreleaseNode(shared_from_this());
  removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
  loadTextureIfNamed();
  if (!texture_ || particles_.empty()) return;
  float opacity = getDisplayedOpacity() / 255.0f;
  bool free = positionType_ == ParticlePositionType::Free;
  std::vector<TexturedQuad> quads;
  quads.reserve(particles_.size());
  for (const Particle& p : particles_) {
    // For free particles only the origin is fixed at emission: the offset still follows the
    // emitter's current rotation and scale.
    Vec2 centre = free ? p.start + linear(toWorld, p.pos) : toWorld.apply(p.pos);
    float half = p.size / 2;
    // Spin is clockwise in degrees, like node rotation.
    float a = -p.rotation * float(M_PI) / 180;
    // Half-length side vectors of the square. At rotation 90, ax points along -y, a clockwise
    // quarter turn with y up.
    Vec2 ax = Vec2{std::cos(a), std::sin(a)} * half, ay = Vec2{-std::sin(a), std::cos(a)} * half;
    Vec2 wx = linear(toWorld, ax), wy = linear(toWorld, ay);
    TexturedQuad q;
    q.corners[0] = centre - wx - wy;
    q.corners[1] = centre + wx - wy;
    q.corners[2] = centre + wx + wy;
    q.corners[3] = centre - wx + wy;
    q.color = {toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a * opacity)};
    quads.push_back(q);
  }
  renderer.drawTextureQuads(texture_, quads, config_.additive ? BlendMode::Additive : BlendMode::Normal);
}

}  // namespace eng
