// Going from one scene to another by name ("home", "statistic", a game's name, its result's, ...),
// so that no scene needs another scene's header to leave for it, handing it a value where it
// takes one (a game's outcome to its result).
#pragma once
#include <string>

#include "engine/scene_registry.h"

// The usual fade through black between scenes, in seconds.
inline constexpr float kSceneFade = 1.0f;

// Replaces the running scene by a new scene of that name (the game registers its scenes when it
// starts), built from `value`, with a fade through black of `fadeSeconds`; false (and a log
// line) when no scene has that name.
bool goToScene(const std::string& name, float fadeSeconds = kSceneFade, const eng::SceneValue& value = {});
