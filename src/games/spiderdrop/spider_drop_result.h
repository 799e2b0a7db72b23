// The SpiderDrop result: "Game Over" springing in, the points just scored with their caption,
// and "New Best" or the standing best, over the faded room; the result shell counts the game
// (keeping the best and the total) and answers home and replay. Members are public so that
// tests can look at what it shows.
#pragma once
#include "games/result_shell.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class SpiderDropResult : public ResultScene<SpiderDropResult> {
 public:
  eng::Sprite* title = nullptr;
  eng::Label* pointsLabel = nullptr;
  eng::Label* captionLabel = nullptr;
  eng::Label* newBestLabel = nullptr;    // null unless the game beat the best
  eng::Label* bestLabel = nullptr;       // "Best", null unless a standing best shows
  eng::Label* bestValueLabel = nullptr;  // "$<best>", with bestLabel

 protected:
  ResultOutcome keep(const ScoreBook& scores, const PlayedGame& played) override;
  void showPictures() override;
  // The points, the caption, and "New Best" or the standing best, as the score keeper settled them.
  void showResult() override;
};
