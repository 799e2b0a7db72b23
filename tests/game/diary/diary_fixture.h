// Shared set-up of the diary tests: a headless world on a chosen day, the diary running in it,
// the screen points of the scale and the buttons, and records of settings writes.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/game_manager.h"
#include "diary/statistic.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "support/game_world.h"
#include "support/shared_state.h"

namespace diary_test {

// A world whose clock starts at `clock` (local time, UTC), optionally on a given data folder.
inline GameWorld::Options worldOptions(const std::string& clock, const std::string& dataDir = {},
                                       eng::Size frame = {480, 800}) {
  GameWorld::Options o;
  o.clock = clock;
  o.dataDir = dataDir;
  o.frame = frame;
  return o;
}

// Holds the shared statics at their start values for the life of a test, and puts them back
// afterwards, so that a mood set here never reaches another test's room.
struct CleanSharedState {
  CleanSharedState() { resetSharedState(); }
  ~CleanSharedState() { resetSharedState(); }
};

// Opens a new diary scene in the world and returns its layer.
inline Statistic* openDiary(GameWorld& world) {
  world.run(Statistic::createScene());
  return world.layerAs<Statistic>();
}

// The screen point at height y of the scale (its own coordinates), at the screen's middle column.
inline eng::Vec2 screenAtScaleHeight(Statistic* diary, float y) {
  eng::Vec2 p = diary->getMoodScale()->convertToWorldSpace({0, y});
  return {diary->getContentSize().width * 0.5f, p.y};
}

inline float scaleHeight(Statistic* diary) { return diary->getMoodScale()->getContentSize().height; }

// The screen centre of a button of one of the diary's menus.
inline eng::Vec2 buttonPoint(Statistic* diary, int menuTag, int buttonTag) {
  auto* menu = diary->getChildByTag<eng::Menu>(menuTag);
  eng::Node* item = menu->getChildByTag(buttonTag);
  eng::Rect box = item->getBoundingBox();
  return menu->convertToWorldSpace({box.midX(), box.midY()});
}

// Every settings write from now on, as (key, value text).
struct SettingsWrites {
  std::vector<std::pair<std::string, std::string>> writes;
  SettingsWrites() {
    eng::settings().setObserver([this](const std::string& k, const std::string& v) { writes.emplace_back(k, v); });
  }
  ~SettingsWrites() { eng::settings().setObserver(nullptr); }
};

// The text of a date label of the history's axis (tags 36, 41, ..., 61).
inline std::string dateLabel(Statistic* diary, int tag) {
  auto* label = diary->getZeroLine()->getChildByTag<eng::Label>(tag);
  return label ? label->getString() : std::string("<none>");
}

// The six date labels of the axis, newest first.
inline std::vector<std::string> dateLabels(Statistic* diary) {
  std::vector<std::string> out;
  for (int tag = 36; tag <= 61; tag += 5) out.push_back(dateLabel(diary, tag));
  return out;
}

}  // namespace diary_test
