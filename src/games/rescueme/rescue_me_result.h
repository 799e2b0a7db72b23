// The RescueMe result: counts the game, keeps the best result of this run of the app, shows the
// level and score with pulsing texts while three freed angels fly across, and offers home,
// share (a screenshot handed to the host) and replay. Members are public for tests and tools.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/scene_layer.h"
#include "engine/geometry.h"
#include "engine/texture.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace eng

class RescueMeResult : public SceneLayer<RescueMeResult> {
 public:
  // Where the share button saves the screen (the phone's external storage).
  static constexpr const char* kCaptureFile = "/sdcard/RescueMe_CaptureScreen.jpg";

  // Counts the game, settles the best result, builds the screen and plays the result tune.
  bool init() override;
  // The back key acts as the home button.
  void onBackKey() override;

  void countGameAndSettleBest();  // the play counter and this run's best, by the score keeper
  void createButtons();           // home, share and replay, breathing
  void showResult();              // banner, level, score, the best lines, the angels
  // A text of the result's font at `size` x k, added with the z-order as its tag, pulsing after `delay`.
  eng::Label* addPulsingText(const std::string& text, float size, eng::Vec2 at, int z, float delay, bool green);
  void addSomeAngels();
  void angelStarEffect(eng::Sprite* angel);
  void capture();
  void captured(bool ok, const std::string& path);

  void onHome();
  void onShare();
  void onReplay();
  void playButtonSound() const;

  float scaleFactor = 1;  // W / 320
  eng::Menu* menu = nullptr;
  eng::MenuItemImage* homeButton = nullptr;
  eng::MenuItemImage* shareButton = nullptr;
  eng::MenuItemImage* replayButton = nullptr;
  bool leaving = false;  // home or replay was tapped; the scene is on its way out
  // The pictures of the shots flashed so far (the flash sprites show them).
  std::vector<std::unique_ptr<eng::Texture>> shots;
};
