// Puts every shared static of GameManager back to its start value, so that no test sees what an
// earlier one left (a mood, a finished game, a bath, callout pages, a sound switched off, the
// faces burst in a SwipeMe game not yet taken by its result).
#pragma once
#include "app/game_manager.h"
#include "games/touchme/touchme_manager.h"
#include "records/record_keeping.h"

inline void resetSharedState() {
  GameManager::soundOn = true;
  GameManager::backgroundMusicOn = true;
  GameManager::isFirstChatting = true;
  GameManager::isEatingOrDrinking = false;
  GameManager::haveABath = false;
  GameManager::msgCallout_PartA.clear();
  GameManager::msgCallout_PartB.clear();
  GameManager::msgCallout_PartC.clear();
  TouchMeManager::soundOn = true;
  TouchMeManager::backgroundMusicOn = true;
  records::takeSwipeMeBursts();
}
