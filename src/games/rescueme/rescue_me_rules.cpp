/*
 * Keeps the board as an array indexed by cell tag and marks broken bubbles dead instead of erasing
 * them, so their styles stay readable for points, effects and line tests. build fills it row by
 * row; swap then exchanges two cells, looks for lines with getSameBubbles, marks what breaks and
 * leaves those cells for one call of refill. rise and burstRowsWithinReach lower topRow as rows
 * reach the needles. The counts of angels placed and freed run through it all: they decide whether
 * a refill may add an angel and when the level is won.
 */
#include "games/rescueme/rescue_me_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/random_unit.h"
#include "games/score_rules.h"

using Manager = RescueMeManager;

namespace {

constexpr int kBuildAttempts = 15;
constexpr int kRefillAttempts = 10;
constexpr int kTriesPerCell = 5;

// Appends a cell once.
void addOnce(std::vector<int>& cells, int tag) {
  if (std::find(cells.begin(), cells.end(), tag) == cells.end()) cells.push_back(tag);
}

}  // namespace

// ---- cells ----

int RescueMeRules::cellTag(int col, int row) {
  // Joining the digits equals column x 10 + row only while both are single digits: column 3, row 8
  // gives 38.
  char text[24];
  std::snprintf(text, sizeof text, "%d%d", col, row);
  return std::atoi(text);
}

// Reads the first two characters of the number: 38 gives column 3, row 8, while 7 gives column 7,
// row 0.
void RescueMeRules::tagCell(int tag, int* col, int* row) {
  char text[24];
  std::snprintf(text, sizeof text, "%d", tag);
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
  *col = digit(text[0]);
  *row = text[0] ? digit(text[1]) : 0;
}

int RescueMeRules::maxTag() const { return Manager::numberOfColumns * 10 + Manager::numberOfRows; }

// Guards the array, not the board: 19 or 60 are valid slots though no cell has such a tag. They
// stay empty, so isAlive turns them down.
const RescueMeRules::Bubble* RescueMeRules::at(int tag) const {
  return tag >= 0 && tag < int(cells_.size()) ? &cells_[size_t(tag)] : nullptr;
}

RescueMeRules::Bubble* RescueMeRules::at(int tag) {
  return tag >= 0 && tag < int(cells_.size()) ? &cells_[size_t(tag)] : nullptr;
}

int RescueMeRules::styleAt(int tag) const {
  const Bubble* b = at(tag);
  return b ? b->style : Manager::NoBubble;
}

bool RescueMeRules::isAlive(int tag) const {
  const Bubble* b = at(tag);
  return b && b->style != Manager::NoBubble && b->alive;
}

bool RescueMeRules::isAngel(int tag) const { return styleAt(tag) == Manager::AngelBird; }

void RescueMeRules::setBubble(int tag, int style, bool alive) {
  if (Bubble* b = at(tag)) *b = Bubble{style, alive};
}

void RescueMeRules::place(int tag, int style, const Events& events) {
  // The grid is updated before the listener hears of it, so a listener that reads the cell finds
  // the new bubble.
  setBubble(tag, style);
  if (events.placed) events.placed(tag, style);
}

// ---- building ----

void RescueMeRules::build(int level, const Events& events) {
  topRow = Manager::numberOfRows;
  maxAngels = placedAngels = freedAngels = 0;
  cells_.fill(Bubble{});
  toRefill_.clear();
  colorStyle = Manager::selectColorBubble();
  firstBirdStyle = Manager::selectFirstBirdBubble();
  secondBirdStyle = Manager::selectSecondBirdBubble(firstBirdStyle);
  maxAngels = Manager::getMaxNumberOfAngels(level);

  // A failed attempt starts again from an empty grid, with the same three styles. If the last one
  // fails too, the board stays empty.
  for (int attempt = 1; attempt <= kBuildAttempts; ++attempt) {
    std::vector<int> placed;
    if (fillBoard(events, placed)) break;
    // The attempt fails as a whole (the angels placed stay counted, as they always did).
    for (int tag : placed) {
      *at(tag) = Bubble{};
      if (events.takenBack) events.takenBack(tag);
    }
  }
}

