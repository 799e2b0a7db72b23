// The shared flags and callout pages, with their start values, and the diary's day keys.
#include <ctime>

#include "app/game_manager.h"

bool GameManager::soundOn = true;
bool GameManager::backgroundMusicOn = true;
bool GameManager::isFirstChatting = true;
bool GameManager::isEatingOrDrinking = false;
bool GameManager::haveABath = false;
std::string GameManager::msgCallout_PartA;
std::string GameManager::msgCallout_PartB;
std::string GameManager::msgCallout_PartC;

std::string GameManager::moodKeyForDay(const struct tm* day) {
  char key[64];
  size_t n = strftime(key, sizeof key, kMoodDayKeyPattern, day);
  return std::string(key, n);
}
