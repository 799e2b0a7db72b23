// What the player has done with Tibos, as plain numbers read from the settings store's values:
// each game's best, games played and total, the diary's days, the room's counts. The records
// screen shows it and the sticker rules are decided on it. No store or picture here.
#pragma once
#include <map>
#include <string>
#include <vector>

// The store's values by key, as numbers (bools 0 or 1).
using StoreValues = std::map<std::string, double>;

// One mini-game's record.
struct GameRecord {
  double best = 0;   // the best points (RescueMe: its best level's score is not kept, the level is)
  int played = 0;    // games counted
  double total = 0;  // every game's points added up (RescueMe: the highest level reached)
};

struct PlayRecord {
  GameRecord touchMe, spiderDrop, swipeMe, rescueMe;
  int swipeMeMostBursts = 0;  // the most faces burst in one SwipeMe game
  int diaryDays = 0;          // days with a mood kept
  int longestDiaryRun = 0;    // the longest run of days in a row with a mood kept
  int careDays = 0;           // days Tibos has been in the player's care, the first day counting as 1 (0: none yet)
  int fed = 0, showers = 0, tickles = 0;
  int foodKindsGiven = 0, drinkKindsGiven = 0;  // the tray items given at least once
  int foodKinds = 0, drinkKinds = 0;            // how many the trays hold
};

// The tray items a record is counted over (their picture files).
struct TrayItemFiles {
  std::vector<std::string> foods, drinks;
};

// Where one game's record is kept: its games counter, its best, its all-time total.
struct GameKeys {
  std::string played, best, total;
};

// What a record is read from besides the values: the four games' keys (TouchMe, SpiderDrop,
// SwipeMe, RescueMe) and the tray items.
struct RecordSources {
  GameKeys touchMe, spiderDrop, swipeMe, rescueMe;
  TrayItemFiles items;
};

// The record the values hold, on the day `today` (days from 1970-01-01, local calendar).
// Values play cannot leave (a count below 0, a best below 0) count as none.
PlayRecord playRecordOf(const StoreValues& values, const RecordSources& sources, int today);

// Days from 1970-01-01 of a calendar date (proleptic Gregorian), and back.
int dayNumber(int year, int month, int day);
void calendarDate(int dayNumber, int* year, int* month, int* day);
// The diary day a "tibos_DD_MM_YYYY" key names, as a day number; false for any other key or a
// date that does not exist.
bool diaryKeyDay(const std::string& key, int* day);
// The longest run of consecutive days among `days` (in any order, repeats allowed).
int longestRun(std::vector<int> days);
// A stored count plus `by`, stopping at the largest int (a count below 0 counts as none).
int countUp(int storedCount, int by = 1);
