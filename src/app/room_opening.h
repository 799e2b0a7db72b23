// What opened the room, handed to it by whoever goes there (back from a game, back from the
// diary with today's mood set, or anything else); the room's first check for something to say
// answers it once, and a room reached some other way starts afresh.
#pragma once
#include "engine/scene_registry.h"

struct RoomOpening {
  enum class From {
    Elsewhere,     // a fresh start, the about or records screens, a game left while playing
    AGame,         // a result's home button
    MoodSetToday,  // the diary, where the player set today's mood
  };
  From from = From::Elsewhere;
  float mood = 0;  // the mood set today, when from the diary

  static RoomOpening backFromAGame() { return {From::AGame, 0}; }
  static RoomOpening moodSetToday(float mood) { return {From::MoodSetToday, mood}; }
};

// The opening a scene handed the room (a fresh start when it handed none).
RoomOpening roomOpeningIn(const eng::SceneValue& value);

// Replaces the running scene by the room, told what opened it, with a fade of `fadeSeconds`.
void goToTheRoom(const RoomOpening& opening, float fadeSeconds);
