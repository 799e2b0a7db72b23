// The four mini-games as one table: what the room's game chooser shows, which scenes the scene
// table registers, and where each result scene keeps its numbers. A new mini-game is its folder,
// one row here, its rules card (how_to_play.cpp, and its move in home/rules_card_moves.cpp) and
// its art.
#pragma once
#include <string>
#include <vector>

#include "games/score_keeper.h"

namespace eng {
class Scene;
}

struct MiniGame {
  const char* name;                    // the play scene's name; its result scene is name + "result"
  const char* title;                   // what players call it
  const char* icon;                    // the chooser icon's base: "games/<icon>_icon.png" and "..._icon_tapped.png"
  eng::Scene* (*createScene)();        // the play scene
  eng::Scene* (*createResultScene)();  // the result scene
  float column, row;  // the icon's place in the chooser: x from the centre and y below the top, in icon sizes
  ScoreBook scores;   // the settings keys of its result and the highest best its play can reach
};

// The games in the order the chooser adds their icons.
const std::vector<MiniGame>& miniGames();
// The row of the game of that name ("touchme"); there is one for every name a result scene asks for.
const MiniGame& miniGame(const std::string& name);
// The result scene's name of a game ("touchme" -> "touchmeresult").
std::string resultSceneName(const MiniGame& game);
