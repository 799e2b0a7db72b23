// The About page: an information picture and a pulsing home button back to the room.
#pragma once
#include "app/SceneLayer.h"

class About : public SceneLayer<About> {
 public:
  static constexpr int kMenuTag = 2;  // the menu holding the home button
  bool init() override;

 private:
  void goHome();
};
