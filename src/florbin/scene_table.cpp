// The game's named scenes, for starting one directly from the command line and for going from
// scene to scene by name.
#include "florbin/scene_table.h"

#include "diary/statistic.h"
#include "engine/scene_registry.h"
#include "face/face_demo.h"
#include "games/game_table.h"
#include "home/home.h"
#include "records/records_scene.h"
#include "screens/about.h"
#include "screens/startup.h"

std::vector<NamedScene> namedScenes() {
  std::vector<NamedScene> scenes = {
      {"home", SceneKind::Room, &Home::createScene},         {"statistic", SceneKind::Diary, &Statistic::createScene},
      {"startup", SceneKind::Screen, &Startup::createScene}, {"about", SceneKind::Screen, &About::createScene},
      {"facedemo", SceneKind::Demo, &FaceDemo::createScene}, {"records", SceneKind::Screen, &Records::createScene},
  };
  for (const MiniGame& game : miniGames()) {
    scenes.push_back({game.name, SceneKind::Game, game.createScene});
    scenes.push_back({resultSceneName(game), SceneKind::Result, game.createResultScene});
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
  return "";
}

void registerGameScenes() {
  auto& registry = eng::SceneRegistry::instance();
  for (const NamedScene& scene : namedScenes()) registry.add(scene.name, scene.create);
}
