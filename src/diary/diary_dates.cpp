/*
 * Thin helpers over the runtime's clock and the game's day arithmetic; diaryDaysBefore changes its
 * own copy of the day, not the caller's.
 */
#include "diary/diary_dates.h"

#include "app/game_manager.h"
#include "engine/clock.h"
#include "engine/engine.h"

std::tm diaryToday() { return eng::clock().localTime(); }

std::tm diaryDaysBefore(std::tm day, int days) {
  if (days >= 1) GameManager::DatePlusDays(&day, -days);
  return day;
}

std::string diaryAxisDate(const std::tm& day) {
  char text[16];
  std::strftime(text, sizeof text, "%m/%d", &day);
  return text;
}
