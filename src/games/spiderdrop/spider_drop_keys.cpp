// SpiderDrop's keys: Esc and P pause the game and resume it, losing the focus pauses it, and
// Left or A, Right or D slide the face exactly as a tap at that edge of the screen does (the
// longest slide a tap makes). The moving keys do nothing while the game is paused or over.
#include <string>

#include "engine/sprite.h"
#include "games/game_pause.h"
#include "games/spiderdrop/spider_drop.h"

namespace {

// -1 for the keys that slide left, 1 for those that slide right, 0 for any other.
int slideOfKey(const std::string& name) {
  if (name == "Left" || name == "A") return -1;
  if (name == "Right" || name == "D") return 1;
  return 0;
}

}  // namespace

void SpiderDrop::onBackKey() { pauseCard->toggle(); }

void SpiderDrop::onFocusLost() { pauseCard->pause(); }

void SpiderDrop::onKey(const std::string& name) {
  if (pauseCard->takesKey(name)) return;
  const int slide = slideOfKey(name);
  if (slide == 0 || isGameOver || pauseCard->isPaused()) return;
  const float edge = slide < 0 ? 0 : screenSize.width;
  movePlayer({edge, face->getPositionY()});
}
