// The player's choice of sound effects and background music, kept in one place: the game's
// flags (GameManager's, and those of a game that keeps its own), the settings store ("soundOn",
// "backgroundMusicOn") and the audio's mute, which is on exactly when both are off, so that the
// M key brings both back.
#pragma once
#include <string>

struct SoundChoice {
  bool sound = true, music = true;
  bool operator==(const SoundChoice&) const = default;
};

// The choice as the game's flags hold it now.
SoundChoice currentSoundChoice();
// A game that keeps sound and music flags of its own has them follow the choice: they take it
// at once and every change from then on. Returns true (for a game's one-line registration).
bool followSoundChoice(bool* sound, bool* music);
// The stored choice into the flags and the audio (start-up); nothing is written.
void loadSoundChoice();
// The sound switch: effects on or off at once, the choice stored, "Sound on" or "Sound off" shown.
void switchSound(bool on);
// The music switch: the tune that plays stops when music goes off, the choice is stored and
// "Music on" or "Music off" shown.
void switchMusic(bool on);
// The M key: every sound off (the music held where it is) or every sound back, stored, and
// "Sound and music off" or "Sound and music on" shown.
void muteEverySound(bool muted);
