// A SpiderDrop game on a headless runtime: fresh shared statics, a fixed clock and seed, a
// temporary data folder, and helpers that hold the spiders still, put one where a test wants
// it, and read what the game played and drew.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "games/spiderdrop/spider_drop.h"
#include "games/spiderdrop/spider_drop_manager.h"
#include "support/game_world.h"
#include "support/played_effects.h"
#include "support/shared_state.h"

inline void resetSpiderDropState() {
  SpiderDropManager::BestResult_GotPoint = 0;
  SpiderDropManager::totalGotPoint = 0;
  SpiderDropManager::playingCounter = 0;
}

// Remembers the lines the layer's own drawing asks for (the threads).
class LineRecorder : public eng::Renderer {
 public:
  struct Line {
    eng::Vec2 from, to;
    eng::Color4F color;
    float width;
  };
  void drawTexture(eng::Texture*, const eng::Affine&, eng::Size, eng::Color4B, eng::BlendMode, bool, bool) override {}
  void drawRect(const eng::Affine&, eng::Size, eng::Color4B) override {}
  void drawPolyline(const eng::Affine& toWorld, const std::vector<eng::Vec2>& points, eng::Color4F color,
                    float width) override {
    if (points.size() == 2) lines.push_back({toWorld.apply(points[0]), toWorld.apply(points[1]), color, width});
  }
  void beginFrame() override {}
  void endFrame() override {}
  bool readPixels(int*, int*, std::vector<uint8_t>*) override { return false; }
  std::vector<Line> lines;
};

class SpiderDropGame {
 public:
  static constexpr long kSeed = 4242;

  SpiderDropGame() : SpiderDropGame(GameWorld::Options{}) {}
  explicit SpiderDropGame(const GameWorld::Options& options) : world(options) {
    resetSharedState();
    resetSpiderDropState();
    world.prepareResources();
    srand48(kSeed);
  }
  ~SpiderDropGame() {
    resetSharedState();
    resetSpiderDropState();
  }

  // Builds the game and lets one frame pass.
  SpiderDrop* start() {
    world.run(SpiderDrop::createScene());
    game = world.layerAs<SpiderDrop>();
    return game;
  }

  // Keeps every spider where it is and out of the timer's picks (it only starts idle spiders).
  void holdAllSpiders() {
    for (int c = 0; c < game->rules.columns(); ++c) game->rules.hold(c, game->rules.spider(c).at);
  }
  // Holds a spider still at a point, in the rules and on the screen.
  void place(size_t column, eng::Vec2 at) {
    game->rules.hold(int(column), {at.x, at.y});
    game->showRules();
  }
  // The face out of every spider's reach, far to the right.
  void faceAway() {
    game->rules.putFace({10000, game->rules.face().y});
    game->showRules();
  }
  eng::Vec2 facePosition() const { return {game->rules.face().x, game->rules.face().y}; }
  // The spider has hit the face in its current drop.
  bool hasHit(size_t column) const { return game->rules.spider(int(column)).hitThisDrop; }
  // The spider is in a drop: waiting to fall, falling or fading.
  bool isDropping(size_t column) const {
    const SpiderDropRules::Phase p = game->rules.spider(int(column)).phase;
    return p != SpiderDropRules::Phase::Idle && p != SpiderDropRules::Phase::Held;
  }
  // One spider-timer tick and a frame to spare.
  void tick() { world.advance(0.05); }

  // The falling points texts now on the layer.
  std::vector<eng::Label*> scoreTexts() const {
    std::vector<eng::Label*> out;
    for (const auto& child : game->getChildren())
      if (child->getTag() == SpiderDropManager::kScoreText_Tag)
        if (auto* label = dynamic_cast<eng::Label*>(child.get())) out.push_back(label);
    return out;
  }
  // The threads the layer draws this frame.
  std::vector<LineRecorder::Line> threads() const {
    LineRecorder recorder;
    game->draw(recorder, eng::Affine{});
    return recorder.lines;
  }

  static std::vector<std::string> effects() { return playedEffects(); }
  static int countEffect(const std::string& path) {
    int n = 0;
    for (const auto& e : effects()) n += e == path;
    return n;
  }
  static int painSounds() { return countEffect("sounds/pain_ouch.mp3") + countEffect("sounds/pain_ow.mp3"); }
  std::string runningClass() { return eng::nodeClassName(world.layer()); }

  GameWorld world;
  SpiderDrop* game = nullptr;
};
