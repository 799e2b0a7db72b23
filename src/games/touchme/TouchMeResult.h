// The TouchMe result scene. For now a waiting room with the game's name and a way home; the
// result scene itself takes its place later.
#pragma once
#include "app/SceneLayer.h"

class TouchMeResult : public SceneLayer<TouchMeResult> {
 public:
  // The background, the game's name and the home button.
  bool init() override;
  // The back key leads home, as the home button does.
  void onBackKey() override;
};
