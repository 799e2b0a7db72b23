// The moods kept in the settings store, one float per calendar day under the day's
// "tibos_%d_%m_%Y" key (a day without an entry reads as 0.0).
#pragma once
#include <ctime>
#include <string>
#include <vector>

// The mood kept for a day, 0.0 when none.
float storedMood(const std::tm& day);
// Keeps `value` as the mood of `day`, replacing an earlier value of that day, and awards the
// stickers the diary's days now earn.
void storeMood(const std::tm& day, float value);

// The moods of a run of days ending at a newest day, newest first. The store is read again only
// when the newest day or the number of days changes, or after forget(), so that drawing the
// curve every frame does not go to the disk.
class MoodHistory {
 public:
  // The moods of `count` days: `newest`, the day before, and so on.
  const std::vector<float>& moods(const std::tm& newest, int count);
  // Drops what was read (call after a mood was kept).
  void forget() { newestKey_.clear(); }

 private:
  std::string newestKey_;
  std::vector<float> moods_;
};
