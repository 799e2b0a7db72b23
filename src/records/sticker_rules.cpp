/*
 * Decides which stickers a play record earns, from a fixed table that pairs a measure of the
 * record with a threshold. newlyEarned walks the table, passes over the ids already earned and
 * asks earns about the rest; earns takes the number from measureOf and compares it upwards, or
 * downwards for the measures that count what is left. Nothing is stored here: the caller brings
 * the record and the earned ids and does what it wants with the result.
 */
#include "records/sticker_rules.h"

namespace {

// Marks a sticker's name and rule for the catalogue (the rules see no runtime: the records
// screen translates them where it shows them).
constexpr const char* trNoop(const char* text) { return text; }

// A new measure that counts down must be listed here. Otherwise earns would test it with >=, and a
// threshold of 0 would be met with 3 kinds still to give.
bool countsDown(Measure m) { return m == Measure::FoodKindsLeft || m == Measure::DrinkKindsLeft; }

}  // namespace

const std::vector<Sticker>& stickers() {
  // Built on the first call and kept until the program ends, so pointers and references to its
  // rows can be held, as newlyEarned and the records screen's tap handlers do.
  static const std::vector<Sticker> table = {
      {"first_touchme", trNoop("First Touch"), trNoop("Play a game of TouchMe"), Measure::TouchMeGames, 1},
      {"first_spiderdrop", trNoop("Spider Spotter"), trNoop("Play a game of SpiderDrop"), Measure::SpiderDropGames, 1},
      {"first_swipeme", trNoop("First Swipe"), trNoop("Play a game of SwipeMe"), Measure::SwipeMeGames, 1},
      {"first_rescueme", trNoop("Little Rescuer"), trNoop("Play a game of RescueMe"), Measure::RescueMeGames, 1},
      {"touchme_1000", trNoop("Money Maker"), trNoop("Win $1,000 in one game of TouchMe"), Measure::TouchMeBest, 1000},
      {"spiderdrop_500", trNoop("Spider Dodger"), trNoop("Score 500 in one game of SpiderDrop"),
       Measure::SpiderDropBest, 500},
      {"swipeme_500", trNoop("Bubble Popper"), trNoop("Score 500 in one game of SwipeMe"), Measure::SwipeMeBest, 500},
      {"swipeme_board", trNoop("Board Sweeper"), trNoop("Burst 25 faces, a full board, in one game of SwipeMe"),
       Measure::SwipeMeBursts, 25},
      {"rescueme_level_5", trNoop("Angel Friend"), trNoop("Reach level 5 in RescueMe"), Measure::RescueMeLevel, 5},
      {"rescueme_level_10", trNoop("Angel Guard"), trNoop("Reach level 10 in RescueMe"), Measure::RescueMeLevel, 10},
      {"rescueme_level_20", trNoop("Angel Hero"), trNoop("Reach level 20 in RescueMe"), Measure::RescueMeLevel, 20},
      {"diary_week", trNoop("Week of Moods"), trNoop("Keep a mood in the diary 7 days in a row"), Measure::DiaryRun, 7},
      {"every_food", trNoop("Gourmet"), trNoop("Give Tibos every food on the tray"), Measure::FoodKindsLeft, 0},
      {"every_drink", trNoop("Taster"), trNoop("Give Tibos every drink on the tray"), Measure::DrinkKindsLeft, 0},
      {"good_cook", trNoop("Good Cook"), trNoop("Give Tibos 50 foods or drinks"), Measure::Fed, 50},
      {"first_shower", trNoop("Squeaky Clean"), trNoop("Give Tibos a shower"), Measure::Showers, 1},
      {"giggles", trNoop("Giggle Box"), trNoop("Tickle Tibos's ears 10 times"), Measure::Tickles, 10},
      {"month_together", trNoop("Old Friends"), trNoop("Look after Tibos for 30 days"), Measure::CareDays, 30},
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
    // The level is kept in the total of RescueMe's record, not in its best.
    case Measure::RescueMeLevel: return r.rescueMe.total;
    case Measure::SwipeMeBursts: return r.swipeMeMostBursts;
    case Measure::DiaryRun: return r.longestDiaryRun;
    // With 8 kinds on the tray and 5 given this is 3; it reaches 0 when none is left to give.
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
  // Reaching the threshold is enough: a best of exactly 1000 earns touchme_1000.
  if (!countsDown(sticker.measure)) return value >= sticker.atLeast;
  // A tray with nothing on it leaves nothing to give: no sticker for that.
  const int kinds = sticker.measure == Measure::FoodKindsLeft ? record.foodKinds : record.drinkKinds;
  // With 8 kinds all given, 0 <= 0 earns the sticker. An empty tray also leaves 0, which is why
  // kinds is checked as well.
  return kinds > 0 && value <= sticker.atLeast;
}

// One record can earn several at once: level 12 in RescueMe gives both rescueme_level_5 and
// rescueme_level_10. The set is not changed, so until the caller adds the new ids, another call
// finds the same stickers again.
std::vector<const Sticker*> newlyEarned(const PlayRecord& record, const std::set<std::string>& earned) {
  std::vector<const Sticker*> found;
  for (const Sticker& sticker : stickers())
    if (!earned.count(sticker.id) && earns(record, sticker)) found.push_back(&sticker);
  return found;
}
