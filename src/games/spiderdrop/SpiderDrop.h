// The SpiderDrop mini-game. For now a waiting room with the game's name and a way home; the
// play scene itself takes its place later.
#pragma once
#include "engine/layer.h"

namespace eng { class Scene; }

class SpiderDrop : public eng::Layer {
 public:
  // A new scene holding one SpiderDrop layer.
  static eng::Scene* createScene();
  // A new layer, or null when the base layer cannot be set up.
  static SpiderDrop* create();
  // The background, the game's name and the home button.
  bool init() override;
};
