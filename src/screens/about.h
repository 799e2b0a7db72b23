// The About page: an information picture and a pulsing home button back to the room (Esc, the
// back key, does the same).
#pragma once
#include "app/scene_layer.h"

class About : public SceneLayer<About> {
 public:
  static constexpr int kMenuTag = 2;  // the menu holding the home button
  bool init() override;
  void onBackKey() override { goHome(); }

 private:
  void goHome();
};
