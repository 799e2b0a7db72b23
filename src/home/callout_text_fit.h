// How a text sits in the callout bubble: as written when it fits the bubble's text box at its
// scale (every English text does); else wrapped at the box's width, and, while that is taller
// than the box, shown smaller down to the plain messages' size (scale 1), then down to a floor.
#pragma once
#include <functional>

#include "engine/geometry.h"

namespace calloutFit {

// The text box inside a bubble of `bubble` size: from 0.075 to 0.955 of its width (the widest
// English text ends at 0.947), from 0.9 of
// its height down to `bottom` (the buttons' top, or the bubble's lower edge when none show).
eng::Size textBox(eng::Size bubble, float bottom);
// The lowest scale a text that does not fit otherwise is shown at (below the English sizes).
inline constexpr float kSmallestScale = 0.8f;

struct Fit {
  float scale;      // the label's scale
  float wrapWidth;  // the label's wrapping width in its own units, 0 for the text as written
};
// `measure(wrapWidth)` lays the text out (0: as written) and gives its unscaled size.
Fit fitText(eng::Size box, float scale, const std::function<eng::Size(float wrapWidth)>& measure);

}  // namespace calloutFit
