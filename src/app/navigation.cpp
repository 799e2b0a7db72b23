#include "app/navigation.h"

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_registry.h"
#include "florbin/scene_table.h"

bool goToScene(const std::string& name, float fadeSeconds) {
  auto& registry = eng::SceneRegistry::instance();
  if (!registry.has(name)) registerGameScenes();
  eng::Scene* scene = registry.create(name);
  if (!scene) {
    eng::logLine(eng::LogLevel::Error, "no scene is called \"%s\"", name.c_str());
    return false;
  }
  eng::director().replaceScene(scene, fadeSeconds);
  return true;
}
