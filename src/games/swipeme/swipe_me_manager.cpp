// SwipeMe's colour tables, random pickers, swipe recognition and the palette of new faces.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "games/swipeme/SwipeMeManager.h"

int SwipeMeManager::numberOfColumns = 5;
int SwipeMeManager::numberOfRows = 5;
int SwipeMeManager::gotPoint = 0;
int SwipeMeManager::BestResult_GotPoint = 0;
int SwipeMeManager::totalGotPoint = 0;
int SwipeMeManager::playingCounter = 0;

namespace {

struct ColourRow {
  TibosStyles style;
  const char* face;
  const char* burst;
  int points;
};

const ColourRow kColours[] = {
    {TibosStyles::Blue, "games/swipe_me/tibos_blue.png", "games/swipe_me/blue_bubble.png", 40},
    {TibosStyles::Green, "games/swipe_me/tibos_green.png", "games/swipe_me/green_bubble.png", 50},
    {TibosStyles::Grey, "games/swipe_me/tibos_grey.png", "games/swipe_me/grey_bubble.png", 20},
    {TibosStyles::Pink, "games/swipe_me/tibos_pink.png", "games/swipe_me/pink_bubble.png", 30},
    {TibosStyles::Red, "games/swipe_me/tibos_red.png", "games/swipe_me/red_bubble.png", 10},
};

// The row of a colour; unknown values borrow green's pictures and score nothing.
const ColourRow& colourRow(TibosStyles style) {
  for (const ColourRow& row : kColours)
    if (row.style == style) return row;
  static const ColourRow unknown = {TibosStyles::Green, kColours[1].face, kColours[1].burst, 0};
  return unknown;
}

// The colours in the order the palette opens up: a draw k picks the k-th.
const TibosStyles kPaletteOrder[] = {TibosStyles::Green, TibosStyles::Blue, TibosStyles::Pink, TibosStyles::Grey,
                                     TibosStyles::Red};

const char* const kBubbleSounds[] = {
    "sounds/swipe_me/bubble_brocken_01.mp3", "sounds/swipe_me/bubble_brocken_02.mp3",
    "sounds/swipe_me/bubble_brocken_03.mp3", "sounds/swipe_me/bubble_brocken_04.mp3",
    "sounds/swipe_me/bubble_brocken_05.mp3",
};

// How many colours a new face may take: the first row that holds decides.
struct PaletteRow {
  int minEmpty, maxEmpty;    // empty cells, inclusive
  int minSwipes, maxSwipes;  // moves made in this game, inclusive
  int colours;
};
constexpr int kAny = std::numeric_limits<int>::max();
const PaletteRow kPalette[] = {
    {1, 16, 0, kAny, 5},      // a crowded board: all five
    {17, 19, 0, kAny, 4},     // all but red
    {20, kAny, 10, kAny, 4},  // a long game on a roomy board: all but red
    {20, kAny, 4, 9, 3},      // green, blue, pink
    {20, 22, 0, 3, 3},        // the first moves on a board that fills: green, blue, pink
    {23, kAny, 0, 3, 2},      // the opening: green and blue only
};

}  // namespace

float SwipeMeManager::randomUnit() { return float(double(lrand48()) / 2147483648.0); }

int SwipeMeManager::getScoreByTibosStyle(TibosStyles style) { return colourRow(style).points; }

TibosStyles SwipeMeManager::selectColorTibos(int n) {
  const long k = lrand48() % n;
  return k < 4 ? kPaletteOrder[k] : TibosStyles::Red;
}

std::string SwipeMeManager::getTibosFileByStyle(TibosStyles style) { return colourRow(style).face; }

std::string SwipeMeManager::getBrokenTibosFileByStyle(TibosStyles style) { return colourRow(style).burst; }

std::string SwipeMeManager::getBubbleSoundEffectFile() { return kBubbleSounds[lrand48() % 5]; }

MovingDirectors SwipeMeManager::getMovingDirection(eng::Vec2 start, eng::Vec2 end, float threshold) {
  const float dx = end.x - start.x, dy = end.y - start.y;
  // The cross axis is cut to whole points before it is compared.
  const bool flatY = std::abs(std::trunc(dy)) < threshold;
  const bool flatX = std::abs(std::trunc(dx)) < threshold;
  if (dx >= threshold && flatY) return MovingDirectors::Right;
  if (dx <= -threshold && flatY) return MovingDirectors::Left;
  if (dy >= threshold && flatX) return MovingDirectors::Up;
  if (dy <= -threshold && flatX) return MovingDirectors::Down;
  return MovingDirectors::None;
}

int SwipeMeManager::colorsForNewTibos(int emptyCells, int swipeCount) {
  for (const PaletteRow& row : kPalette) {
    if (emptyCells >= row.minEmpty && emptyCells <= row.maxEmpty && swipeCount >= row.minSwipes &&
        swipeCount <= row.maxSwipes)
      return row.colours;
  }
  return 5;  // no empty cell: nothing is added anyway
}
