// A room on a headless runtime for the Home tests: fresh shared flags, a fixed clock and seed,
// a temporary data folder, and helpers that find things on screen and press them for real.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "games/how_to_play.h"
#include "home/home.h"
#include "support/game_world.h"
#include "support/played_effects.h"
#include "support/shared_state.h"

// The dirt clock value of "2026-12-22 10:00:00", the fixture's default clock.
constexpr float kDefaultClockValue = 12221000.0f;

// The node's bounding box in screen coordinates.
inline eng::Rect boxOnScreen(const eng::Node* node) {
  const eng::Rect box = node->getBoundingBox();
  const eng::Node* parent = node->getParent();
  const eng::Vec2 a = parent->convertToWorldSpace(box.origin);
  const eng::Vec2 b = parent->convertToWorldSpace({box.maxX(), box.maxY()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class HomeRoom {
 public:
  struct Setup {
    GameWorld::Options world;
    // The stored "Tibos_LastStartAt" before the room is built; negative leaves the key absent.
    float lastStartAt = kDefaultClockValue;
    // Every game's rules card stored as seen, so the chooser's tiles open the games at once, as
    // for a returning player; false for a new player, who meets the cards first.
    bool rulesSeen = true;
  };

  HomeRoom() : HomeRoom(Setup{}) {}
  explicit HomeRoom(const Setup& setup) : world(setup.world) {
    resetSharedState();
    world.prepareResources();
    if (setup.lastStartAt >= 0) eng::settings().setFloat("Tibos_LastStartAt", setup.lastStartAt);
    if (setup.rulesSeen) markEveryHowToPlaySeen();
  }
  ~HomeRoom() { resetSharedState(); }

  // Builds the room, told what opened it, and lets one frame pass.
  Home* start(const RoomOpening& opening = {}) {
    world.run(Home::createScene(opening));
    room = world.layerAs<Home>();
    return room;
  }

  // Where a node's middle is on screen.
  static eng::Vec2 screenPoint(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 mid{box.midX(), box.midY()};
    return node->getParent() ? node->getParent()->convertToWorldSpace(mid) : mid;
  }
  // A point of the face given as fractions of its size.
  eng::Vec2 facePoint(float fx, float fy) const {
    return room->face->convertToWorldSpace({fx * room->faceSize.width, fy * room->faceSize.height});
  }
  // A real quick tap on a node (a button, an item, an ear).
  void tapOn(const eng::Node* node) { tapAt(screenPoint(node)); }
  void tapAt(eng::Vec2 p, double hold = 0.02) { world.tap(p.x, p.y, hold); }
  // Drags the finger from one point to another in `steps` moves, then lifts it.
  void drag(eng::Vec2 from, eng::Vec2 to, int steps = 6) {
    world.down(from.x, from.y);
    world.advance(0.1);
    for (int i = 1; i <= steps; ++i) {
      const float t = float(i) / steps;
      world.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      world.advance(0.02);
    }
    world.up(to.x, to.y);
  }

  // The sound effects asked for so far, in order.
  static std::vector<std::string> effects() { return playedEffects(); }
  static int countEffects(const std::string& prefix) {
    int n = 0;
    for (const auto& e : effects()) n += e.rfind(prefix, 0) == 0;
    return n;
  }
  static bool played(const std::string& path) { return countEffects(path) > 0; }
  // The text the callout shows, or "" while the bubble is away.
  std::string calloutText() const {
    return room->callout.calloutMenu->isEnabled() ? room->callout.calloutLabel->getString() : std::string();
  }

  GameWorld world;
  Home* room = nullptr;
};
