// The RescueMe mini-game.
#pragma once
#include "engine/layer.h"

namespace eng { class Scene; }

class RescueMe : public eng::Layer {
 public:
  static eng::Scene* createScene();
};
