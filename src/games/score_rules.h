// The rules the result scenes keep their numbers by, as plain functions: counting one more game,
// which stored bests play could have left, which game beats the best, the run's total, and
// RescueMe's best of a run. Nothing here touches the settings store or a picture.
#pragma once

// The count after one more game: the stored count + 1, staying at the largest int once it is
// there. A count below 0 is none that play could have stored and counts as no game yet.
int countOneMoreGame(int storedCount);

// The run's total after a game: a float sum adds as it always did; an int sum stops at the
// largest (or smallest) int instead of wrapping round.
float addToTotal(float total, float points);
int addToTotal(int total, int points);

// A stored best as the game's play could have left it: from 0 up to `highestBest`. Anything else
// (below 0, above what the game's points can reach, not a number) reads as no best, 0.
double bestPlayCouldLeave(double storedBest, double highestBest);

// The rule of the three points games (TouchMe, SpiderDrop, SwipeMe): a positive best is beaten
// by more points; with no best yet any points above 0 are a new best, so a game that won
// nothing never is one.
bool beatsBest(double points, double best);

// RescueMe's best of this run of the app: the level reached and the score on it.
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
