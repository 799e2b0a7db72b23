// The SwipeMe result: "Game Over" springing in, the points with their caption, and "New Best" or
// the standing best, over the faded room; the result shell counts the game (keeping the best and
// the run's total) and answers home and replay.
#pragma once
#include "games/result_shell.h"

class SwipeMeResult : public ResultScene<SwipeMeResult> {
 protected:
  ResultOutcome keep(const ScoreBook& scores, const PlayedGame& played) override;
  void showPictures() override;
  // The title, the points, and "New Best" or the "Best" line, as the score keeper settled them.
  void showResult() override;
};
