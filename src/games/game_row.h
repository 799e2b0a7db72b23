// A mini-game as the rest of the game sees it: one row, written by the game's own folder
// (games/<game>/<game>_game.cpp) and listed once in the games table (games/game_table.cpp).
// The room's chooser and rules cards, the scene table and the tools read it; nothing outside
// the game's folder needs to name the game.
#pragma once
#include <vector>

#include "games/rules_move.h"
#include "games/score_keeper.h"

namespace eng {
class Scene;
}

// What a game's rules card tells a new player, as written (its texts marked for the catalogue).
struct RulesCardText {
  const char* seenKey;             // the settings store's bool, true once the card's Play was pressed
  const char* titlePicture;        // the game's title with its picture, as its result scene shows it
  std::vector<const char*> lines;  // what to do, what ends the game, how points come
  const char* keys;                // the keys that work in the game
};

struct MiniGame {
  const char* name;                    // the play scene's name; its result scene is name + "result"
  const char* title;                   // what players call it
  const char* icon;                    // the chooser icon's base: "games/<icon>_icon.png" and "..._icon_tapped.png"
  eng::Scene* (*createScene)();        // the play scene
  eng::Scene* (*createResultScene)();  // the result scene
  float column, row;        // the icon's place in the chooser: x from the centre and y below the top, in icon sizes
  ScoreBook scores;         // the settings keys of its result and the highest best its play can reach
  RulesCardText rulesCard;  // its rules card's texts
  RulesMove rulesMove;      // the move its rules card loops
};
