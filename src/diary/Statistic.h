// The emotional diary.
#pragma once
#include "engine/layer.h"

namespace eng { class Scene; }

class Statistic : public eng::Layer {
 public:
  // Static, so a caller needs no Statistic to get the scene.
  static eng::Scene* createScene();
};
