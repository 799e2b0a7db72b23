// Calendar days for the diary: today by the runtime's clock, days before a given one, and the
// short month/day text of the history's date axis. All day arithmetic goes through
// GameManager::DatePlusDays, so the diary and the rest of the game agree on what "a day" is.
#pragma once
#include <ctime>
#include <string>

// Today's local date and time, by the runtime's clock.
std::tm diaryToday();
// The day `days` before `day` (the day itself for 0 or less).
std::tm diaryDaysBefore(std::tm day, int days);
// The axis text of a day: two-digit month, "/", two-digit day ("01/05"), or the order and
// marks of the language shown ("05.01.").
std::string diaryAxisDate(const std::tm& day);
