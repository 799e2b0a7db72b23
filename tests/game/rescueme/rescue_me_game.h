// A RescueMe game on a headless runtime: fresh shared statics, a fixed clock and seed, a
// temporary data folder, and helpers that lay out a board of chosen styles, drag bubbles with
// the finger, look for lines and read what the game played.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/SceneTable.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "games/rescueme/RescueMe.h"
#include "games/rescueme/RescueMeManager.h"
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
  int style(int col, int row) const { return bubble(col, row)->getLocalZOrder(); }
  eng::Vec2 at(int col, int row) const { return game->worldPositionOf(bubble(col, row)); }

  // Gives the board the styles of `rows` (top row first, left to right): A angel, c the
  // level's colour, b its first bird, d its second bird, 1..9 the style of that number (2..7
  // birds, 8..9 colours), x red. Every bubble is alive and at rest; angels sparkle.
  void layOut(const std::vector<std::string>& rows) {
    ASSERT_EQ(rows.size(), 8u);
    int angels = 0;
    for (int r = 0; r < 8; ++r) {
      ASSERT_EQ(rows[r].size(), 5u);
      for (int c = 0; c < 5; ++c) {
        const int s = styleOfLetter(rows[r][c]);
        eng::Sprite* b = bubble(c + 1, 8 - r);
        ASSERT_NE(b, nullptr);
        b->removeAllChildren();
        b->stopAllActions();
        b->setScale(1);
        b->setOpacity(255);
        game->board->reorderChild(b, s);
        b->setTexture(M::getBubbleFileByStyle(s));
        if (s == M::AngelBird) {
          ++angels;
          game->angelStarEffect(b);
        }
      }
    }
    game->placedAngels = angels;
  }
  // A board of birds only in which no three neighbours in a row or column are equal, and no
  // swap of two of them makes a line: style 2 + (2 col + row) % 6 (colours 8 to 10 are free for
  // the cells a test sets).
  static std::vector<std::string> filler() {
    std::vector<std::string> rows;
    for (int r = 8; r >= 1; --r) {
      std::string line;
      for (int c = 1; c <= 5; ++c) line += char('0' + 2 + (2 * c + r) % 6);
      rows.push_back(line);
    }
    return rows;
  }
  // Sets one cell of a board given as rows (top first).
  static void put(std::vector<std::string>& rows, int col, int row, char letter) { rows[8 - row][col - 1] = letter; }
  int styleOfLetter(char l) const {
    switch (l) {
      case 'A': return M::AngelBird;
      case 'c': return game->colorStyle;
      case 'b': return game->firstBirdStyle;
      case 'd': return game->secondBirdStyle;
      case 'x': return M::RedBubble;
      default: return l - '0';
    }
  }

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
  bool hasLine() const {
    for (int c = 1; c <= 5; ++c)
      for (int r = 1; r <= 8; ++r) {
        const int s = liveStyle(c, r);
        if (s < M::Bird01) continue;
        if (liveStyle(c + 1, r) == s && liveStyle(c + 2, r) == s) return true;
        if (liveStyle(c, r + 1) == s && liveStyle(c, r + 2) == s) return true;
      }
    return false;
  }
  int liveStyle(int c, int r) const {
    if (c > 5 || r > 8) return -1;
    eng::Sprite* b = bubble(c, r);
    return b && RescueMe::isAlive(b) ? b->getLocalZOrder() : -1;
  }
  int countStyle(int s) const {
    int n = 0;
    for (const auto& child : game->board->getChildren()) n += child->getLocalZOrder() == s;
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
