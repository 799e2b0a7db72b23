// The SwipeMe waiting room, until the game itself is built.
#include "games/swipeme/SwipeMe.h"

#include "engine/layer.h"
#include "games/waiting_room.h"

eng::Scene* SwipeMe::createScene() {
  auto* scene = eng::Scene::create();
  if (auto* layer = SwipeMe::create()) scene->addChild(layer);
  return scene;
}

SwipeMe* SwipeMe::create() {
  auto* layer = eng::make<SwipeMe>();
  return layer->init() ? layer : nullptr;
}

bool SwipeMe::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "SwipeMe");
  return true;
}
