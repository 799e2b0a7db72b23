// SwipeMe boards written as text for the tests: five rows of five letters, the top row (row 5)
// first, one letter a face: B blue, G green, A grey (ash), P pink, R red; '.' an empty cell. On
// the rules' boards a small letter is a face still fading in.
#pragma once
#include <array>
#include <cctype>
#include <string>

#include "games/swipeme/swipe_me_rules.h"

using SwipeRows = std::array<std::string, 5>;

inline char colourLetter(int colour) {
  switch (colour) {
    case 1: return 'B';
    case 2: return 'G';
    case 3: return 'A';
    case 4: return 'P';
    case 5: return 'R';
    default: return '?';
  }
}
inline TibosStyles letterColour(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'B': return TibosStyles::Blue;
    case 'A': return TibosStyles::Grey;
    case 'P': return TibosStyles::Pink;
    case 'R': return TibosStyles::Red;
    default: return TibosStyles::Green;
  }
}

// A board of the rules laid out from text.
inline SwipeMeRules swipeRulesFrom(const SwipeRows& rows) {
  SwipeMeRules rules;
  for (int r = 5; r >= 1; --r)
    for (int c = 1; c <= 5; ++c) {
      const char letter = rows[size_t(5 - r)][size_t(c - 1)];
      if (letter == '.') continue;
      rules.addFace({c, r}, letterColour(letter));
      if (std::isupper(static_cast<unsigned char>(letter))) rules.faceShown({c, r});
    }
  return rules;
}

// The rules' board as text.
inline SwipeRows swipeRowsOf(const SwipeMeRules& rules) {
  SwipeRows rows;
  for (int r = 5; r >= 1; --r) {
    std::string& line = rows[size_t(5 - r)];
    for (int c = 1; c <= 5; ++c) {
      const auto colour = rules.colourAt({c, r});
      char letter = colour ? colourLetter(int(*colour)) : '.';
      if (colour && !rules.isShown({c, r})) letter = char(std::tolower(static_cast<unsigned char>(letter)));
      line += letter;
    }
  }
  return rows;
}
