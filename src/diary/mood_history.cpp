/*
 * Reads and writes one mood per calendar day through the settings store, and caches a run of days
 * so that repeated requests skip the store.
 */
#include "diary/mood_history.h"

#include "app/game_manager.h"
#include "diary/diary_dates.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "records/record_keeping.h"

float storedMood(const std::tm& day) { return eng::settings().getFloat(GameManager::moodKeyForDay(&day), 0.0f); }

void storeMood(const std::tm& day, float value) {
  eng::settings().setFloat(GameManager::moodKeyForDay(&day), value);
  records::awardStickers();  // a run of days may have just become long enough for a sticker
}

const std::vector<float>& MoodHistory::moods(const std::tm& newest, int count) {
  std::string key = GameManager::moodKeyForDay(&newest);
  if (key == newestKey_ && int(moods_.size()) == count) return moods_;
  // Earlier callers hold a reference to this same vector, so a call for another day or count
  // changes the list they see.
  moods_.clear();
  std::tm day = newest;
  for (int k = 0; k < count; ++k) {
    moods_.push_back(storedMood(day));
    day = diaryDaysBefore(day, 1);
  }
  newestKey_ = key;
  return moods_;
}
