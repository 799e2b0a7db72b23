// The game's named scenes, for starting one directly from the command line.
#include "app/SceneTable.h"

#include "diary/Statistic.h"
#include "engine/scene_registry.h"
#include "face/FaceDemo.h"
#include "games/rescueme/RescueMe.h"
#include "games/spiderdrop/SpiderDrop.h"
#include "games/swipeme/SwipeMe.h"
#include "games/touchme/TouchMe.h"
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
  registry.add("touchme", &TouchMe::createScene);
  registry.add("spiderdrop", &SpiderDrop::createScene);
  registry.add("swipeme", &SwipeMe::createScene);
  registry.add("rescueme", &RescueMe::createScene);
}
