// The game's named scenes, for starting one directly from the command line and for going from
// scene to scene by name.
#include "florbin/scene_table.h"

#include "app/room_opening.h"
#include "diary/statistic.h"
#include "engine/scene_registry.h"
#include "face/face_demo.h"
#include "games/game_table.h"
#include "home/home.h"
#include "records/records_scene.h"
#include "screens/about.h"
#include "screens/startup.h"

// Builds a fresh list on each call. The factories from `plain` hold a copy of the function pointer
// and drop the value they are given, so a scene started with one ignores it.
std::vector<NamedScene> namedScenes() {
  // A scene that takes no value.
  auto plain = [](eng::Scene* (*create)()) { return [create](const eng::SceneValue&) { return create(); }; };
  std::vector<NamedScene> scenes = {
      {"home", SceneKind::Room,
       [](const eng::SceneValue& opening) { return Home::createScene(roomOpeningIn(opening)); }},
      {"statistic", SceneKind::Diary, plain(&Statistic::createScene)},
      {"startup", SceneKind::Screen, plain(&Startup::createScene)},
      {"about", SceneKind::Screen, plain(&About::createScene)},
      {"facedemo", SceneKind::Demo, plain(&FaceDemo::createScene)},
      {"records", SceneKind::Screen, plain(&Records::createScene)},
  };
  for (const MiniGame& game : miniGames()) {
    scenes.push_back({game.name, SceneKind::Game, plain(game.createScene)});
    // The factory keeps a reference to the table's entry, not a copy, and the registry holds on to
    // it after this list is gone: the entries must stay in place for as long as a result can be
    // created.
    scenes.push_back({resultSceneName(game), SceneKind::Result,
                      [&game](const eng::SceneValue& played) { return game.createResultScene(game, played); }});
  }
  return scenes;
}

const char* sceneKindName(SceneKind kind) {
  switch (kind) {
    case SceneKind::Room: return "room";
    case SceneKind::Diary: return "diary";
    case SceneKind::Screen: return "screen";
    case SceneKind::Demo: return "demo";
    case SceneKind::Game: return "game";
    case SceneKind::Result: return "result";
  }
  // Reached only by a value outside the enumerators; a new kind needs its own case above, or its
  // name comes out empty.
  return "";
}

// Must run before the first scene is chosen, since a start scene is looked up by name in the
// registry.
void registerGameScenes() {
  auto& registry = eng::SceneRegistry::instance();
  for (const NamedScene& scene : namedScenes()) registry.addTakingValue(scene.name, scene.create);
}
