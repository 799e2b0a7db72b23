// TouchMe on a headless runtime: fresh shared and game statics, a fixed clock and seed, a
// temporary data folder, and helpers that find the game's objects on screen and tap them.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "games/touchme/touchme.h"
#include "games/touchme/touchme_game.h"
#include "games/touchme/touchme_manager.h"
#include "games/touchme/touchme_result.h"
#include "support/game_world.h"
#include "support/played_effects.h"
#include "support/shared_state.h"

// Puts TouchMe's sound gates and what its results keep back to their start values.
inline void resetTouchMeState() {
  TouchMeManager::soundOn = true;
  TouchMeManager::backgroundMusicOn = true;
  TouchMeManager::isFailedGame = false;
  TouchMeManager::BestResult_GotPoint = 0;
  TouchMeManager::totalGotPoint = 0;
  TouchMeManager::playingCounter = 0;
}

class TouchMeWorld {
 public:
  explicit TouchMeWorld(eng::Size frame = {480, 800}, long seed = 7) : world(options(frame)) {
    resetSharedState();
    resetTouchMeState();
    world.prepareResources();
    srand48(seed);
    eng::host().add("showAd", "()V", [this](const std::vector<eng::HostValue>&) {
      ++ads;
      return eng::HostValue{};
    });
  }
  ~TouchMeWorld() {
    resetSharedState();
    resetTouchMeState();
  }

  // Builds the game and lets one frame pass.
  TouchMe* start() {
    world.run(TouchMe::createScene());
    game = world.layerAs<TouchMe>();
    return game;
  }
  // Builds the result scene of a game that won `money`.
  TouchMeResult* showResult(float money) {
    world.run(TouchMeResult::createScene(touchMeGame(), PlayedGame{money}));
    return world.layerAs<TouchMeResult>();
  }

  std::vector<eng::Sprite*> panels() const { return {game->scrollPanel1, game->scrollPanel2, game->scrollPanel3}; }
  // Every object and popup of the three panels.
  std::vector<eng::Sprite*> objects() const {
    std::vector<eng::Sprite*> out;
    for (eng::Sprite* p : panels())
      for (const auto& c : p->getChildren()) out.push_back(static_cast<eng::Sprite*>(c.get()));
    return out;
  }
  // Where an object's middle is on screen.
  static eng::Vec2 screenPoint(const eng::Node* object) {
    return object->getParent()->convertToWorldSpace(object->getPosition());
  }
  // The first object with that tag whose middle is on screen, at least `margin` of the height
  // above the bottom (null when none is).
  eng::Sprite* onScreen(int tag, float margin = 0.2f) const {
    const eng::Size s = game->screenSize;
    for (eng::Sprite* o : objects()) {
      const eng::Vec2 p = screenPoint(o);
      if (o->getTag() == tag && p.y > margin * s.height && p.y < 0.9f * s.height && o->getOpacity() == 255) return o;
    }
    return nullptr;
  }
  // Empties panel n (0 to 2), rules and pictures alike.
  void clearPanel(int n) {
    game->rules.clearPanel(n);
    game->emptyPanel(n);
  }
  // Puts an object of a kind (1..18) with its middle at a point of the screen on panel n, in the
  // rules and on the screen; returns its picture.
  eng::Sprite* place(int n, int kind, eng::Vec2 at) {
    const eng::Vec2 local = panels()[size_t(n)]->convertToNodeSpace(at);
    const TouchMeRules::Ref ref = game->rules.addObject(n, kind, local.x, local.y);
    game->showObject(ref);
    return game->objectSprite(ref);
  }
  // The rules hold the picture's object as a Tibos already tapped.
  bool isTapped(const eng::Sprite* picture) const {
    for (int n = 0; n < TouchMeRules::kPanels; ++n)
      for (size_t i = 0; i < game->objectSprites[size_t(n)].size(); ++i)
        if (game->objectSprites[size_t(n)][i] == picture) return game->rules.at({n, i}).tapped;
    return false;
  }
  // A quick press and release on the middle of an object, with no frame in between.
  void tapOn(const eng::Node* object) {
    const eng::Vec2 p = screenPoint(object);
    tapAt(p);
  }
  void tapAt(eng::Vec2 p) {
    world.down(p.x, p.y);
    world.up(p.x, p.y);
  }
  // A point no object's reach covers at the start: the lower part of the screen is empty then.
  eng::Vec2 emptySpace() const { return {game->screenSize.width / 2, 0.15f * game->screenSize.height}; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.engine().stepFrame(1.0 / 60);
  }
  std::string runningClass() { return eng::nodeClassName(world.layer()); }

  static std::vector<std::string> effects() { return playedEffects(); }
  static int count(eng::AudioRequest::Kind kind) {
    int n = 0;
    for (const auto& r : eng::audio().history()) n += r.kind == kind;
    return n;
  }

  GameWorld world;
  TouchMe* game = nullptr;
  int ads = 0;

 private:
  static GameWorld::Options options(eng::Size frame) {
    GameWorld::Options o;
    o.frame = frame;
    return o;
  }
};
