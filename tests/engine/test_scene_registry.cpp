// The named scenes: a scene reached by name is built afresh, and one that takes a value is built
// from the value it is handed (an empty one when nothing is handed).
#include <gtest/gtest.h>

#include <string>

#include "engine/layer.h"
#include "engine/scene_registry.h"
#include "test_support.h"

using namespace eng;

namespace {

// A scene that shows what it was handed, by its name.
Scene* sceneNamedBy(const SceneValue& value) {
  Scene* scene = Scene::create();
  if (const int* level = std::any_cast<int>(&value)) scene->setName("level " + std::to_string(*level));
  else scene->setName(value.has_value() ? "something else" : "nothing");
  return scene;
}

TEST(SceneRegistryTest, AScenePassedAValueIsBuiltFromIt) {
  enginetest::HeadlessEngine engine;
  SceneRegistry registry;
  registry.addTakingValue("level", sceneNamedBy);
  int plainBuilt = 0;
  registry.add("plain", [&plainBuilt] {
    ++plainBuilt;
    return Scene::create();
  });
  const struct {
    const char* scene;
    SceneValue value;
    const char* built;  // the name the scene was given, "" for a plain one
  } cases[] = {
      {"level", SceneValue(3), "level 3"},
      {"level", SceneValue(), "nothing"},
      {"level", SceneValue(std::string("3")), "something else"},
      {"plain", SceneValue(7), ""},
      {"plain", SceneValue(), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Scene* scene = registry.create(c.scene, c.value);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), c.built);
  }
  EXPECT_EQ(plainBuilt, 2) << "a plain scene is built each time, whatever it is handed";
  EXPECT_EQ(registry.create("nosuchscene", SceneValue(1)), nullptr);
  EXPECT_EQ(registry.names(), (std::vector<std::string>{"level", "plain"}));
}

}  // namespace
