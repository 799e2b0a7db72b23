// TouchMe's keys: Esc and P pause the game and resume it, and losing the focus pauses it; the
// pause card does the rest.
#include "games/game_pause.h"
#include "games/touchme/touchme.h"

void TouchMe::onBackKey() { pauseCard->toggle(); }

void TouchMe::onKey(const std::string& name) { pauseCard->takesKey(name); }

void TouchMe::onFocusLost() { pauseCard->pause(); }
