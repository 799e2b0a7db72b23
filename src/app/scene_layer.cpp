// The set-up, touch listener and sound effects every scene shares.
#include "app/scene_layer.h"

#include "app/game_manager.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/touch.h"

bool SceneLayerBase::init() {
  // The engine's own set-up comes first; when it fails nothing is measured, and the false result
  // makes create() return null.
  if (!eng::Layer::init()) return false;
  screenSize = eng::director().getOpenGLView()->getFrameSize();
  screenCenter = {screenSize.width / 2, screenSize.height / 2};
  return true;
}

eng::TouchListener* SceneLayerBase::listenToTouches(TouchHandlers handlers, bool enabled) {
  // Dropping the earlier listeners first means a second call replaces the handlers instead of
  // running two sets for one touch.
  removeAllTouchListeners();
  auto listener = eng::TouchListener::create();
  listener->swallowTouches = true;
  listener->onTouchBegan = std::move(handlers.began);
  listener->onTouchMoved = std::move(handlers.moved);
  listener->onTouchEnded = std::move(handlers.ended);
  listener->onTouchCancelled = std::move(handlers.cancelled);
  listener->enabled = enabled;
  return addTouchListener(std::move(listener));
}

void SceneLayerBase::playEffect(const std::string& path) const {
  if (soundIsOn()) eng::audio().playEffect(path);
}

void SceneLayerBase::playEffect(std::string (*drawFile)()) const {
  // With sound off drawFile() is not called, so no random value is used up and the sequence later
  // draws see stays unchanged.
  if (soundIsOn()) eng::audio().playEffect(drawFile());
}

bool SceneLayerBase::soundIsOn() const { return GameManager::soundOn; }
