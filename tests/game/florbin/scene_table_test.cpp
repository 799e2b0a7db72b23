// Every named scene is registered and builds the scene it names.
#include <gtest/gtest.h>

#include <functional>

#include "app/navigation.h"
#include "diary/statistic.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/scene_registry.h"
#include "face/face_demo.h"
#include "florbin/scene_table.h"
#include "games/game_table.h"
#include "games/rescueme/rescue_me.h"
#include "games/spiderdrop/spider_drop.h"
#include "games/swipeme/swipe_me.h"
#include "games/touchme/touchme.h"
#include "games/touchme/touchme_result.h"
#include "home/home.h"
#include "screens/about.h"
#include "screens/startup.h"
#include "support/game_world.h"

namespace {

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
      {"home", holds<Home>},
      {"statistic", holds<Statistic>},
      {"startup", holds<Startup>},
      {"about", holds<About>},
      {"facedemo", holds<FaceDemo>},
      {"touchme", holds<TouchMe>},
      {"spiderdrop", holds<SpiderDrop>},
      {"swipeme", holds<SwipeMe>},
      {"rescueme", holds<RescueMe>},
  };
  auto& registry = eng::SceneRegistry::instance();
  for (const auto& [name, isRight] : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(registry.has(name));
    eng::Scene* scene = registry.create(name);
    world.run(scene);
    EXPECT_TRUE(isRight(scene));
  }
  // Every mini-game of the game table is there by its name, and its result scene too.
  for (const MiniGame& game : miniGames()) {
    for (const std::string& name : {std::string(game.name), resultSceneName(game)}) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(registry.has(name));
      eng::Scene* scene = registry.create(name);
      world.run(scene);
      EXPECT_FALSE(scene->getChildren().empty());
    }
  }
  EXPECT_FALSE(registry.has("nosuchscene"));
}

}  // namespace

namespace {

// A scene leaves for another by its name; a name that no scene has changes nothing.
TEST(Navigation, GoesToANamedSceneThroughTheFadeAndRefusesUnknownNames) {
  GameWorld world;
  world.prepareResources();
  world.run(eng::SceneRegistry::instance().create("about"));
  EXPECT_FALSE(goToScene("nosuchscene"));
  EXPECT_FALSE(eng::director().isInTransition());
  EXPECT_TRUE(goToScene("touchmeresult", 0.5f));
  world.advance(0.55);
  EXPECT_TRUE(holds<TouchMeResult>(world.runningScene()));
}

}  // namespace
