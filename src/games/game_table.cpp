#include "games/game_table.h"

#include <climits>
#include <stdexcept>

#include "games/rescueme/rescue_me.h"
#include "games/rescueme/rescue_me_result.h"
#include "games/spiderdrop/spider_drop.h"
#include "games/spiderdrop/spider_drop_result.h"
#include "games/swipeme/swipe_me.h"
#include "games/swipeme/swipe_me_result.h"
#include "games/touchme/touchme.h"
#include "games/touchme/touchme_result.h"
#include "records/record_keys.h"

namespace {

// The highest bests play can leave. TouchMe's money is a float that grows by $100 a tap: from
// 2^31 on a $100 step rounds away, so no game ends above $2,147,483,648. SpiderDrop's points are
// a float too, and a spider brings at most 50: from 2^30 on that rounds away. SwipeMe counts in
// ints. RescueMe's stored best is never read back.
constexpr double kTouchMeHighestBest = 2147483648.0;
constexpr double kSpiderDropHighestBest = 1073741824.0;
constexpr double kSwipeMeHighestBest = INT_MAX;

const ScoreBook kRescueMeScores{
    "RescueMe_PlayingCounter", "RescueMe_BestResult_Score", nullptr, "RescueMe_BestResult_Level", 0, nullptr, nullptr};
const ScoreBook kTouchMeScores{"TouchMe_PlayingCounter",
                               "TouchMe_BestResult_GotPoint",
                               "TouchMe_totalGotMoney",
                               nullptr,
                               kTouchMeHighestBest,
                               recordkeys::kTouchMeAllTime,
                               nullptr};
const ScoreBook kSpiderDropScores{"SpiderDrop_PlayingCounter",
                                  "SpiderDrop_BestResult_GotPoint",
                                  "SpiderDrop_totalGotPoint",
                                  nullptr,
                                  kSpiderDropHighestBest,
                                  recordkeys::kSpiderDropAllTime,
                                  nullptr};
const ScoreBook kSwipeMeScores{
    "SwipeMe_PlayingCounter", "SwipeMe_BestResult_GotPoint", "SwipeMe_totalGotPoint",       nullptr,
    kSwipeMeHighestBest,      recordkeys::kSwipeMeAllTime,   recordkeys::kSwipeMeMostBursts};

}  // namespace

const std::vector<MiniGame>& miniGames() {
  static const std::vector<MiniGame> games = {
      {"rescueme", "RescueMe", "rescue_me", &RescueMe::createScene, &RescueMeResult::createScene, -1.15f, 1.35f,
       kRescueMeScores},
      {"touchme", "TouchMe", "touch_me", &TouchMe::createScene, &TouchMeResult::createScene, 0.0f, 1.35f,
       kTouchMeScores},
      {"spiderdrop", "SpiderDrop", "spider_drop", &SpiderDrop::createScene, &SpiderDropResult::createScene, 1.15f,
       1.35f, kSpiderDropScores},
      {"swipeme", "SwipeMe", "swipe_me", &SwipeMe::createScene, &SwipeMeResult::createScene, -1.15f, 2.7f,
       kSwipeMeScores},
  };
  return games;
}

const MiniGame& miniGame(const std::string& name) {
  for (const MiniGame& game : miniGames())
    if (name == game.name) return game;
  throw std::out_of_range("no mini-game named " + name);
}

std::string resultSceneName(const MiniGame& game) { return std::string(game.name) + "result"; }
