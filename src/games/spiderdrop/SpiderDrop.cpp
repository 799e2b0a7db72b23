// The SpiderDrop waiting room, until the game itself is built.
#include "games/spiderdrop/SpiderDrop.h"

#include "engine/layer.h"
#include "games/waiting_room.h"

eng::Scene* SpiderDrop::createScene() {
  auto* scene = eng::Scene::create();
  if (auto* layer = SpiderDrop::create()) scene->addChild(layer);
  return scene;
}

SpiderDrop* SpiderDrop::create() {
  auto* layer = eng::make<SpiderDrop>();
  return layer->init() ? layer : nullptr;
}

bool SpiderDrop::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "SpiderDrop");
  return true;
}
