/*
 * Turns a finished game's points into stored results: the count goes up, the standing best is
 * checked and perhaps replaced, the run's total grows, and the lasting records follow. The tally
 * holds references, so the new count, best and total land in the caller's own variables, while the
 * returned outcome says which best line to draw. Each call counts another game, so a result must
 * be kept only once.
 */
#include "games/score_keeper.h"

#include <climits>

#include "engine/settings.h"
#include "games/score_rules.h"
#include "records/play_record.h"
#include "records/record_keeping.h"

namespace {

// Overloads picked by the type of the points, so that one template serves int and float games.
int readPoints(const eng::Settings& store, const char* key, int def) { return store.getInt(key, def); }
float readPoints(const eng::Settings& store, const char* key, float def) { return store.getFloat(key, def); }
void storePoints(eng::Settings& store, const char* key, int value) { store.setInt(key, value); }
void storePoints(eng::Settings& store, const char* key, float value) { store.setFloat(key, value); }

// Whole points as a count adds them: from 0 up to the largest int.
int wholePoints(double points) { return points <= 0 ? 0 : points >= INT_MAX ? INT_MAX : int(points); }

// The records of a points game: its all-time total and the most it counts in one game.
void keepPointsRecords(eng::Settings& store, const ScoreBook& book, double points) {
  // A score below 1, such as 0.8 or -100, becomes 0 whole points and leaves the all-time total
  // alone.
  if (book.allTimeKey && wholePoints(points) > 0)
    store.setInt(book.allTimeKey, countUp(store.getInt(book.allTimeKey, 0), wholePoints(points)));
  if (book.mostBurstsKey && book.takeOneGameCount) keepHighest(store, book.mostBurstsKey, book.takeOneGameCount());
  records::awardStickers();
}

}  // namespace

int countTheGame(eng::Settings& store, const ScoreBook& book) {
  const int counted = countOneMoreGame(store.getInt(book.playingCounterKey, 0));
  store.setInt(book.playingCounterKey, counted);
  return counted;
}

void keepHighest(eng::Settings& store, const char* key, int value) {
  // A missing key reads as 0, so only a value above 0 can start a record.
  if (value > store.getInt(key, 0)) store.setInt(key, value);
}

template <typename Points>
PointsOutcome settlePointsResult(eng::Settings& store, const ScoreBook& book, Points points,
                                 PointsTally<Points> tally) {
  tally.playingCounter = countTheGame(store, book);
  // With a highestBest of 1000, a stored 5000 reads as 0 here, and a game of 20 then counts as a
  // new best.
  const auto standing = Points(bestPlayCouldLeave(readPoints(store, book.bestKey, Points(0)), book.highestBest));
  tally.total = addToTotal(tally.total, points);
  storePoints(store, book.totalKey, tally.total);
  if (beatsBest(points, standing)) {
    tally.best = points;
    storePoints(store, book.bestKey, points);
    return {true, false};
  }
  tally.best = standing;
  // With no standing best, this is reached only by a game without points above 0, and neither flag
  // is set.
  return {false, standing > 0};
}

template <typename Points>
PointsOutcome keepPointsResult(eng::Settings& store, const ScoreBook& book, Points points, PointsTally<Points> tally) {
  const PointsOutcome outcome = settlePointsResult(store, book, points, tally);
  keepPointsRecords(store, book, double(points));
  return outcome;
}

// The template's body is in this file, so points of another type need their own instantiation here
// to link.
template PointsOutcome keepPointsResult<int>(eng::Settings&, const ScoreBook&, int, PointsTally<int>);
template PointsOutcome keepPointsResult<float>(eng::Settings&, const ScoreBook&, float, PointsTally<float>);
