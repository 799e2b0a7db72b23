/*
 * Turns events of play into counts in the settings store and awards stickers from them. A note
 * function raises its counts first and then calls awardStickers, which rebuilds the whole record
 * through currentRecord and compares it with the stickers already stored. SwipeMe's bursts are the
 * exception: they stay in a variable until takeSwipeMeBursts hands them over. The same
 * playRecordOf serves the live store and the summary of an import file, so both are counted by the
 * same rules.
 */
#include "records/record_keeping.h"

#include <climits>

#include "app/game_manager.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"
#include "engine/trace.h"
#include "games/game_table.h"
#include "records/progress_store.h"
#include "records/record_keys.h"
#include "records/records_texts.h"
#include "records/sticker_rules.h"

namespace records {

namespace {

int swipeMeBursts = 0;  // faces burst in the SwipeMe game that plays

// The order is plays, best, all-time total; recordSources gives RescueMe's keys by hand because
// its last place holds the highest level instead of a total.
GameKeys pointsGameKeys(const char* game) {
  const ScoreBook& book = miniGame(game).scores;
  return {book.playingCounterKey, book.bestKey, book.allTimeKey};
}

void countOneMore(const std::string& key) { eng::settings().setInt(key, countUp(eng::settings().getInt(key, 0))); }

// A value of a key the record reads, as the store holds it (in memory too, when the folder
// cannot take writes).
void readInto(StoreValues* values, const std::string& key) {
  eng::Settings& store = eng::settings();
  // A key the settings lack leaves the map alone, so a value already read from the file stands.
  if (!store.has(key)) return;
  // No key the record reads can hold the smallest int: it reads so only when the value is a float.
  const int whole = store.getInt(key, INT_MIN);
  (*values)[key] = whole != INT_MIN ? double(whole) : double(store.getFloat(key, 0));
}

void tellEarned(const Sticker& sticker) {
  eng::Engine* engine = eng::Engine::current();
  if (engine && engine->trace()) engine->trace()->line(engine->time(), "sticker " + eng::quotedTraceText(sticker.name));
  eng::notices().show(recordtexts::stickerEarned(sticker.name));
}

}  // namespace

// localTime counts years from 1900 and months from 0, so 22 December 2026 arrives as 126, 11, 22
// and is passed on as 2026, 12, 22.
int today() {
  const std::tm now = eng::clock().localTime();
  return dayNumber(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

const RecordSources& recordSources() {
  static const RecordSources sources = {
      pointsGameKeys("touchme"),
      pointsGameKeys("spiderdrop"),
      pointsGameKeys("swipeme"),
      {miniGame("rescueme").scores.playingCounterKey, recordkeys::kRescueMeTopScore, recordkeys::kRescueMeHighestLevel},
      {GameManager::foodFiles(), GameManager::drinkingFiles()},
  };
  return sources;
}

PlayRecord currentRecord() {
  // Every value of the store's file (the diary's days among them), then the counts as the store
  // answers for them now.
  std::vector<ProgressEntry> entries;
  // The outcome is not looked at: if the file cannot be read, the readInto calls below still bring
  // in the counts the settings hold in memory.
  progress::readStore(eng::settings().path(), &entries);
  StoreValues values;
  for (const ProgressEntry& e : entries) values[e.key] = e.value;
  const RecordSources& s = recordSources();
  for (const GameKeys* game : {&s.touchMe, &s.spiderDrop, &s.swipeMe, &s.rescueMe}) {
    for (const std::string* key : {&game->played, &game->best, &game->total}) readInto(&values, *key);
  }
  for (const char* key : {recordkeys::kCareSinceDay, recordkeys::kFedCounter, recordkeys::kShowerCounter,
                          recordkeys::kTickleCounter, recordkeys::kSwipeMeMostBursts})
    readInto(&values, key);
  for (const std::string& food : s.items.foods) readInto(&values, recordkeys::givenKey(food, false));
  for (const std::string& drink : s.items.drinks) readInto(&values, recordkeys::givenKey(drink, true));
  return playRecordOf(values, s, today());
}

std::string progressSummary(const std::vector<ProgressEntry>& entries) {
  StoreValues values;
  for (const ProgressEntry& e : entries) values[e.key] = e.value;
  const PlayRecord r = playRecordOf(values, recordSources(), 0);
  int earned = 0;
  // Having the key is enough here, whatever day it holds; each sticker adds 0 or 1.
  for (const Sticker& s : stickers()) earned += values.count(recordkeys::stickerKey(s.id)) > 0;
  // Added in pairs through countUp so the sum stops at the largest int: plays of 5, 3, 2 and 2
  // give 8 and 4, then 12.
  const int games = countUp(countUp(r.touchMe.played, r.spiderDrop.played),
                            countUp(r.swipeMe.played, r.rescueMe.played));
  return recordtexts::progressSummary(games, earned, r.diaryDays);
}

std::set<std::string> earnedStickers() {
  std::set<std::string> earned;
  for (const Sticker& sticker : stickers())
    if (eng::settings().getInt(recordkeys::stickerKey(sticker.id), 0) > 0) earned.insert(sticker.id);
  return earned;
}

void noteItemGiven(const std::string& itemFile, bool drink) {
  // One apple raises both the count of everything given and the apple's own count; the award comes
  // last so it sees both.
  countOneMore(recordkeys::kFedCounter);
  countOneMore(recordkeys::givenKey(itemFile, drink));
  awardStickers();
}

void noteShower() {
  countOneMore(recordkeys::kShowerCounter);
  awardStickers();
}

void noteTickle() {
  countOneMore(recordkeys::kTickleCounter);
  awardStickers();
}

void noteCareStart() {
  // A missing key reads as 0, and any day of 0 or less counts as none kept.
  if (eng::settings().getInt(recordkeys::kCareSinceDay, 0) <= 0)
    eng::settings().setInt(recordkeys::kCareSinceDay, today());
  awardStickers();  // the days in care may have grown to a sticker's
}

void startSwipeMeGame() { swipeMeBursts = 0; }
void noteSwipeMeBurst() { swipeMeBursts = countUp(swipeMeBursts); }

int takeSwipeMeBursts() {
  // Read before the reset, so a second call for the same game returns 0.
  const int bursts = swipeMeBursts;
  swipeMeBursts = 0;
  return bursts;
}

void awardStickers() {
  const int day = today();
  // The record and the earned ids are read once, before the loop. Each sticker's day is stored
  // ahead of its notice, and the next call finds it in earnedStickers and does not tell it again.
  for (const Sticker* sticker : newlyEarned(currentRecord(), earnedStickers())) {
    eng::settings().setInt(recordkeys::stickerKey(sticker->id), day);
    tellEarned(*sticker);
  }
}

}  // namespace records
