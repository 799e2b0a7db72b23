// Elapsed time since a stored moment, and day arithmetic for the diary.
#include <ctime>

#include "app/GameManager.h"
#include "engine/clock.h"
#include "engine/engine.h"

float GameManager::calculateDeltaTime(struct timeval* start) {
  timeval now{};
  eng::clock().timeOfDay(&now);
  float seconds = float(now.tv_sec - start->tv_sec);
  float micros = float(now.tv_usec - start->tv_usec);
  return seconds + micros / 1000000.0f;
}

void GameManager::DatePlusDays(struct tm* t, int days) {
  time_t moment = mktime(t);
  moment += time_t(days) * 86400;
  struct tm moved {};
  localtime_r(&moment, &moved);
  *t = moved;
}
