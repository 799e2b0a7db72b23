// Shared helpers of the game-core tests: the shared flags put back to their start values, and
// sprites of a known size placed in a running scene (so the tests do not depend on the art).
#pragma once
#include <gtest/gtest.h>

#include "app/game_manager.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "support/game_world.h"
#include "support/shared_state.h"

// A headless world running one empty layer, into which tests put their own sprites.
class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    world.prepareResources();
    scene = eng::Scene::create();
    stage = eng::Layer::create();
    scene->addChild(stage);
    world.run(scene);
  }
  void TearDown() override { resetSharedState(); }

  // A sprite of the given size (an image file is named only when it matters to the test).
  static eng::Sprite* sized(float w, float h, const char* file = nullptr) {
    eng::Sprite* s = file ? eng::Sprite::create(file) : eng::Sprite::create();
    s->setContentSize({w, h});
    return s;
  }
  // A touch at a screen point.
  static eng::Touch touchAt(float x, float y) {
    eng::Touch t;
    t.location = t.previousLocation = t.startLocation = {x, y};
    return t;
  }

  GameWorld world;
  eng::Scene* scene = nullptr;
  eng::Layer* stage = nullptr;
};
