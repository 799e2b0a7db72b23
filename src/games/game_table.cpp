/*
 * Builds the row list once, on the first call, and answers each lookup from it, so the row
 * pointers and references handed out stay valid while the program runs.
 */
#include "games/game_table.h"

#include <stdexcept>

#include "games/rescueme/rescue_me_game.h"
#include "games/spiderdrop/spider_drop_game.h"
#include "games/swipeme/swipe_me_game.h"
#include "games/touchme/touchme_game.h"

// The games list: one line a game, in the chooser's order.
const std::vector<MiniGame>& miniGames() {
  static const std::vector<MiniGame> games = {
      rescueMeGame(),
      touchMeGame(),
      spiderDropGame(),
      swipeMeGame(),
  };
  return games;
}

const MiniGame* findMiniGame(const std::string& name) {
  for (const MiniGame& game : miniGames())
    if (name == game.name) return &game;
  return nullptr;
}

// For a name that must be in the list: an unknown one throws instead of giving null.
const MiniGame& miniGame(const std::string& name) {
  if (const MiniGame* game = findMiniGame(name)) return *game;
  throw std::out_of_range("no mini-game named " + name);
}

std::string resultSceneName(const MiniGame& game) { return std::string(game.name) + "result"; }
