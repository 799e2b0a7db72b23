#include "records/sticker_rules.h"

namespace {

bool countsDown(Measure m) { return m == Measure::FoodKindsLeft || m == Measure::DrinkKindsLeft; }

}  // namespace

const std::vector<Sticker>& stickers() {
  static const std::vector<Sticker> table = {
      {"first_touchme", "First Touch", "Play a game of TouchMe", Measure::TouchMeGames, 1},
      {"first_spiderdrop", "Spider Spotter", "Play a game of SpiderDrop", Measure::SpiderDropGames, 1},
      {"first_swipeme", "First Swipe", "Play a game of SwipeMe", Measure::SwipeMeGames, 1},
      {"first_rescueme", "Little Rescuer", "Play a game of RescueMe", Measure::RescueMeGames, 1},
      {"touchme_1000", "Money Maker", "Win $1,000 in one game of TouchMe", Measure::TouchMeBest, 1000},
      {"spiderdrop_500", "Spider Dodger", "Score 500 in one game of SpiderDrop", Measure::SpiderDropBest, 500},
      {"swipeme_500", "Bubble Popper", "Score 500 in one game of SwipeMe", Measure::SwipeMeBest, 500},
      {"swipeme_board", "Board Sweeper", "Burst 25 faces, a full board, in one game of SwipeMe", Measure::SwipeMeBursts,
       25},
      {"rescueme_level_5", "Angel Friend", "Reach level 5 in RescueMe", Measure::RescueMeLevel, 5},
      {"rescueme_level_10", "Angel Guard", "Reach level 10 in RescueMe", Measure::RescueMeLevel, 10},
      {"rescueme_level_20", "Angel Hero", "Reach level 20 in RescueMe", Measure::RescueMeLevel, 20},
      {"diary_week", "Week of Moods", "Keep a mood in the diary 7 days in a row", Measure::DiaryRun, 7},
      {"every_food", "Gourmet", "Give Tibos every food on the tray", Measure::FoodKindsLeft, 0},
      {"every_drink", "Taster", "Give Tibos every drink on the tray", Measure::DrinkKindsLeft, 0},
      {"good_cook", "Good Cook", "Give Tibos 50 foods or drinks", Measure::Fed, 50},
      {"first_shower", "Squeaky Clean", "Give Tibos a shower", Measure::Showers, 1},
      {"giggles", "Giggle Box", "Tickle Tibos's ears 10 times", Measure::Tickles, 10},
      {"month_together", "Old Friends", "Look after Tibos for 30 days", Measure::CareDays, 30},
  };
  return table;
}

std::string stickerPicture(const Sticker& sticker) { return std::string("records/stickers/") + sticker.id + ".png"; }

double measureOf(const PlayRecord& r, Measure m) {
  switch (m) {
    case Measure::TouchMeGames: return r.touchMe.played;
    case Measure::SpiderDropGames: return r.spiderDrop.played;
    case Measure::SwipeMeGames: return r.swipeMe.played;
    case Measure::RescueMeGames: return r.rescueMe.played;
    case Measure::TouchMeBest: return r.touchMe.best;
    case Measure::SpiderDropBest: return r.spiderDrop.best;
    case Measure::SwipeMeBest: return r.swipeMe.best;
    case Measure::RescueMeLevel: return r.rescueMe.total;
    case Measure::SwipeMeBursts: return r.swipeMeMostBursts;
    case Measure::DiaryRun: return r.longestDiaryRun;
    case Measure::FoodKindsLeft: return r.foodKinds - r.foodKindsGiven;
    case Measure::DrinkKindsLeft: return r.drinkKinds - r.drinkKindsGiven;
    case Measure::Fed: return r.fed;
    case Measure::Showers: return r.showers;
    case Measure::Tickles: return r.tickles;
    case Measure::CareDays: return r.careDays;
  }
  return 0;
}

bool earns(const PlayRecord& record, const Sticker& sticker) {
  const double value = measureOf(record, sticker.measure);
  if (!countsDown(sticker.measure)) return value >= sticker.atLeast;
  // A tray with nothing on it leaves nothing to give: no sticker for that.
  const int kinds = sticker.measure == Measure::FoodKindsLeft ? record.foodKinds : record.drinkKinds;
  return kinds > 0 && value <= sticker.atLeast;
}

std::vector<const Sticker*> newlyEarned(const PlayRecord& record, const std::set<std::string>& earned) {
  std::vector<const Sticker*> found;
  for (const Sticker& sticker : stickers())
    if (!earned.count(sticker.id) && earns(record, sticker)) found.push_back(&sticker);
  return found;
}
