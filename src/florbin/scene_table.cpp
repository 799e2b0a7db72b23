// The game's named scenes, for starting one directly from the command line and for going from
// scene to scene by name.
#include "florbin/scene_table.h"

#include "diary/statistic.h"
#include "engine/scene_registry.h"
#include "face/face_demo.h"
#include "games/game_table.h"
#include "home/home.h"
#include "screens/about.h"
#include "screens/startup.h"

void registerGameScenes() {
  auto& registry = eng::SceneRegistry::instance();
  registry.add("home", &Home::createScene);
  registry.add("statistic", &Statistic::createScene);
  registry.add("startup", &Startup::createScene);
  registry.add("about", &About::createScene);
  registry.add("facedemo", &FaceDemo::createScene);
  for (const MiniGame& game : miniGames()) {
    registry.add(game.name, game.createScene);
    registry.add(resultSceneName(game), game.createResultScene);
  }
}
