// The ways a player pauses a mini-game and lets it go on again, for the games' pause tests:
// P, Esc, the game's pause button, the window losing the focus and the window minimised and
// restored pause; P, Esc and the card's Resume button resume.
#pragma once
#include <string>
#include <vector>

#include "desktop/replay_player.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "games/game_pause.h"
#include "support/game_world.h"
#include "support/played_effects.h"

enum class PauseBy { PKey, BackKey, FocusLoss, PauseButton, Minimised };
enum class ResumeBy { PKey, BackKey, ResumeButton };

inline const char* pauseByName(PauseBy by) {
  switch (by) {
    case PauseBy::PKey: return "P";
    case PauseBy::BackKey: return "Esc";
    case PauseBy::FocusLoss: return "focus loss";
    case PauseBy::PauseButton: return "the pause button";
    case PauseBy::Minimised: return "minimised and restored";
  }
  return "?";
}
inline const char* resumeByName(ResumeBy by) {
  switch (by) {
    case ResumeBy::PKey: return "P";
    case ResumeBy::BackKey: return "Esc";
    case ResumeBy::ResumeButton: return "Resume";
  }
  return "?";
}

// The pause card of the running game (null when it has none).
inline GamePause* pauseCardOf(GameWorld& world) {
  eng::Node* layer = world.layer();
  return layer ? dynamic_cast<GamePause*>(layer->getChildByTag(GamePause::kZOrder)) : nullptr;
}

// Where a node's middle is on screen.
inline eng::Vec2 pauseCardPoint(const eng::Node* node) {
  const eng::Rect box = node->getBoundingBox();
  return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
}

// A tap with no frame between the press and the release.
inline void tapAtOnce(GameWorld& world, const eng::Node* node) {
  const eng::Vec2 p = pauseCardPoint(node);
  world.down(p.x, p.y);
  world.up(p.x, p.y);
}

// The window minimised and restored as the desktop hands it to the game, with no frame between.
inline void minimiseAndRestore(GameWorld& world) {
  eng::ReplayEvent e;
  e.kind = eng::ReplayEvent::Background;
  desktop::deliverInput(world.engine(), e);
  e.kind = eng::ReplayEvent::Foreground;
  desktop::deliverInput(world.engine(), e);
}

inline void pauseGame(GameWorld& world, PauseBy by) {
  switch (by) {
    case PauseBy::PKey: world.engine().keyPressed("P"); break;
    case PauseBy::BackKey: world.engine().backKey(); break;
    case PauseBy::FocusLoss: world.engine().focusLost(); break;
    case PauseBy::PauseButton: tapAtOnce(world, pauseCardOf(world)->pauseButton); break;
    case PauseBy::Minimised: minimiseAndRestore(world); break;
  }
}

// A tap on the Resume button is a press and a release on it with no frame between, so that the
// game goes on at the frame it would have played next.
inline void resumeGame(GameWorld& world, ResumeBy by) {
  switch (by) {
    case ResumeBy::PKey: world.engine().keyPressed("P"); break;
    case ResumeBy::BackKey: world.engine().backKey(); break;
    case ResumeBy::ResumeButton: tapAtOnce(world, pauseCardOf(world)->resumeButton); break;
  }
}

// The sound effects asked for so far, less the pause card's clicks (its Resume and Home click as
// a game's own menu buttons do), for comparing a game played with and without a pause.
inline std::vector<std::string> effectsBesideThePauseClicks() {
  std::vector<std::string> sounds = playedEffects();
  std::erase(sounds, std::string("sounds/touches/menu-selection-2.mp3"));
  return sounds;
}
