// The SpiderDrop mini-game.
#pragma once
#include "engine/layer.h"

namespace eng { class Scene; }

class SpiderDrop : public eng::Layer {
 public:
  static eng::Scene* createScene();
};