RescueMeRules::BubbleStyles RescueMeRules::pickStyleByTry(int tryCount) const {
  if (tryCount == 0) {
    // Draws 1 to 30: up to 10 is the colour, 11 to 20 the first bird, the rest the second. Later
    // tries go through the three in a fixed order, so each gets its turn whatever the draw was.
    const long n = lrand48() % 30 + 1;
    return n <= 10 ? colorStyle : n <= 20 ? firstBirdStyle : secondBirdStyle;
  }
  if (tryCount == 1) return colorStyle;
  if (tryCount == 2) return firstBirdStyle;
  return secondBirdStyle;
}

// Fills from the lowest row up and from left to right. That order is what lets the building test
// look only below and to the left: the other neighbours are still empty.
bool RescueMeRules::fillBoard(const Events& events, std::vector<int>& placed) {
  const int rows = Manager::numberOfRows, cols = Manager::numberOfColumns;
  // At most this many angels by the random test per row: 0 below 8 angels, 1 up to 11, 2 at 22.
  const float perRow = float(maxAngels / rows);
  // With 8 rows and 3 angels this is 5, so on a first attempt rows 5, 6 and 7 get one each and
  // none is left for row 8. From 8 angels on, every row qualifies while angels last.
  const int firstAngelRow = rows - maxAngels;
  auto put = [&](int col, int row, int style) {
    placed.push_back(cellTag(col, row));
    place(placed.back(), style, events);
  };
  for (int j = 1; j <= rows; ++j) {
    const int angelCol = int(lrand48() % cols) + 1;
    int rowAngels = 0;
    for (int i = 1; i <= cols; ++i) {
      const bool angelsLeft = placedAngels < maxAngels;
      if (i == angelCol && angelsLeft && (j >= firstAngelRow || firstAngelRow <= 0)) {
        ++placedAngels;
        ++rowAngels;
        put(i, j, Manager::AngelBird);
        continue;
      }
      for (int tryCount = 0;;) {
        const float v = randomUnit() + 1;
        // With randomUnit between 0 and 1, v lies between 1 and 2: a perRow of 0 never passes, 1
        // passes only at the very bottom of the range, and 2 passes until the row holds two
        // angels.
        if (v <= perRow && placedAngels < maxAngels && float(rowAngels) < perRow) {
          ++placedAngels;
          ++rowAngels;
          put(i, j, Manager::AngelBird);
          break;
        }
        const BubbleStyles style = pickStyleByTry(tryCount);
        // Four styles are tested; the fifth round gives up before its test. The pair below and the
        // pair to the left can each rule out one style, so while the three styles differ one of
        // them fits.
        if (++tryCount >= kTriesPerCell) return false;
        if (!getSameBubbles(style, j, i, true, false)) {
          put(i, j, style);
          break;
        }
      }
    }
  }
  return true;
}

// Adds up the runs on both sides of the cell, counting the cell itself as one, and reports a line
// from three on. One equal bubble above and one below thus make a line.
bool RescueMeRules::getSameBubbles(int style, int row, int col, bool countOnly, bool stopAtShrunk,
                                   std::vector<int>* collected) const {
  if (style < Manager::Bird01) return false;  // empty cells and angels never form lines
  const bool building = countOnly && !stopAtShrunk;
  const bool collecting = !countOnly && !stopAtShrunk;
  std::vector<int> vertical, horizontal;

  // Counts the equal bubbles from (c, r) on in steps of (dc, dr); returns how many.
  auto run = [&](int c, int r, int dc, int dr, std::vector<int>& kept) {
    int count = 0;
    for (; c >= 1 && c <= Manager::numberOfColumns && r >= 1 && r <= Manager::numberOfRows; c += dc, r += dr) {
      const int tag = cellTag(c, r);
      if (styleAt(tag) != style) break;
      if (stopAtShrunk && !isAlive(tag)) break;
      ++count;
      if (collecting && isAlive(tag)) kept.push_back(tag);
    }
    return count;
  };

  int v = 1 + run(col, row - 1, 0, -1, vertical);
  if (!building) v += run(col, row + 1, 0, 1, vertical);
  if (v == 2 && vertical.size() == 1) vertical.clear();
  const bool inColumn = v > 2;
  if (building && inColumn) return true;

  int h = 1 + run(col - 1, row, -1, 0, horizontal);
  if (!building) h += run(col + 1, row, 1, 0, horizontal);
  if (h == 2 && horizontal.size() == 1) horizontal.clear();

  if (collecting && collected) {
    // A line is collected only with two live neighbours or more, and without the cell itself,
    // which swap adds afterwards.
    if (vertical.size() >= 2) collected->insert(collected->end(), vertical.begin(), vertical.end());
    if (horizontal.size() >= 2) collected->insert(collected->end(), horizontal.begin(), horizontal.end());
  }
  return inColumn || h > 2;
}

