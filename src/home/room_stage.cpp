// The room's sound effects, heard while the player has sound on.
#include "home/room_stage.h"

#include "app/game_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"

void roomSound::effect(const std::string& path) {
  if (GameManager::soundOn) eng::audio().playEffect(path);
}

void roomSound::effect(std::string (*drawFile)()) {
  if (GameManager::soundOn) eng::audio().playEffect(drawFile());
}
