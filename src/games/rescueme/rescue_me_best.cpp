/*
 * Level outranks score, so level 3 with 10 points beats level 2 with 900, and an exact tie changes
 * nothing.
 */
#include "games/rescueme/rescue_me_best.h"

RescueBestOutcome settleRescueBest(int playingCounter, RescueBest played, RescueBest standing) {
  if (playingCounter == 1 && played.level == 1) return {{1, played.score}, false, true};
  const bool higher = played.level > standing.level ||
                      (played.level == standing.level && played.score > standing.score);
  if (higher) return {played, true, true};
  return {standing, false, false};
}
