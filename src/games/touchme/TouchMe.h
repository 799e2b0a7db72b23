// The TouchMe mini-game.
#pragma once
#include "engine/layer.h"

namespace eng { class Scene; }

class TouchMe : public eng::Layer {
 public:
  static eng::Scene* createScene();
};
