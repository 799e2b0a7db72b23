// The SpiderDrop result scene: counts the game, shows the points just scored, keeps the best and
// the total in the settings store, announces a new best or shows the standing one, and offers
// the way home and a new game. Members are public so that tests can look at what it shows.
#pragma once
#include "app/scene_layer.h"
#include "engine/geometry.h"
#include "games/score_keeper.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng

class SpiderDropResult : public SceneLayer<SpiderDropResult> {
 public:
  // Counts the game, then builds the background, the icon, the buttons and the result.
  bool init() override;
  // The points, the caption, and "New Best" or the standing best, as the score keeper settled them.
  void showResult();
  // Back to the room, which then asks what the pet needs after a game.
  void onHome();
  // Another game (now and then after an advertisement).
  void onReplay();
  // The back key does what the home button does.
  void onBackKey() override { onHome(); }

  float scaleFactor = 1;
  PointsOutcome outcome{};  // the game counted, the best and the total settled and stored

  eng::Sprite* title = nullptr;
  eng::Label* pointsLabel = nullptr;
  eng::Label* captionLabel = nullptr;
  eng::Label* newBestLabel = nullptr;    // null unless the game beat the best
  eng::Label* bestLabel = nullptr;       // "Best", null unless a standing best shows
  eng::Label* bestValueLabel = nullptr;  // "$<best>", with bestLabel
  eng::MenuItemImage* homeButton = nullptr;
  eng::MenuItemImage* replayButton = nullptr;
};
