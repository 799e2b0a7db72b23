/*
 * Builds a scene by its registered name and passes it to the director.
 */
#include "app/navigation.h"

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_registry.h"

bool goToScene(const std::string& name, float fadeSeconds, const eng::SceneValue& value) {
  eng::Scene* scene = eng::SceneRegistry::instance().create(name, value);
  if (!scene) {
    eng::logLine(eng::LogLevel::Error, "no scene is called \"%s\"", name.c_str());
    // Nothing has been replaced yet, so the running scene carries on.
    return false;
  }
  eng::director().replaceScene(scene, fadeSeconds);
  return true;
}
