// SwipeMe's keys: Esc and P pause the game and resume it, losing the focus pauses it, and the
// arrow keys and W/A/S/D swipe the board in their direction exactly as a finger's swipe does.
// The swiping keys do nothing while the game is paused or over or the replay dialog shows. Esc
// answers the dialog as its No does, and once the game has ended it does what the home button
// does, as nothing pauses in the end wait.
#include <string>

#include "engine/menu.h"
#include "games/game_pause.h"
#include "games/swipeme/swipe_me.h"

namespace {

struct SwipeKey {
  const char* name;  // SDL's name of the key
  MovingDirectors direction;
};
constexpr SwipeKey kSwipeKeys[] = {
    {"Up", MovingDirectors::Up},       {"W", MovingDirectors::Up},      {"Down", MovingDirectors::Down},
    {"S", MovingDirectors::Down},      {"Left", MovingDirectors::Left}, {"A", MovingDirectors::Left},
    {"Right", MovingDirectors::Right}, {"D", MovingDirectors::Right},
};

// The direction a key swipes, None for a key that does not swipe.
MovingDirectors swipeOfKey(const std::string& name) {
  for (const SwipeKey& key : kSwipeKeys)
    if (name == key.name) return key.direction;
  return MovingDirectors::None;
}

}  // namespace

bool SwipeMe::isPlaying() const {
  return !isGameOver && !dialogMenu->isEnabled() && !isScheduled(&SwipeMe::resultTimer);
}

void SwipeMe::onBackKey() {
  if (dialogMenu->isEnabled()) onNo();
  else if (pauseCard->isPaused() || isPlaying()) pauseCard->toggle();
  else onHome();
}

void SwipeMe::onFocusLost() { pauseCard->pause(); }

void SwipeMe::onKey(const std::string& name) {
  if (pauseCard->takesKey(name)) return;
  const MovingDirectors direction = swipeOfKey(name);
  if (direction == MovingDirectors::None || pauseCard->isPaused() || !acceptsSwipes()) return;
  swipe(direction);
}
