// A RescueMe game on a headless runtime: fresh shared statics, a fixed clock and seed, a
// temporary data folder, and helpers that lay out a board of chosen styles (written as in
// rescue_me_board_text.h), drag bubbles with the finger, look for lines and read what the game
// played.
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
#include "engine/host.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "florbin/scene_table.h"
#include "games/rescueme/rescue_me.h"
#include "games/rescueme/rescue_me_manager.h"
#include "rescue_me_board_text.h"
#include "support/game_world.h"
#include "support/played_effects.h"
#include "support/shared_state.h"

inline void resetRescueMeState() {
  RescueMeManager::numberOfColumns = 5;
  RescueMeManager::numberOfRows = 8;
  RescueMeManager::playingLevel = 1;
  RescueMeManager::playingScore = 0;
  RescueMeManager::playingBgIdx = 1;
  RescueMeManager::playingCounter = 0;
  RescueMeManager::playingLevelCounter = 0;
  RescueMeManager::bestResult_Score = 0;
  RescueMeManager::bestResult_Level = 1;
  RescueMeManager::isFailedGame = false;
}

class RescueMeGame {
 public:
  using M = RescueMeManager;
  // The game's entrance: the board starts after 0.5 s and settles 4.5 s later; play from 2.5 s.
  static constexpr double kReady = 2.55, kSettled = 5.05;

  RescueMeGame() : RescueMeGame(GameWorld::Options{}) {}
  explicit RescueMeGame(const GameWorld::Options& options) : world(options) {
    resetSharedState();
    resetRescueMeState();
    world.prepareResources();
    registerGameScenes();
    eng::host().add("showAd", "()V", [this](const std::vector<eng::HostValue>&) {
      ++ads;
      return eng::HostValue{};
    });
    eng::host().add("isNetworkAvailable", "()Z", [this](const std::vector<eng::HostValue>&) {
      ++networkQuestions;
      return eng::HostValue{network};
    });
  }
  ~RescueMeGame() {
    resetSharedState();
    resetRescueMeState();
  }

  // Builds the game and lets one frame pass.
  RescueMe* start() {
    world.run(RescueMe::createScene());
    game = world.layerAs<RescueMe>();
    return game;
  }
  // Builds the game and waits until its board has settled.
  RescueMe* startSettled() {
    start();
    world.advance(kSettled);
    return game;
  }

  eng::Sprite* bubble(int col, int row) const { return game->bubbleAt(col * 10 + row); }
  int style(int col, int row) const { return game->rules.styleAt(col * 10 + row); }
  bool alive(int col, int row) const { return game->rules.isAlive(col * 10 + row); }
  eng::Vec2 at(int col, int row) const { return game->worldPositionOf(bubble(col, row)); }

  // Gives the board the styles of `rows` (as rescue_me_board_text.h writes them): the rules'
  // grid, and the sprites at rest in the pictures of their styles; angels sparkle.
  void layOut(const std::vector<std::string>& rows) {
    ASSERT_EQ(rows.size(), 8u);
    rescueLayOut(game->rules, rows);
    for (int r = 8; r >= 1; --r)
      for (int c = 1; c <= 5; ++c) {
        const int s = style(c, r);
        eng::Sprite* b = bubble(c, r);
        ASSERT_NE(b, nullptr);
        b->removeAllChildren();
        b->stopAllActions();
        b->setScale(alive(c, r) ? 1 : 0);
        b->setOpacity(255);
        game->board->reorderChild(b, s);
        b->setTexture(M::getBubbleFileByStyle(s));
        if (s == M::AngelBird) game->angelStarEffect(b);
      }
  }
  static std::vector<std::string> filler() { return rescueFiller(); }
  static void put(std::vector<std::string>& rows, int col, int row, char letter) { rescuePut(rows, col, row, letter); }

  // Drags the bubble of a cell by (dx, dy) in `steps` moves and lifts the finger.
  void drag(int col, int row, float dx, float dy, int steps = 4) {
    const eng::Vec2 from = at(col, row);
    world.down(from.x, from.y);
    world.advance(0.02);
    for (int i = 1; i <= steps; ++i) {
      world.move(from.x + dx * float(i) / float(steps), from.y + dy * float(i) / float(steps));
      world.advance(0.01);
    }
    world.up(from.x + dx, from.y + dy);
  }
  // One cell's step to the right, left, up or down.
  void swap(int col, int row, int dcol, int drow) {
    const float step = float(game->cellStep);
    drag(col, row, dcol * step, drow * step);
  }

  // Whether the live bubbles hold three equal ordinary bubbles in a row or column.
  bool hasLine() const { return rescueHasLine(game->rules); }
  int countStyle(int s) const {
    int n = 0;
    for (int c = 1; c <= 5; ++c)
      for (int r = 1; r <= 8; ++r) n += style(c, r) == s;
    return n;
  }
  std::vector<int> angelRows() const {
    std::vector<int> rows;
    for (int r = 1; r <= 8; ++r)
      for (int c = 1; c <= 5; ++c)
        if (style(c, r) == M::AngelBird) rows.push_back(r);
    return rows;
  }
  // The live nodes the layer holds with this tag (floating points, rings).
  int countTagged(int tag) const {
    int n = 0;
    for (const auto& child : game->getChildren()) n += child->getTag() == tag;
    return n;
  }
  // The flying angels on their way to the counter.
  int flyingAngels() const {
    int n = 0;
    for (const auto& child : game->getChildren()) n += child->getLocalZOrder() == 21;
    return n;
  }

  static std::vector<std::string> effects() { return playedEffects(); }
  static int countEffect(const std::string& path) {
    int n = 0;
    for (const auto& e : effects()) n += e == path;
    return n;
  }
  std::string runningClass() { return eng::nodeClassName(world.layer()); }

  GameWorld world;
  RescueMe* game = nullptr;
  int ads = 0, networkQuestions = 0;
  bool network = true;
};
