// Puts every game's result statics (and the shared ones) back to their start values, for the tests
// that go through all four results.
#pragma once
#include "rescueme/rescue_me_game.h"
#include "spiderdrop/spider_drop_game.h"
#include "swipeme/swipe_me_table.h"
#include "touchme/touchme_world.h"

inline void resetEveryGamesResults() {
  resetSharedState();
  resetTouchMeState();
  resetSpiderDropState();
  resetSwipeMeManager();
  resetRescueMeState();
}
