// A label in a span (a card, the screen) shows smaller when it is wider than the room it has
// there: anchored at its left (anchor 0) the room to the span's right edge, at its right (1)
// to its left edge, centred twice the room to the nearer edge; each less `margin`. A label
// that fits keeps its size.
#pragma once

namespace eng {
class Label;
}

// `x` is the label's place as a fraction of the span's width, `anchorX` its anchor's.
void fitLabelInSpan(eng::Label* label, float anchorX, float x, float spanWidth, float margin);
