// The pet face built as the room builds it, on a headless runtime with a fixed clock and seed.
// Part sizes are then fixed here and the face laid out again, so the geometry the tests check
// does not hang on the art.
#pragma once
#include <gtest/gtest.h>

#include "app/game_manager.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "face/pet_builder.h"
#include "support/game_world.h"

// Screen 480 x 800 (s = 1.5). The face (200 x 180) stands on (240, 200): lower-left (140, 200).
class FaceRig : public ::testing::Test, public PetFace {
 protected:
  static constexpr float kScale = 480.0f / 320;
  static constexpr float kIrisWidth = 20;

  void SetUp() override {
    GameManager::soundOn = true;
    world.prepareResources();
    auto* scene = eng::Scene::create();
    layer = eng::Layer::create();
    scene->addChild(layer);
    petface::build(*this, layer, {240, 200});
    face->setContentSize({200, 180});
    for (eng::Sprite* ear : {leftEar, rightEar}) ear->setContentSize({60, 50});
    mouth->setContentSize({80, 40});
    for (eng::Sprite* iris : {leftIris, rightIris}) iris->setContentSize({kIrisWidth, kIrisWidth});
    for (eng::Sprite* lid : {leftEyelid, rightEyelid}) lid->setContentSize({50, 40});
    petface::layOut(*this);
    // The layout of the room, in this face's numbers.
    EXPECT_EQ(leftEar->getPosition(), eng::Vec2(94, 180));
    EXPECT_EQ(mouth->getPosition(), eng::Vec2(100, 72));
    EXPECT_EQ(leftIrisHome, eng::Vec2(56 + 0.4f * kIrisWidth, 129.6f - 0.45f * kIrisWidth));
    EXPECT_EQ(rightIrisHome, eng::Vec2(144 - 0.4f * kIrisWidth, 129.6f - 0.45f * kIrisWidth));
    world.run(scene);
    eng::audio().clearHistory();
  }
  void TearDown() override { GameManager::soundOn = true; }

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
};
