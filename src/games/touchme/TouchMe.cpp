// The TouchMe waiting room, until the game itself is built.
#include "games/touchme/TouchMe.h"

#include "engine/layer.h"
#include "games/waiting_room.h"

eng::Scene* TouchMe::createScene() {
  auto* scene = eng::Scene::create();
  if (auto* layer = TouchMe::create()) scene->addChild(layer);
  return scene;
}

TouchMe* TouchMe::create() {
  auto* layer = eng::make<TouchMe>();
  return layer->init() ? layer : nullptr;
}

bool TouchMe::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "TouchMe");
  return true;
}
