/*
 * Keeps three holders of the sound choice in step: two sets of flags, the settings store and the
 * audio's mute. Each switch reads the flags, changes its part and passes the whole choice to
 * keepChoice, while start-up goes the other way, from store to flags.
 */
#include "games/sound_choice.h"

#include "app/game_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"
#include "games/touchme/touchme_manager.h"

namespace {

void setFlags(SoundChoice c) {
  GameManager::soundOn = TouchMeManager::soundOn = c.sound;
  GameManager::backgroundMusicOn = TouchMeManager::backgroundMusicOn = c.music;
}

void muteWhenAllOff(SoundChoice c) { eng::audio().setMuted(!c.sound && !c.music); }

void keepChoice(SoundChoice c) {
  setFlags(c);
  eng::settings().setBool(GameManager::kSoundOnKey, c.sound);
  eng::settings().setBool(GameManager::kBackgroundMusicOnKey, c.music);
  muteWhenAllOff(c);
}

}  // namespace

SoundChoice currentSoundChoice() { return {GameManager::soundOn, GameManager::backgroundMusicOn}; }

void loadSoundChoice() {
  // A choice that was never stored reads as on.
  const SoundChoice stored{eng::settings().getBool(GameManager::kSoundOnKey, true),
                           eng::settings().getBool(GameManager::kBackgroundMusicOnKey, true)};
  setFlags(stored);
  muteWhenAllOff(stored);
}

void switchSound(bool on) {
  // Starting from the current flags leaves the music choice as it was.
  SoundChoice c = currentSoundChoice();
  c.sound = on;
  keepChoice(c);
  eng::notices().show(on ? "Sound on" : "Sound off");
}

void switchMusic(bool on) {
  SoundChoice c = currentSoundChoice();
  // Only stops a tune; switching music on starts none here.
  if (!on && c.music && eng::audio().isBackgroundMusicPlaying()) eng::audio().stopBackgroundMusic();
  c.music = on;
  keepChoice(c);
  eng::notices().show(on ? "Music on" : "Music off");
}

void muteEverySound(bool muted) {
  // The tune is muted, not stopped, so it can be heard again afterwards.
  keepChoice({!muted, !muted});
  eng::notices().show(muted ? "Sound and music off" : "Sound and music on");
}
