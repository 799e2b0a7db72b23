// The scenes that can be started by name ("--scene home", "--scene statistic", ...), with
// what kind of scene each is, so that tools and tests go through every scene of a kind without a
// list of their own.
#pragma once
#include <string>
#include <vector>

#include "engine/scene_registry.h"

enum class SceneKind { Room, Diary, Screen, Demo, Game, Result };

struct NamedScene {
  std::string name;
  SceneKind kind;
  eng::SceneRegistry::ValueFactory create;  // a result is built from what its game hands it
};

// Every named scene of the game: the room, the diary, the splash and About screens, the face
// demo, the records screen, then each mini-game of the games table followed by its result scene.
std::vector<NamedScene> namedScenes();
// "room", "diary", "screen", "demo", "game" or "result".
const char* sceneKindName(SceneKind kind);
// Registers every named scene into eng::SceneRegistry::instance(); safe to call more than once.
void registerGameScenes();
