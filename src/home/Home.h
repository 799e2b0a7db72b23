// The living room with the pet.
#pragma once
#include "engine/layer.h"

namespace eng { class Scene; }

class Home : public eng::Layer {
 public:
  static eng::Scene* createScene();
};
