// RescueMe's best of this run of the app, as a plain rule: the level reached and the score on it.
// Nothing here touches the settings store or a picture.
#pragma once

struct RescueBest {
  int level = 1;
  int score = 0;
};

// What RescueMe's result decides about the best.
struct RescueBestOutcome {
  RescueBest best;     // the best after this game
  bool isNewBest;      // "New Best" is shown
  bool storesTheBest;  // the best is written to the store
};

// The very first game of the app, ended on level 1, sets the best without being called a new
// best; after it a higher level, or the same level with a higher score, is a new best.
RescueBestOutcome settleRescueBest(int playingCounter, RescueBest played, RescueBest standing);
