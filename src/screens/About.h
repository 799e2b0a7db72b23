// The About page: an information picture and a pulsing home button back to the room.
#pragma once
#include "engine/layer.h"

namespace eng { class Scene; }

class About : public eng::Layer {
 public:
  static constexpr int kMenuTag = 2;  // the menu holding the home button
  // A new scene holding an About layer.
  static eng::Scene* createScene();
  static About* create();
  bool init() override;

 private:
  void goHome();
};
