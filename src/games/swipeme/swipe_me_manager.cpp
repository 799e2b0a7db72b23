// SwipeMe's pictures by colour, random pickers and swipe recognition.
#include <cmath>
#include <cstdlib>

#include "games/swipeme/swipe_me_manager.h"

// Changing this alone does not resize the board: the rules' swipe walks cells 1 to 5 by literal
// numbers, and SwipeMe::cellCenter takes 3 as the middle.
int SwipeMeManager::numberOfColumns = 5;
int SwipeMeManager::numberOfRows = 5;
int SwipeMeManager::BestResult_GotPoint = 0;
int SwipeMeManager::totalGotPoint = 0;
int SwipeMeManager::playingCounter = 0;

namespace {

struct ColourRow {
  TibosStyles style;
  const char* face;
  const char* burst;
};

const ColourRow kColours[] = {
    {TibosStyles::Blue, "games/swipe_me/tibos_blue.png", "games/swipe_me/blue_bubble.png"},
    {TibosStyles::Green, "games/swipe_me/tibos_green.png", "games/swipe_me/green_bubble.png"},
    {TibosStyles::Grey, "games/swipe_me/tibos_grey.png", "games/swipe_me/grey_bubble.png"},
    {TibosStyles::Pink, "games/swipe_me/tibos_pink.png", "games/swipe_me/pink_bubble.png"},
    {TibosStyles::Red, "games/swipe_me/tibos_red.png", "games/swipe_me/red_bubble.png"},
};

// The row of a colour; unknown values borrow green's pictures.
const ColourRow& colourRow(TibosStyles style) {
  for (const ColourRow& row : kColours)
    if (row.style == style) return row;
  // The fallback goes by position, so green must stay the second row; the other rows are found by
  // style and may stand in any order.
  return kColours[1];
}

const char* const kBubbleSounds[] = {
    "sounds/swipe_me/bubble_brocken_01.mp3", "sounds/swipe_me/bubble_brocken_02.mp3",
    "sounds/swipe_me/bubble_brocken_03.mp3", "sounds/swipe_me/bubble_brocken_04.mp3",
    "sounds/swipe_me/bubble_brocken_05.mp3",
};

}  // namespace

int SwipeMeManager::getScoreByTibosStyle(TibosStyles style) { return SwipeMeRules::pointsOf(style); }

// n must be at least 1, because the draw is taken modulo n.
TibosStyles SwipeMeManager::selectColorTibos(int n) { return SwipeMeRules::drawColour(n); }

std::string SwipeMeManager::getTibosFileByStyle(TibosStyles style) { return colourRow(style).face; }

std::string SwipeMeManager::getBrokenTibosFileByStyle(TibosStyles style) { return colourRow(style).burst; }

// The 5 must match the length of kBubbleSounds. The draw comes from the same lrand48 sequence as
// the faces' cells and colours.
std::string SwipeMeManager::getBubbleSoundEffectFile() { return kBubbleSounds[lrand48() % 5]; }

MovingDirectors SwipeMeManager::getMovingDirection(eng::Vec2 start, eng::Vec2 end, float threshold) {
  // Differences are signed, with y growing upwards, so a positive dy is a swipe up.
  const float dx = end.x - start.x, dy = end.y - start.y;
  // The cross axis is cut to whole points before it is compared.
  const bool flatY = std::abs(std::trunc(dy)) < threshold;
  const bool flatX = std::abs(std::trunc(dx)) < threshold;
  // Cutting matters for a fractional threshold: at 30.5, a dy of 30.8 becomes 30 and still counts
  // as flat. With dx also 30.8, both Right and Up would fit, and this order picks Right. At 40 on
  // both axes neither is flat, so the result is None.
  if (dx >= threshold && flatY) return MovingDirectors::Right;
  if (dx <= -threshold && flatY) return MovingDirectors::Left;
  if (dy >= threshold && flatX) return MovingDirectors::Up;
  if (dy <= -threshold && flatX) return MovingDirectors::Down;
  return MovingDirectors::None;
}
