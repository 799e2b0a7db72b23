#include "games/score_keeper.h"

#include <climits>

#include "engine/settings.h"
#include "games/score_rules.h"
#include "records/play_record.h"
#include "records/record_keeping.h"
#include "records/record_keys.h"

namespace {

int readPoints(const eng::Settings& store, const char* key, int def) { return store.getInt(key, def); }
float readPoints(const eng::Settings& store, const char* key, float def) { return store.getFloat(key, def); }
void storePoints(eng::Settings& store, const char* key, int value) { store.setInt(key, value); }
void storePoints(eng::Settings& store, const char* key, float value) { store.setFloat(key, value); }

int countGame(eng::Settings& store, const ScoreBook& book) {
  const int counted = countOneMoreGame(store.getInt(book.playingCounterKey, 0));
  store.setInt(book.playingCounterKey, counted);
  return counted;
}

// Whole points as a count adds them: from 0 up to the largest int.
int wholePoints(double points) { return points <= 0 ? 0 : points >= INT_MAX ? INT_MAX : int(points); }

// Keeps `value` under `key` when it is more than the value kept there.
void keepHighest(eng::Settings& store, const char* key, int value) {
  if (value > store.getInt(key, 0)) store.setInt(key, value);
}

// The records of a points game: its all-time total and, for SwipeMe, the most bursts in a game.
void keepPointsRecords(eng::Settings& store, const ScoreBook& book, double points) {
  if (book.allTimeKey && wholePoints(points) > 0)
    store.setInt(book.allTimeKey, countUp(store.getInt(book.allTimeKey, 0), wholePoints(points)));
  if (book.mostBurstsKey) keepHighest(store, book.mostBurstsKey, records::takeSwipeMeBursts());
  records::awardStickers();
}

}  // namespace

template <typename Points>
PointsOutcome settlePointsResult(eng::Settings& store, const ScoreBook& book, Points points,
                                 PointsTally<Points> tally) {
  tally.playingCounter = countGame(store, book);
  const auto standing = Points(bestPlayCouldLeave(readPoints(store, book.bestKey, Points(0)), book.highestBest));
  tally.total = addToTotal(tally.total, points);
  storePoints(store, book.totalKey, tally.total);
  if (beatsBest(points, standing)) {
    tally.best = points;
    storePoints(store, book.bestKey, points);
    return {true, false};
  }
  tally.best = standing;
  return {false, standing > 0};
}

template <typename Points>
PointsOutcome keepPointsResult(eng::Settings& store, const ScoreBook& book, Points points, PointsTally<Points> tally) {
  const PointsOutcome outcome = settlePointsResult(store, book, points, tally);
  keepPointsRecords(store, book, double(points));
  return outcome;
}

template PointsOutcome keepPointsResult<int>(eng::Settings&, const ScoreBook&, int, PointsTally<int>);
template PointsOutcome keepPointsResult<float>(eng::Settings&, const ScoreBook&, float, PointsTally<float>);

void keepRescueResult(eng::Settings& store, const ScoreBook& book, int level, int score, RescueTally tally) {
  tally.playingCounter = countGame(store, book);
  const RescueBestOutcome outcome = settleRescueBest(tally.playingCounter, {level, score},
                                                     {tally.bestLevel, tally.bestScore});
  tally.isFailedGame = !outcome.isNewBest;
  tally.bestLevel = outcome.best.level;
  tally.bestScore = outcome.best.score;
  if (outcome.storesTheBest) {
    store.setInt(book.bestKey, tally.bestScore);
    store.setInt(book.bestLevelKey, tally.bestLevel);
  }
  keepHighest(store, recordkeys::kRescueMeHighestLevel, level);
  keepHighest(store, recordkeys::kRescueMeTopScore, score);
  records::awardStickers();
}
