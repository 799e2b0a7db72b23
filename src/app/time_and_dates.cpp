// Elapsed time since a stored moment, and day arithmetic for the diary.
#include <ctime>

#include "app/game_manager.h"
#include "engine/clock.h"
#include "engine/engine.h"

float GameManager::calculateDeltaTime(struct timeval* start) {
  timeval now{};
  eng::clock().timeOfDay(&now);
  float seconds = float(now.tv_sec - start->tv_sec);
  float micros = float(now.tv_usec - start->tv_usec);
  return seconds + micros / 1000000.0f;
}

// The day field moves and the conversion normalises the rest, so the hour stays and a day is a
// calendar day even across a daylight-saving change (where a day lasts 23 or 25 hours).
void GameManager::DatePlusDays(struct tm* t, int days) {
  struct tm moved = *t;
  moved.tm_mday += days;
  moved.tm_isdst = -1;  // the conversion decides daylight saving for the new date
  mktime(&moved);
  *t = moved;
}
