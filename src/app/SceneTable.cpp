// The game's named scenes, for starting one directly from the command line and for going from
// scene to scene by name.
#include "app/SceneTable.h"

#include "diary/Statistic.h"
#include "engine/scene_registry.h"
#include "face/FaceDemo.h"
#include "games/game_table.h"
#include "home/Home.h"
#include "screens/About.h"
#include "screens/Startup.h"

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
