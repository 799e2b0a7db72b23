/*
 * Copies one choice of sound and music into the game's flags, the settings and the audio's mute.
 * Each switch starts from the current flags, changes its half and passes the result through
 * keepChoice, while start-up takes the stored values and writes nothing back.
 */
#include "app/sound_choice.h"

#include <vector>

#include "app/game_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"
#include "engine/translation.h"

namespace {

struct OwnFlags {
  bool* sound;
  bool* music;
};
// The flags of the games that keep their own.
std::vector<OwnFlags>& followers() {
  // Built on first use, so a game can register from a static initialiser in whatever order files
  // start.
  static std::vector<OwnFlags> flags;
  return flags;
}

void setFlags(SoundChoice c) {
  GameManager::soundOn = c.sound;
  GameManager::backgroundMusicOn = c.music;
  for (const OwnFlags& own : followers()) {
    *own.sound = c.sound;
    *own.music = c.music;
  }
}

// Sound off with music on leaves the audio unmuted; the flags alone then silence the effects.
void muteWhenAllOff(SoundChoice c) { eng::audio().setMuted(!c.sound && !c.music); }

void keepChoice(SoundChoice c) {
  setFlags(c);
  eng::settings().setBool(GameManager::kSoundOnKey, c.sound);
  eng::settings().setBool(GameManager::kBackgroundMusicOnKey, c.music);
  muteWhenAllOff(c);
}

}  // namespace

SoundChoice currentSoundChoice() { return {GameManager::soundOn, GameManager::backgroundMusicOn}; }

// The pointers are kept and never removed, so both flags must live as long as the choice can
// change.
bool followSoundChoice(bool* sound, bool* music) {
  followers().push_back({sound, music});
  *sound = GameManager::soundOn;
  *music = GameManager::backgroundMusicOn;
  return true;
}

void loadSoundChoice() {
  const SoundChoice stored{eng::settings().getBool(GameManager::kSoundOnKey, true),
                           eng::settings().getBool(GameManager::kBackgroundMusicOnKey, true)};
  setFlags(stored);
  muteWhenAllOff(stored);
}

void switchSound(bool on) {
  SoundChoice c = currentSoundChoice();
  c.sound = on;
  keepChoice(c);
  eng::notices().show(on ? eng::tr("Sound on") : eng::tr("Sound off"));
}

void switchMusic(bool on) {
  SoundChoice c = currentSoundChoice();
  if (!on && c.music && eng::audio().isBackgroundMusicPlaying()) eng::audio().stopBackgroundMusic();
  c.music = on;
  keepChoice(c);
  eng::notices().show(on ? eng::tr("Music on") : eng::tr("Music off"));
}

void muteEverySound(bool muted) {
  // Both halves are overwritten: with sound off and music on, muting and unmuting leaves both on.
  keepChoice({!muted, !muted});
  eng::notices().show(muted ? eng::tr("Sound and music off") : eng::tr("Sound and music on"));
}
