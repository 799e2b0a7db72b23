/*
 * Reads a play record out of the settings store's plain number values, and holds the calendar
 * arithmetic it needs. Single values pass through readers that turn missing, broken or negative
 * numbers into 0, while diary days are found by scanning the keys themselves. Dates become day
 * numbers, so runs and spans are simple integer sums.
 */
#include "records/play_record.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "records/record_keys.h"

namespace {

// A missing key, a NaN and an infinity all read as 0.
double valueOr0(const StoreValues& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() || !std::isfinite(found->second) ? 0 : found->second;
}

// A count as play leaves it: 0 up to the largest int.
int countOf(const StoreValues& values, const std::string& key) {
  // The limits come before the cast, since casting a double beyond int's range is undefined. 2.7
  // becomes 2.
  const double v = valueOr0(values, key);
  return v < 0 ? 0 : v > INT_MAX ? INT_MAX : int(v);
}

GameRecord gameRecordOf(const StoreValues& values, const GameKeys& keys) {
  GameRecord record;
  record.best = std::max(0.0, valueOr0(values, keys.best));
  record.played = countOf(values, keys.played);
  record.total = std::max(0.0, valueOr0(values, keys.total));
  return record;
}

int kindsGiven(const StoreValues& values, const std::vector<std::string>& files, bool drinks) {
  int given = 0;
  // Adds one for each file given at all, however often: counts of 7, 0 and 1 make 2.
  for (const std::string& file : files) given += countOf(values, recordkeys::givenKey(file, drinks)) > 0;
  return given;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

// The civil-from-days arithmetic of a proleptic Gregorian calendar, in eras of 400 years.
int dayNumber(int year, int month, int day) {
  // Years are counted from March, which puts the leap day last. 1970-01-01 has y 1969, era 4,
  // yearOfEra 369, dayOfYear 306 and dayOfEra 135080, which gives day 0.
  const int y = year - (month <= 2);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void calendarDate(int dayNumber, int* year, int* month, int* day) {
  const int z = dayNumber + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int dayOfEra = z - era * 146097;
  // Takes the leap days out before dividing by 365, so the last day of a leap year does not spill
  // into the next.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int mp = (5 * dayOfYear + 2) / 153;
  *day = dayOfYear - (153 * mp + 2) / 5 + 1;
  *month = mp < 10 ? mp + 3 : mp - 9;
  *year = yearOfEra + era * 400 + (*month <= 2);
}

bool diaryKeyDay(const std::string& key, int* dayOut) {
  int day = 0, month = 0, year = 0, used = 0;
  if (key.size() != 16 || std::sscanf(key.c_str(), "tibos_%2d_%2d_%4d%n", &day, &month, &year, &used) != 3 ||
      used != 16)
    return false;
  // sscanf's %2d also takes blanks and signs, so every date place must be a digit.
  for (size_t i : {6u, 7u, 9u, 10u, 12u, 13u, 14u, 15u})
    if (key[i] < '0' || key[i] > '9') return false;
  // The month is checked first because daysInMonth indexes its table with it.
  if (month < 1 || month > 12 || year < 1900 || day < 1 || day > daysInMonth(year, month)) return false;
  *dayOut = dayNumber(year, month, day);
  return true;
}

int longestRun(std::vector<int> days) {
  // Sorting brings repeats together for unique. 5, 3, 4, 4, 9 becomes 3, 4, 5, 9, with runs 1, 2,
  // 3, 1, so the answer is 3.
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  int longest = 0, run = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

int countUp(int storedCount, int by) {
  // Added as long long so that a full counter cannot overflow. A negative `by` adds nothing.
  const long long sum = static_cast<long long>(std::max(storedCount, 0)) + std::max(by, 0);
  return sum > INT_MAX ? INT_MAX : int(sum);
}

PlayRecord playRecordOf(const StoreValues& values, const RecordSources& sources, int today) {
  PlayRecord r;
  r.touchMe = gameRecordOf(values, sources.touchMe);
  r.spiderDrop = gameRecordOf(values, sources.spiderDrop);
  r.swipeMe = gameRecordOf(values, sources.swipeMe);
  r.rescueMe = gameRecordOf(values, sources.rescueMe);
  r.swipeMeMostBursts = countOf(values, recordkeys::kSwipeMeMostBursts);
  std::vector<int> diary;
  // The fixed key form gives a day just one key, so the list's size is the number of days.
  for (const auto& [key, value] : values) {
    int day;
    if (diaryKeyDay(key, &day)) diary.push_back(day);
  }
  r.diaryDays = int(diary.size());
  r.longestDiaryRun = longestRun(diary);
  const auto since = values.find(recordkeys::kCareSinceDay);
  // Both ends count: since 19998 with today 20000 gives 3. A start in the future leaves careDays
  // at 0.
  if (since != values.end() && since->second <= today && since->second > 0) r.careDays = today - int(since->second) + 1;
  r.fed = countOf(values, recordkeys::kFedCounter);
  r.showers = countOf(values, recordkeys::kShowerCounter);
  r.tickles = countOf(values, recordkeys::kTickleCounter);
  r.foodKindsGiven = kindsGiven(values, sources.items.foods, false);
  r.drinkKindsGiven = kindsGiven(values, sources.items.drinks, true);
  r.foodKinds = int(sources.items.foods.size());
  r.drinkKinds = int(sources.items.drinks.size());
  return r;
}
