// A pet face put together as the room does, on a headless runtime with a fixed clock and seed.
// Part sizes are fixed here, so the geometry the tests check does not hang on the art.
#pragma once
#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "support/game_world.h"

// Screen 480 x 800 (s = 1.5). The face (200 x 180) stands on (240, 200): lower-left (140, 200).
class FaceRig : public ::testing::Test {
 protected:
  static constexpr float kScale = 480.0f / 320;
  static constexpr float kIrisWidth = 20;

  void SetUp() override {
    GameManager::soundOn = true;
    world.prepareResources();
    auto* scene = eng::Scene::create();
    layer = eng::Layer::create();
    scene->addChild(layer);
    face = part(layer, "faces/tibo_ro_face.png", {240, 200}, 200, 180, 10, 10);
    face->setAnchorPoint({0.5f, 0});
    leftEar = part(face, "faces/left_ear.png", {94, 180}, 60, 50, 0, 1);
    leftEar->setAnchorPoint({1, 0});
    rightEar = part(face, "faces/right_ear.png", {106, 180}, 60, 50, 0, 2);
    rightEar->setAnchorPoint({0, 0});
    mouth = part(face, "mouth/mouth_normal.png", {100, 72}, 80, 40, 3, 4);
    leftIrisHome = {56 + 0.4f * kIrisWidth, 129.6f - 0.45f * kIrisWidth};
    rightIrisHome = {144 - 0.4f * kIrisWidth, 129.6f - 0.45f * kIrisWidth};
    leftIris = part(face, "eyes/eye_longden.png", leftIrisHome, kIrisWidth, kIrisWidth, 5, 6);
    leftEyelid = part(face, "eyes/eye_normal.png", {56, 129.6f}, 50, 40, 6, 7);
    leftEyelid->setScaleX(-1);
    rightIris = part(face, "eyes/eye_longden.png", rightIrisHome, kIrisWidth, kIrisWidth, 8, 9);
    rightEyelid = part(face, "eyes/eye_normal.png", {144, 129.6f}, 50, 40, 9, 10);
    world.run(scene);
    eng::audio().clearHistory();
  }
  void TearDown() override { GameManager::soundOn = true; }

  static eng::Sprite* part(eng::Node* parent, const char* file, eng::Vec2 at, float w, float h, int z, int tag) {
    eng::Sprite* s = eng::Sprite::create(file);
    s->setContentSize({w, h});
    s->setPosition(at);
    parent->addChild(s, z, tag);
    return s;
  }
  // Whether the art of the face is baked (frame checks need real pictures).
  static bool haveArt() { return eng::textures().get("eyes/eye_normal.png") != nullptr; }
  // Moves virtual time in exact steps, so action boundaries are hit precisely.
  void step(double seconds, double dt = 0.005) {
    for (double t = 0; t < seconds - 1e-9; t += dt) world.engine().stepFrame(dt);
  }
  std::vector<std::string> effects() const {
    std::vector<std::string> out;
    for (const auto& r : eng::audio().history())
      if (r.kind == eng::AudioRequest::Effect) out.push_back(r.path);
    return out;
  }
  // The particle emitters among a node's children.
  static std::vector<eng::ParticleSystem*> emitters(eng::Node* n) {
    std::vector<eng::ParticleSystem*> out;
    for (const auto& c : n->getChildren())
      if (auto* p = dynamic_cast<eng::ParticleSystem*>(c.get())) out.push_back(p);
    return out;
  }

  GameWorld world;
  eng::Layer* layer = nullptr;
  eng::Sprite *face = nullptr, *leftEar = nullptr, *rightEar = nullptr, *mouth = nullptr;
  eng::Sprite *leftIris = nullptr, *rightIris = nullptr, *leftEyelid = nullptr, *rightEyelid = nullptr;
  eng::Vec2 leftIrisHome, rightIrisHome;
};