// ---- a move ----

bool RescueMeRules::canSwap(int, int target) const {
  // Only the target is tested; that it lies next to the held cell is the caller's part.
  return target >= minTag() && target <= maxTag() && isAlive(target) && !isAngel(target);
}

RescueMeRules::Swap RescueMeRules::swap(int held, int target) {
  // Both tags must lie within the array. The exchange also stands when no line comes of it:
  // nothing here puts the bubbles back.
  std::swap(*at(held), *at(target));
  Swap result;
  std::vector<int> matched;
  // The held bubble now stands on the target's cell, the other on the held one's.
  for (int tag : {target, held}) {
    int col = 0, row = 0;
    tagCell(tag, &col, &row);
    std::vector<int> line;
    if (!getSameBubbles(styleAt(tag), row, col, false, false, &line)) continue;
    for (int t : line) addOnce(matched, t);
    addOnce(matched, tag);
    (tag == target ? result.heldBreaks : result.otherBreaks) = true;
  }
  // A broken bubble can fill out a run without being collected, so heldBreaks or otherBreaks may
  // be set although line stays false.
  if (matched.size() < 3) return result;  // no line: nothing breaks

  result.line = true;
  result.matched = matched;
  for (int tag : matched) freeAngelsAround(tag, result);
  // Three colour bubbles beside one angel give 3 x 5 + 100 = 115. An angel touching two of them is
  // listed once and so paid once.
  for (int tag : result.matched) result.points += Manager::getScoreByBubbleStyle(styleAt(tag));
  for (int tag : result.freedAngels) result.points += Manager::getScoreByBubbleStyle(styleAt(tag));
  for (int tag : result.breakOrder) at(tag)->alive = false;

  // Measured against the level's full number, so angels that are not on the board yet still keep
  // the level open.
  result.levelWon = int(result.freedAngels.size()) + freedAngels >= maxAngels;
  freedAngels += int(result.freedAngels.size());
  toRefill_.clear();
  if (!result.levelWon) {
    toRefill_ = result.matched;
    toRefill_.insert(toRefill_.end(), result.freedAngels.begin(), result.freedAngels.end());
  }
  return result;
}

// The angels on the four sides of a matched bubble go free with it; then it breaks itself.
void RescueMeRules::freeAngelsAround(int tag, Swap& swap) {
  swap.anyBird = swap.anyBird || Manager::isBirdStyle(styleAt(tag));
  std::vector<int> around;
  // The limits drop neighbours off the grid: 11 has only 21 and 12, and 58 only 48 and 57.
  if (tag <= maxTag() - 10) around.push_back(tag + 10);
  if (tag >= 21) around.push_back(tag - 10);
  if (tag % 10 < Manager::numberOfRows) around.push_back(tag + 1);
  if (tag % 10 >= 2) around.push_back(tag - 1);
  for (int n : around) {
    if (!isAngel(n)) continue;
    if (std::find(swap.freedAngels.begin(), swap.freedAngels.end(), n) != swap.freedAngels.end()) continue;
    swap.freedAngels.push_back(n);
    swap.breakOrder.push_back(n);
  }
  swap.breakOrder.push_back(tag);
}

int RescueMeRules::scoreAfter(int score, int points) { return addToTotal(score, points); }

std::vector<int> RescueMeRules::refill(const Events& events) {
  std::vector<int> cells;
  // Takes the list out of the member, so a second call without a new move finds nothing to do. The
  // empty check below also protects the modulo in refillAttempt from zero.
  cells.swap(toRefill_);
  if (cells.empty()) return cells;
  for (int attempt = 1; attempt <= kRefillAttempts; ++attempt)
    if (refillAttempt(cells, attempt >= kRefillAttempts, events)) break;
  return cells;
}

