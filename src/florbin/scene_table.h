// The scenes that can be started by name ("--scene home", "--scene facedemo", ...).
#pragma once

// Registers every game scene into eng::SceneRegistry::instance(); safe to call more than once.
void registerGameScenes();
