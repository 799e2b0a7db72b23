// The RescueMe waiting room, until the game itself is built.
#include "games/rescueme/RescueMe.h"

#include "engine/layer.h"
#include "games/waiting_room.h"

eng::Scene* RescueMe::createScene() {
  auto* scene = eng::Scene::create();
  if (auto* layer = RescueMe::create()) scene->addChild(layer);
  return scene;
}

RescueMe* RescueMe::create() {
  auto* layer = eng::make<RescueMe>();
  return layer->init() ? layer : nullptr;
}

bool RescueMe::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "RescueMe");
  return true;
}
