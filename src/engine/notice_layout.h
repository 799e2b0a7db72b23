// Where a notice's words and box go, as plain rules: its lines broken to fit a width (a path with
// no spaces broken too), and its box raised clear of the buttons under it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

// The lines of `text` (its own "\n" kept) broken so that each is at most `widest` wide by
// `width`: at spaces, and a word wider than a line after a "/", "-", "_" or "." that fits, else
// after the last letter that fits (a line holds at least one letter).
std::vector<std::string> wrapToWidth(const std::string& text, float widest,
                                     const std::function<float(const std::string&)>& width);

// The bottom of a box of `box` size, centred across a frame of `frame`, that would sit at
// `bottom` (from the frame's lower edge): raised just above the buttons it would cover, with a
// `gap`, as long as it stays in the lower half of the frame; `bottom` when nothing is in the way
// or no place there is clear.
float clearBottom(Size frame, Size box, float bottom, float gap, const std::vector<Rect>& buttons);

}  // namespace eng
