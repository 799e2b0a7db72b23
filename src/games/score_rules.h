// The rules the result scenes keep their numbers by, as plain functions: counting one more game,
// which stored bests play could have left, which game beats the best and the run's total (a
// game with a rule of its own keeps it in its folder). Nothing here touches the settings store
// or a picture.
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

// The rule of the points games: a positive best is beaten by more points; with no best yet any
// points above 0 are a new best, so a game that won nothing never is one.
bool beatsBest(double points, double best);
