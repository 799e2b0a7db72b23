#include "games/game_table.h"

#include "games/rescueme/RescueMe.h"
#include "games/rescueme/RescueMeResult.h"
#include "games/spiderdrop/SpiderDrop.h"
#include "games/spiderdrop/SpiderDropResult.h"
#include "games/swipeme/SwipeMe.h"
#include "games/swipeme/SwipeMeResult.h"
#include "games/touchme/TouchMe.h"
#include "games/touchme/TouchMeResult.h"

const std::vector<MiniGame>& miniGames() {
  static const std::vector<MiniGame> games = {
      {"rescueme", "RescueMe", "rescue_me", &RescueMe::createScene, &RescueMeResult::createScene, -1.15f, 1.35f},
      {"touchme", "TouchMe", "touch_me", &TouchMe::createScene, &TouchMeResult::createScene, 0.0f, 1.35f},
      {"spiderdrop", "SpiderDrop", "spider_drop", &SpiderDrop::createScene, &SpiderDropResult::createScene, 1.15f,
       1.35f},
      {"swipeme", "SwipeMe", "swipe_me", &SwipeMe::createScene, &SwipeMeResult::createScene, -1.15f, 2.7f},
  };
  return games;
}

std::string resultSceneName(const MiniGame& game) { return std::string(game.name) + "result"; }
