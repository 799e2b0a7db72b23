// The result scenes' numbers in their big fonts: a long one would run off the screen, so such a
// label shrinks to the width it has. Short numbers keep their full size.
#pragma once

namespace eng {
class Label;
}

// Shrinks the label (uniformly) when it is wider than `maxWidth`; leaves it alone otherwise.
void fitLabelWidth(eng::Label* label, float maxWidth);

// The label's width as drawn, its scale included.
float shownWidth(const eng::Label* label);

// The widest a number beside the "Best" word may be: placed at the centre + 0.55 of its width,
// its right edge (the centre + 1.05 of its width) stays inside 0.98 of the screen's width.
float bestValueRoom(float screenWidth);

// The widest a number at the centre of the screen may be: 0.94 of the screen's width.
float centreNumberRoom(float screenWidth);