// One attempt over the cells: one of them takes the next angel while some are left, the others
// a style that lines up with no live bubble; a cell every style would line up fails the
// attempt (on the last attempt it keeps the last style tried).
bool RescueMeRules::refillAttempt(std::vector<int>& cells, bool lastAttempt, const Events& events) {
  const size_t angelPick = size_t(lrand48() % long(cells.size()));
  std::vector<int> angelsPlaced;
  for (size_t k = 0; k < cells.size(); ++k) {
    const int cell = cells[k];
    // At most one angel joins per refill, which is how angels that build did not place reach the
    // board.
    if (k == angelPick && placedAngels < maxAngels) {
      place(cell, Manager::AngelBird, events);
      ++placedAngels;
      angelsPlaced.push_back(cell);
      continue;
    }
    int col = 0, row = 0;
    tagCell(cell, &col, &row);
    bool accepted = false;
    for (int tryCount = 0; tryCount < kTriesPerCell - 1 && !accepted; ++tryCount) {
      const BubbleStyles style = pickStyleByTry(tryCount);
      // Cells still waiting for their bubble are dead and end a run, while those already filled in
      // this attempt count.
      accepted = !getSameBubbles(style, row, col, false, true);
      if (accepted || (lastAttempt && tryCount == kTriesPerCell - 2)) place(cell, style, events);
    }
    if (!accepted && !lastAttempt) {
      // Takes back the whole list, including cells this attempt had not reached, and returns its
      // angel to the supply so the next attempt can place it.
      for (int c : cells) {
        if (events.takenBack) events.takenBack(c);
        at(c)->alive = false;
      }
      placedAngels -= int(angelsPlaced.size());
      return false;
    }
  }
  return true;
}

// ---- between moves and at the ends ----

std::vector<int> RescueMeRules::burstRow(int row, bool gameOver, bool* angelBurst) {
  std::vector<int> burst;
  for (int col = 1; col <= Manager::numberOfColumns; ++col) {
    const int tag = cellTag(col, row);
    if (!isAlive(tag)) continue;
    at(tag)->alive = false;
    burst.push_back(tag);
    // An angel lost after the game has ended doesn't count as a new loss. The pointer may be null
    // when the caller doesn't care.
    if (isAngel(tag) && !gameOver && angelBurst) *angelBurst = true;
  }
  return burst;
}

RescueMeRules::Rise RescueMeRules::rise(const Reach& withinReach, bool gameOver) {
  Rise result;
  // The middle bubble stands for its whole row: with topRow 8, cell 38 decides. A rise bursts one
  // row at most.
  const int middle = topRow >= 1 ? cellTag(3, topRow) : 0;
  if (middle && isAlive(middle) && withinReach(middle)) {
    result.rowBurst = true;
    result.burst = burstRow(topRow, gameOver, &result.angelBurst);
    if (topRow >= 1) --topRow;
  }
  // Returns before the row check, so outOfRows stays false even when the burst row was the last
  // one.
  if (result.angelBurst) return result;
  if (topRow == 0) {
    result.outOfRows = true;
    return result;
  }
  for (int col = 1; col <= Manager::numberOfColumns; ++col) {
    const int tag = cellTag(col, topRow);
    if (isAlive(tag) && isAngel(tag)) result.warnedAngels.push_back(tag);
  }
  return result;
}

std::vector<int> RescueMeRules::burstRowsWithinReach(const Reach& withinReach) {
  std::vector<int> burst;
  // Unlike a rise, one step can burst several rows; topRow drops by one for each.
  for (int row = topRow; row >= 1; --row) {
    const int middle = cellTag(3, row);
    if (!isAlive(middle) || !withinReach(middle)) continue;
    if (topRow >= 1) --topRow;
    const std::vector<int> cells = burstRow(row, true, nullptr);
    burst.insert(burst.end(), cells.begin(), cells.end());
  }
  return burst;
}

std::vector<std::pair<int, int>> RescueMeRules::clearLevel() {
  std::vector<std::pair<int, int>> burst;
  for (int row = topRow; row >= 1; --row) {
    for (int col = 1; col <= Manager::numberOfColumns; ++col) {
      const int tag = cellTag(col, row);
      if (!isAlive(tag)) continue;
      at(tag)->alive = false;
      // The style can still be read after the bubble is marked dead, since styleAt ignores that
      // flag.
      burst.emplace_back(tag, styleAt(tag));
    }
  }
  return burst;
}
