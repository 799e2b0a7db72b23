// The SwipeMe mini-game.
#pragma once
#include "engine/layer.h"

namespace eng { class Scene; }

class SwipeMe : public eng::Layer {
 public:
  static eng::Scene* createScene();
};
