// The highest bests the games table gives each game's play.
#include <climits>

#include "games/game_table.h"

// TouchMe's money and SpiderDrop's points are float sums: the highest best of each is where the
// largest step of its play stops changing the sum, so no game ever ends above it.
TEST(GameTable, TheHighestBestsAreWhereThePlaysFloatSumsStopGrowing) {
  const struct {
    const char* game;
    float step;  // the most one tap or one spider brings
  } games[] = {{"touchme", 100}, {"spiderdrop", 50}};
  for (const auto& g : games) {
    SCOPED_TRACE(g.game);
    const auto highest = float(miniGame(g.game).scores.highestBest);
    // From below, step by step as the game's play adds: the sum reaches the highest best and stays.
    float sum = highest - 40 * g.step;
    for (int step = 0; step < 1000; ++step) sum += g.step;
    EXPECT_EQ(sum, highest);
  }
  EXPECT_EQ(miniGame("swipeme").scores.highestBest, INT_MAX);  // SwipeMe's points are an int
}
