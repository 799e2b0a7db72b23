// The RescueMe result: the level and score with pulsing texts, the best of this run of the app,
// three freed angels flying across and the result tune, over the game's faded sky; its share
// button flashes a screenshot and hands it to the host. The result shell counts the game and
// answers home and replay. Members are public for tests and tools.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"
#include "games/result_shell.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class RescueMeResult : public ResultScene<RescueMeResult> {
 public:
  // Where the share button saves the screen (the phone's external storage).
  static constexpr const char* kCaptureFile = "/sdcard/RescueMe_CaptureScreen.jpg";

  // A text of the result's font at `size` x k, added with the z-order as its tag, pulsing after `delay`.
  eng::Label* addPulsingText(const std::string& text, float size, eng::Vec2 at, int z, float delay, bool green);
  void addSomeAngels();
  void angelStarEffect(eng::Sprite* angel);
  void capture();
  void captured(bool ok, const std::string& path);

  // The pictures of the shots flashed so far (the flash sprites show them).
  std::vector<std::unique_ptr<eng::Texture>> shots;

 protected:
  // The play counter and this run's best, by the score keeper.
  ResultOutcome keep(const ScoreBook& scores, const PlayedGame& played) override;
  void showPictures() override;
  // Banner, level, score, the best lines, the angels, then the result tune.
  void showResult() override;
  void share() override;
};
