// The TouchMe play scene. For now a waiting room with the game's name and a way home; the
// play scene itself takes its place later.
#pragma once
#include "app/SceneLayer.h"

class TouchMe : public SceneLayer<TouchMe> {
 public:
  // The background, the game's name and the home button.
  bool init() override;
  // The back key leads home, as the home button does.
  void onBackKey() override;
};
