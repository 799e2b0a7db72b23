/*
 * Counts the game before settling the best, because settleRescueBest recognises the very first
 * game by the new counter; the outcome then goes back through the tally's references.
 */
#include "games/rescueme/rescue_me_keeper.h"

#include "engine/settings.h"
#include "games/rescueme/rescue_me_best.h"
#include "records/record_keeping.h"
#include "records/record_keys.h"

void keepRescueResult(eng::Settings& store, const ScoreBook& book, int level, int score, RescueTally tally) {
  tally.playingCounter = countTheGame(store, book);
  const RescueBestOutcome outcome = settleRescueBest(tally.playingCounter, {level, score},
                                                     {tally.bestLevel, tally.bestScore});
  // A first game ended on level 1 also lands here as failed, although its best is stored.
  tally.isFailedGame = !outcome.isNewBest;
  tally.bestLevel = outcome.best.level;
  tally.bestScore = outcome.best.score;
  if (outcome.storesTheBest) {
    store.setInt(book.bestKey, tally.bestScore);
    store.setInt(book.bestLevelKey, tally.bestLevel);
  }
  // The records get this game's own level and score, whether or not they set a best.
  keepHighest(store, recordkeys::kRescueMeHighestLevel, level);
  keepHighest(store, recordkeys::kRescueMeTopScore, score);
  records::awardStickers();
}
