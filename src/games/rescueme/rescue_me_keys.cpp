// RescueMe's keys: Esc and P pause the game and resume it, and losing the focus pauses it, from
// the board's entrance through every level until the game is lost; the pause card does the rest.
#include "games/game_pause.h"
#include "games/rescueme/rescue_me.h"

void RescueMe::onBackKey() { pauseCard->toggle(); }

void RescueMe::onKey(const std::string& name) { pauseCard->takesKey(name); }

void RescueMe::onFocusLost() { pauseCard->pause(); }
