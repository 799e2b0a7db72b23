// The TouchMe result scene: counts the game in the settings store, shows the money won, keeps
// the best result and this run's total, and leads home or to a new game.
// Members are public so that tests and tools can look at the scene.
#pragma once
#include "app/scene_layer.h"
#include "engine/geometry.h"
#include "games/score_keeper.h"

namespace eng {
class Label;
class MenuItemImage;
}  // namespace eng

class TouchMeResult : public SceneLayer<TouchMeResult> {
 public:
  // Counts the game, builds the pictures, the buttons and the result texts.
  bool init() override;
  // The back key does what the home button does.
  void onBackKey() override;

  // The money, "You have got", and "New Best" or the best so far, as the score keeper settled them.
  void showResult();
  void onHome();    // back to the room, which then asks about food, a drink or a shower
  void onReplay();  // a new game (an advert after the 2nd and every 6th counted game)

  float scaleFactor = 1;    // W / 320
  PointsOutcome outcome{};  // the game counted, the best and the total settled and stored

  eng::MenuItemImage* homeButton = nullptr;
  eng::MenuItemImage* replayButton = nullptr;
  eng::Label* moneyLabel = nullptr;
  eng::Label* newBestLabel = nullptr;    // shown only for a new best
  eng::Label* bestLabel = nullptr;       // "Best", shown when an earlier best stands
  eng::Label* bestMoneyLabel = nullptr;  // the best money beside it

 private:
  bool leaving_ = false;  // a button was tapped: the scene is fading away
};
