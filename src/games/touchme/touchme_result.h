// The TouchMe result: the money won, "You have got", and "New Best" or the best so far, over
// the dimmed room with its ribbon; the result shell counts the game (keeping the best and this
// run's total) and answers home and replay. Members are public so that tests and tools can look
// at the scene.
#pragma once
#include "games/result_shell.h"

namespace eng {
class Label;
}

class TouchMeResult : public ResultScene<TouchMeResult> {
 public:
  eng::Label* moneyLabel = nullptr;
  eng::Label* newBestLabel = nullptr;    // shown only for a new best
  eng::Label* bestLabel = nullptr;       // "Best", shown when an earlier best stands
  eng::Label* bestMoneyLabel = nullptr;  // the best money beside it

 protected:
  ResultOutcome keep(const ScoreBook& scores, const PlayedGame& played) override;
  void showPictures() override;
  // The money, "You have got", and "New Best" or the best so far, as the score keeper settled them.
  void showResult() override;
};
