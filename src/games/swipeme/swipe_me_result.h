// The SwipeMe result scene: counts the game, shows its points, keeps the best and the run's
// total in the settings store, announces a new best or shows the standing one, and leads home
// or to a new game.
#pragma once
#include "app/scene_layer.h"
#include "engine/geometry.h"
#include "games/score_keeper.h"

namespace eng {
class MenuItemImage;
}

class SwipeMeResult : public SceneLayer<SwipeMeResult> {
 public:
  // Counts the game, lays out the screen and shows the result.
  bool init() override;
  // The back key does what the home button does.
  void onBackKey() override;
  // The title, the points, and "New Best" or the "Best" line, as the score keeper settled them.
  void showResult();
  void onHome();    // back to the room, which then knows a game was just played
  void onReplay();  // a new game

  float scaleFactor = 1;    // screen width / 320
  PointsOutcome outcome{};  // the game counted, the best and the total settled and stored
  eng::MenuItemImage* homeButton = nullptr;
  eng::MenuItemImage* replayButton = nullptr;
};
