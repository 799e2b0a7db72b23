// The mini-games as one table, one row a game (each game's folder writes its own row,
// games/game_row.h): what the room's game chooser shows, which scenes the scene table registers,
// what the rules cards tell and where each result scene keeps its numbers. A new mini-game is
// its folder, one line of this table and its art.
#pragma once
#include <string>
#include <vector>

#include "games/game_row.h"

// The games in the order the chooser adds their icons.
const std::vector<MiniGame>& miniGames();
// The row of the game of that name (its play scene's); there is one for every game of the list.
const MiniGame& miniGame(const std::string& name);
// The row of the game of that name, or null when no game has it.
const MiniGame* findMiniGame(const std::string& name);
// The result scene's name of a game: its name + "result".
std::string resultSceneName(const MiniGame& game);
