// Plays a game's move on its rules card, looping: a finger tapping a Tibos, a face sliding away
// from a spider, a swipe pushing two faces together, two bubbles swapping. Each game writes its
// move as data in its row of the games table (games/rules_move.h).
#pragma once
#include <string>

#include "games/rules_move.h"

namespace eng {
class Sprite;
}

// The move of the game of that name (its play scene's name), or null for a name no game has.
const RulesMove* rulesMove(const std::string& game);
// Puts the game's actors on the stage and starts their loops (nothing for a game without a move).
void playRulesMove(const std::string& game, eng::Sprite* stage);
