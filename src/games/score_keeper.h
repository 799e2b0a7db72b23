// One score keeper for the points games' results: it counts the game, settles the best by the
// points rule, adds this run's total, and writes them under the game's keys (its row of the
// games table) in that order; then it keeps the game's records (the all-time total, the most of
// what a game counts in one play) and awards the stickers they earn. A game with a rule of its
// own keeps it in its folder with the same steps (countTheGame, keepHighest). A result scene
// calls it once, then only draws what it returns.
#pragma once

namespace eng {
class Settings;
}

// Where a game keeps its results in the settings store, and the highest best its play can reach.
struct ScoreBook {
  const char* playingCounterKey;        // int, the games counted
  const char* bestKey;                  // the best points (a game with a rule of its own: written only)
  const char* totalKey;                 // this run's points, written only (null: none kept)
  const char* bestLevelKey;             // the best level, written only (null for a game without levels)
  double highestBest;                   // a stored best above this reads as none (0: the best is never read)
  const char* allTimeKey;               // int, every game's points added up (null: none kept)
  const char* mostBurstsKey;            // int, the most of what the game counts in one play (null: none)
  int (*takeOneGameCount)() = nullptr;  // with mostBurstsKey: the count of the game just ended, taken
};

// The statics a points game keeps over the run (its manager's), kept up to date here.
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
// (float or int points, as the game counts them), storing each as it is decided.
template <typename Points>
PointsOutcome keepPointsResult(eng::Settings& store, const ScoreBook& book, Points points, PointsTally<Points> tally);

// Counts one more game under the book's counter and returns the count stored.
int countTheGame(eng::Settings& store, const ScoreBook& book);
// Keeps `value` under `key` when it is more than the value kept there.
void keepHighest(eng::Settings& store, const char* key, int value);
