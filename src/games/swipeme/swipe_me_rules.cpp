#include "games/swipeme/swipe_me_rules.h"

#include <cstdlib>
#include <limits>

namespace {

struct ColourPoints {
  TibosStyles colour;
  int points;
};
constexpr ColourPoints kPoints[] = {{TibosStyles::Blue, 40},
                                    {TibosStyles::Green, 50},
                                    {TibosStyles::Grey, 20},
                                    {TibosStyles::Pink, 30},
                                    {TibosStyles::Red, 10}};

// The colours in the order the palette opens up: a draw k picks the k-th.
constexpr TibosStyles kPaletteOrder[] = {TibosStyles::Green, TibosStyles::Blue, TibosStyles::Pink, TibosStyles::Grey,
                                         TibosStyles::Red};

// How many colours a new face may take: the first row that holds decides.
struct PaletteRow {
  int minEmpty, maxEmpty;    // empty cells, inclusive
  int minSwipes, maxSwipes;  // moves made in this game, inclusive
  int colours;
};
constexpr int kAny = std::numeric_limits<int>::max();
constexpr PaletteRow kPalette[] = {
    {1, 16, 0, kAny, 5},      // a crowded board: all five
    {17, 19, 0, kAny, 4},     // all but red
    {20, kAny, 10, kAny, 4},  // a long game on a roomy board: all but red
    {20, kAny, 4, 9, 3},      // green, blue, pink
    {20, 22, 0, 3, 3},        // the first moves on a board that fills: green, blue, pink
    {23, kAny, 0, 3, 2},      // the opening: green and blue only
};

// A starting face goes on a cell when its draw out of 25 is at most this.
constexpr int kStartChance = 8;

}  // namespace

using Cell = SwipeMeRules::Cell;

// ---- a game ----

void SwipeMeRules::newGame() {
  clearBoard();
  swipeCount_ = 0;
}

void SwipeMeRules::clearBoard() { board_.fill(Face{}); }

void SwipeMeRules::placeStartFaces(const std::function<void(const NewFace&)>& placed) {
  int faces = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const long x = lrand48() % (kRows * kColumns) + 1;  // drawn for every cell, also once four are placed
      if (x > kStartChance || faces >= kStartFaces) continue;
      const NewFace face{{column, row}, drawColour(2)};
      addFace(face.cell, face.colour);
      ++faces;
      if (placed) placed(face);
    }
  }
}

void SwipeMeRules::addFace(Cell cell, TibosStyles colour) { at(cell) = Face{int(colour), false}; }

void SwipeMeRules::faceShown(Cell cell) {
  if (at(cell).colour != 0) at(cell).shown = true;
}

std::optional<SwipeMeRules::NewFace> SwipeMeRules::addNewFace() {
  const std::vector<Cell> empty = emptyCells();
  const int n = int(empty.size());
  if (n < 1) return std::nullopt;
  const int colours = coloursForNewFace(n, swipeCount_);
  const Cell cell = empty[size_t(lrand48() % n)];
  const NewFace face{cell, drawColour(colours)};
  addFace(face.cell, face.colour);
  return face;
}

// ---- the board ----

std::optional<TibosStyles> SwipeMeRules::colourAt(Cell cell) const {
  if (!inside(cell) || at(cell).colour == 0) return std::nullopt;
  return TibosStyles(at(cell).colour);
}

bool SwipeMeRules::isShown(Cell cell) const { return inside(cell) && at(cell).colour != 0 && at(cell).shown; }

std::vector<Cell> SwipeMeRules::emptyCells() const {
  std::vector<Cell> empty;
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column)
      if (at({column, row}).colour == 0) empty.push_back({column, row});
  return empty;
}

// ---- a swipe ----

SwipeMeRules::Move SwipeMeRules::swipe(MovingDirectors direction) {
  Move move;
  // Each line is read from the edge the faces move toward.
  for (int k = 1; k <= 5; ++k) {
    switch (direction) {
      case MovingDirectors::Up: moveLine({{{k, 5}, {k, 4}, {k, 3}, {k, 2}, {k, 1}}, 0, 1}, move); break;
      case MovingDirectors::Right: moveLine({{{5, k}, {4, k}, {3, k}, {2, k}, {1, k}}, 1, 0}, move); break;
      case MovingDirectors::Down: moveLine({{{k, 1}, {k, 2}, {k, 3}, {k, 4}, {k, 5}}, 0, -1}, move); break;
      case MovingDirectors::Left: moveLine({{{1, k}, {2, k}, {3, k}, {4, k}, {5, k}}, -1, 0}, move); break;
      case MovingDirectors::None: break;
    }
  }
  if (move.changed()) ++swipeCount_;
  else move.gameOver = emptyCells().empty();
  return move;
}

// Along one line, from the edge: faces pack against the edge in their order; a face of the
// colour of the run's leader flies onto the leader's cell and bursts; another colour leads a
// new run behind it.
void SwipeMeRules::moveLine(const Line& line, Move& move) {
  int distance = 0;    // cells a face here travels towards the edge
  int gaps = 0;        // cells ahead of it that are empty or bursting
  int lastColour = 0;  // the colour of the run's leader; 0 before the first face
  auto towardsEdge = [&](Cell from, int cells) {
    return Cell{from.column + cells * line.stepColumn, from.row + cells * line.stepRow};
  };
  for (const Cell& cell : line.cells) {
    Face& face = at(cell);
    if (face.colour == 0) {
      ++distance;
      ++gaps;
      continue;
    }
    if (!face.shown) {
      // It stays where it appears, and the faces behind it pack against it.
      distance = gaps = lastColour = 0;
      continue;
    }
    const auto colour = TibosStyles(face.colour);
    if (face.colour == lastColour) {
      ++distance;
      move.travels.push_back({cell, towardsEdge(cell, distance), distance, true, colour, pointsOf(colour)});
      face = Face{};
      ++gaps;
      continue;
    }
    lastColour = face.colour;
    const Cell to = towardsEdge(cell, gaps);
    if (gaps >= 1 && inside(to)) {
      move.travels.push_back({cell, to, distance, false, colour, 0});
      at(to) = face;
      face = Face{};
    }
  }
}

// ---- tables ----

int SwipeMeRules::pointsOf(TibosStyles colour) {
  for (const ColourPoints& row : kPoints)
    if (row.colour == colour) return row.points;
  return 0;
}

TibosStyles SwipeMeRules::drawColour(int n) {
  const long k = lrand48() % n;
  return k < 4 ? kPaletteOrder[k] : TibosStyles::Red;
}

int SwipeMeRules::coloursForNewFace(int emptyCells, int swipeCount) {
  for (const PaletteRow& row : kPalette) {
    if (emptyCells >= row.minEmpty && emptyCells <= row.maxEmpty && swipeCount >= row.minSwipes &&
        swipeCount <= row.maxSwipes)
      return row.colours;
  }
  return 5;  // no empty cell: nothing is added anyway
}
