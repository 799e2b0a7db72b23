#include "diary/diary_dates.h"

#include "app/game_manager.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/translation.h"

std::tm diaryToday() { return eng::clock().localTime(); }

std::tm diaryDaysBefore(std::tm day, int days) {
  if (days >= 1) GameManager::DatePlusDays(&day, -days);
  return day;
}

std::string diaryAxisDate(const std::tm& day) {
  // TRANSLATORS: the diary's date under each day of the chart, as strftime writes it: %m the
  // month and %d the day in two digits (%e the day without its zero), in your language's order.
  // xgettext:no-c-format
  const std::string pattern = eng::trc("diary date", "%m/%d");
  char text[64];
  if (std::strftime(text, sizeof text, pattern.c_str(), &day) == 0 || pattern.empty())
    std::strftime(text, sizeof text, "%m/%d", &day);
  return text;
}
