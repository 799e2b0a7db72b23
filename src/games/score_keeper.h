// One score keeper for the four result scenes: it counts the game, settles the best by the
// game's rule, adds this run's total, and writes them under the game's keys (its row of the
// games table) in that order; then it keeps the game's records (the all-time total, RescueMe's
// highest level and top score, SwipeMe's bursts) and awards the stickers they earn. A result
// scene calls it once, then only draws what it returns.
#pragma once

namespace eng {
class Settings;
}

// Where a game keeps its results in the settings store, and the highest best its play can reach.
struct ScoreBook {
  const char* playingCounterKey;  // int, the games counted
  const char* bestKey;            // the best points (RescueMe: the best score, written only)
  const char* totalKey;           // this run's points, written only (RescueMe: none)
  const char* bestLevelKey;       // RescueMe's best level, written only (the others: none)
  double highestBest;             // a stored best above this reads as none (RescueMe's is never read)
  const char* allTimeKey;         // int, every game's points added up (RescueMe: none, its records keep levels)
  const char* mostBurstsKey;      // int, the most faces burst in one game (SwipeMe only)
};

// The statics a points game hands between its scenes (its manager's), kept up to date here.
template <typename Points>
struct PointsTally {
  int& playingCounter;  // the games counted, as stored
  Points& best;         // the best after this game
  Points& total;        // the points of every game of this run of the app
};

// What a points game's result shows besides the points.
struct PointsOutcome {
  bool isNewBest;  // "New Best"
  bool showsBest;  // no new best, but an earlier best stands: the "Best" line
};

// Counts the game, adds `points` to the run's total and settles the best of a points game
// (TouchMe and SpiderDrop keep floats, SwipeMe ints), storing each as it is decided.
template <typename Points>
PointsOutcome keepPointsResult(eng::Settings& store, const ScoreBook& book, Points points, PointsTally<Points> tally);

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
