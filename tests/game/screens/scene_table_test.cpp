// Every named scene is registered and builds the scene it names.
#include <gtest/gtest.h>

#include <functional>

#include "app/SceneTable.h"
#include "diary/Statistic.h"
#include "engine/layer.h"
#include "engine/scene_registry.h"
#include "face/FaceDemo.h"
#include "games/rescueme/RescueMe.h"
#include "games/spiderdrop/SpiderDrop.h"
#include "games/swipeme/SwipeMe.h"
#include "games/touchme/TouchMe.h"
#include "home/Home.h"
#include "screens/About.h"
#include "screens/Startup.h"
#include "support/game_world.h"

namespace {

// Builds scenes by name through the registry and checks the type of each one's first child, since
// that layer tells which scene it is. holds gives false for a null or childless scene instead of
// crashing, and its instances serve as the checks in the test's table.
template <class T>
bool holds(eng::Scene* scene) {
  return scene && !scene->getChildren().empty() && dynamic_cast<T*>(scene->getChildren().front().get());
}

TEST(SceneTable, EveryNameBuildsItsScene) {
  GameWorld world;
  world.prepareResources();
  registerGameScenes();
  registerGameScenes();  // a second call changes nothing
  const std::pair<const char*, std::function<bool(eng::Scene*)>> names[] = {
      {"home", holds<Home>},           {"statistic", holds<Statistic>}, {"startup", holds<Startup>},
      {"about", holds<About>},         {"facedemo", holds<FaceDemo>},   {"touchme", holds<TouchMe>},
      {"spiderdrop", holds<SpiderDrop>}, {"swipeme", holds<SwipeMe>},   {"rescueme", holds<RescueMe>},
  };
  auto& registry = eng::SceneRegistry::instance();
  for (const auto& [name, isRight] : names) {
    SCOPED_TRACE(name);
    // A missing name ends the whole test here, before create is called for it; a wrong layer
    // further down is only noted, and the loop goes on to the next name.
    ASSERT_TRUE(registry.has(name));
    eng::Scene* scene = registry.create(name);
    world.run(scene);
    EXPECT_TRUE(isRight(scene));
  }
}

}  // namespace
