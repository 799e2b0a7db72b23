// How RescueMe's result counts a game: the play counter, this run's best (never read back from
// the store), the best written when it is set, the records of the highest level and the top
// score, and the stickers they earn.
#pragma once
#include "games/score_keeper.h"

// RescueMe's statics, kept up to date here.
struct RescueTally {
  int& playingCounter;
  int& bestLevel;  // this run's best, never read back from the store
  int& bestScore;
  bool& isFailedGame;  // no "New Best" for this game
};

// Counts a RescueMe game that ended on `level` with `score` and settles this run's best,
// storing the best when it is set.
void keepRescueResult(eng::Settings& store, const ScoreBook& book, int level, int score, RescueTally tally);
