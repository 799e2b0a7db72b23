// RescueMe's row of the games table: its scenes, its place in the room's chooser, its score keys,
// its rules card and the move the card shows.
#pragma once
#include "games/game_row.h"

const MiniGame& rescueMeGame();
