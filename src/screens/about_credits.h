// What the About page credits: the game's version as `florbin --version` prints it, its makers
// and its licence, and each bundled font with its authors and the SIL Open Font License, as the
// package's copyright file states them.
#pragma once
#include <string>
#include <vector>

// One paragraph of the credits: a heading, or the lines under it.
struct CreditLine {
  std::string text;
  bool heading = false;
};

// "florbin 0.1": the program's name and version.
std::string versionLine();
// The credits in the order the page shows them.
const std::vector<CreditLine>& creditLines();
