// The four mini-games as one table: what the room's game chooser shows and which scenes the scene
// table registers. A new mini-game is its folder, one row here and its art.
#pragma once
#include <string>
#include <vector>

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
};

// The games in the order the chooser adds their icons.
const std::vector<MiniGame>& miniGames();
// The result scene's name of a game ("touchme" -> "touchmeresult").
std::string resultSceneName(const MiniGame& game);
