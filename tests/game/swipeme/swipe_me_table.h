// A SwipeMe game on a headless runtime for the SwipeMe tests: fresh shared statics, a fixed clock
// and seed, a temporary data folder, boards laid out from text, and a real finger.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "games/swipeme/swipe_me.h"
#include "games/swipeme/swipe_me_game.h"
#include "games/swipeme/swipe_me_manager.h"
#include "games/swipeme/swipe_me_result.h"
#include "home/home.h"
#include "support/game_world.h"
#include "support/played_effects.h"
#include "support/shared_state.h"
#include "swipe_me_board_text.h"

inline void resetSwipeMeManager() {
  SwipeMeManager::numberOfColumns = 5;
  SwipeMeManager::numberOfRows = 5;
  SwipeMeManager::BestResult_GotPoint = 0;
  SwipeMeManager::totalGotPoint = 0;
  SwipeMeManager::playingCounter = 0;
}

// The result of a game that scored `points`, as the game hands it over.
inline eng::Scene* swipeMeResult(int points = 0) {
  return SwipeMeResult::createScene(swipeMeGame(), PlayedGame{double(points)});
}

class SwipeMeTable {
 public:
  using Rows = SwipeRows;  // the board, the top row (row 5) first

  SwipeMeTable() : SwipeMeTable(GameWorld::Options{}) {}
  explicit SwipeMeTable(const GameWorld::Options& options) : world(options) {
    resetSharedState();
    resetSwipeMeManager();
    world.prepareResources();
    eng::host().add("showAd", "()V", [this](const std::vector<eng::HostValue>&) {
      ++ads;
      return eng::HostValue{};
    });
  }
  ~SwipeMeTable() {
    resetSharedState();
    resetSwipeMeManager();
  }

  // Builds the scene and lets one frame pass.
  SwipeMe* start() {
    world.run(SwipeMe::createScene());
    game = world.layerAs<SwipeMe>();
    return game;
  }

  // Empties the board, lays the faces out and waits until every one of them is shown.
  void lay(const Rows& rows) {
    game->playingBoard->removeAllChildren();
    game->rules.clearBoard();
    game->isMovingTiboses = game->isAddingTibos = false;
    game->movingTibosCount = 0;
    for (int r = 5; r >= 1; --r)
      for (int c = 1; c <= 5; ++c) {
        const char letter = rows[size_t(5 - r)][size_t(c - 1)];
        if (letter != '.') game->addTibos(c, r, letterColour(letter));
      }
    world.advance(0.5);
  }
  // The board as text, from the faces that take part in a move (tag of their cell, shown).
  Rows board() const {
    Rows rows;
    for (auto& row : rows) row = ".....";
    for (const auto& child : game->playingBoard->getChildren()) {
      const int tag = child->getTag(), c = tag / 10, r = tag % 10;
      if (c < 1 || c > 5 || r < 1 || r > 5) continue;
      rows[size_t(5 - r)][size_t(c - 1)] = colourLetter(child->getLocalZOrder());
    }
    return rows;
  }
  int faceCount() const { return int(game->playingBoard->getChildrenCount()); }

  // Where a cell's centre is on screen.
  eng::Vec2 cellOnScreen(int column, int row) const {
    return game->playingBoard->convertToWorldSpace(game->cellCenter(column, row));
  }
  eng::Vec2 boardMiddle() const { return cellOnScreen(3, 3); }
  // Where a node's middle is on screen.
  static eng::Vec2 screenPoint(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 mid{box.midX(), box.midY()};
    return node->getParent() ? node->getParent()->convertToWorldSpace(mid) : mid;
  }
  void tapOn(const eng::Node* node) {
    const eng::Vec2 p = screenPoint(node);
    world.tap(p.x, p.y);
  }
  // A finger drag in `steps` moves, then the release.
  void swipe(eng::Vec2 from, eng::Vec2 to, int steps = 4) {
    world.down(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
      const float t = float(i) / float(steps);
      world.advance(0.016);
      world.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    world.up(to.x, to.y);
  }
  bool ready() const { return !game->isMovingTiboses && !game->isAddingTibos && !game->isGameOver; }

  static std::vector<std::string> effects() { return playedEffects(); }
  static int countEffects(const std::string& prefix) {
    int n = 0;
    for (const auto& e : effects()) n += e.rfind(prefix, 0) == 0;
    return n;
  }
  static bool played(const std::string& path) { return countEffects(path) > 0; }

  GameWorld world;
  SwipeMe* game = nullptr;
  int ads = 0;
};
