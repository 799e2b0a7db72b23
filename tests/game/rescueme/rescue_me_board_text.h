// RescueMe grids written as text for the tests: eight rows of five letters, the top row (row 8)
// first: A an angel, c the level's colour, b its first bird, d its second bird, 1..9 the style
// of that number (2..7 birds, 8..9 colours), x red; two bubbles that have broken or burst: a
// an angel, y a light bubble (8). Every other bubble is alive.
#pragma once
#include <string>
#include <vector>

#include "games/rescueme/rescue_me_rules.h"

using RescueRows = std::vector<std::string>;

// A board of birds only in which no three neighbours in a row or column are equal, and no swap
// of two of them makes a line: style 2 + (2 col + row) % 6 (colours 8 to 10 are free for the
// cells a test sets).
inline RescueRows rescueFiller() {
  RescueRows rows;
  for (int r = 8; r >= 1; --r) {
    std::string line;
    for (int c = 1; c <= 5; ++c) line += char('0' + 2 + (2 * c + r) % 6);
    rows.push_back(line);
  }
  return rows;
}

// Sets one cell of a board given as rows (top first).
inline void rescuePut(RescueRows& rows, int col, int row, char letter) {
  rows[size_t(8 - row)][size_t(col - 1)] = letter;
}

// Two lines at once on the filler: moving (3,1) right puts 8 after two 8s and 9 under two 9s.
inline void rescueTwoLines(RescueRows& rows) {
  rescuePut(rows, 1, 1, '8');
  rescuePut(rows, 2, 1, '8');
  rescuePut(rows, 3, 1, '9');
  rescuePut(rows, 4, 1, '8');
  rescuePut(rows, 4, 2, '9');
  rescuePut(rows, 4, 3, '9');
}

// The style a letter stands for on the rules' board, and whether its bubble is alive.
inline int rescueLetterStyle(const RescueMeRules& rules, char l, bool* alive) {
  using M = RescueMeManager;
  *alive = true;
  switch (l) {
    case 'A': return M::AngelBird;
    case 'a': *alive = false; return M::AngelBird;
    case 'c': return rules.colorStyle;
    case 'b': return rules.firstBirdStyle;
    case 'd': return rules.secondBirdStyle;
    case 'x': return M::RedBubble;
    case 'y': *alive = false; return M::LightBubble;
    default: return l - '0';
  }
}

// Lays the rows out on the rules' board as a level just begun: the angels on it count as
// placed, none as freed.
inline void rescueLayOut(RescueMeRules& rules, const RescueRows& rows) {
  int angels = 0;
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 5; ++c) {
      bool alive = true;
      const int style = rescueLetterStyle(rules, rows[size_t(8 - r)][size_t(c - 1)], &alive);
      rules.setBubble(c * 10 + r, style, alive);
      angels += style == RescueMeManager::AngelBird;
    }
  rules.placedAngels = angels;
  rules.freedAngels = 0;
}

// Whether the live bubbles hold three equal ordinary bubbles in a row or column.
inline bool rescueHasLine(const RescueMeRules& rules) {
  auto live = [&](int c, int r) {
    if (c > 5 || r > 8) return -1;
    const int tag = c * 10 + r;
    return rules.isAlive(tag) ? rules.styleAt(tag) : -1;
  };
  for (int c = 1; c <= 5; ++c)
    for (int r = 1; r <= 8; ++r) {
      const int s = live(c, r);
      if (s < RescueMeManager::Bird01) continue;
      if (live(c + 1, r) == s && live(c + 2, r) == s) return true;
      if (live(c, r + 1) == s && live(c, r + 2) == s) return true;
    }
  return false;
}
