// Where the history's date labels stand: each hangs under its tick, turned 60 degrees
// counter-clockwise about its right end, half its width below the zero line. A label that would
// cross a screen edge moves inward just enough, as long as it stays nearer its own tick than
// the next (half a day's spacing); one that would have to move further is left out.
#pragma once
#include "engine/geometry.h"

// The labels' turn, in the runtime's rotation (clockwise degrees): 60 degrees counter-clockwise.
constexpr float kDateLabelRotation = -60;
// The labels' font size, times the diary's scale factor: digits of 11 pixels of ink on the
// 480-wide screen, and as large a share of the screen on the others.
constexpr float kDateLabelFontSize = 11;

struct DateLabelPlace {
  bool shown = false;
  eng::Vec2 position;  // of the label's right end, in screen coordinates
};

// The screen box a label of `size` covers with its right end's middle at `position`, turned.
eng::Rect dateLabelBox(eng::Vec2 position, eng::Size size);
// Where the label of the tick at `tick` (screen coordinates) goes on a `screen`, ticks being
// `daySpacing` apart; not shown when it cannot be kept whole on screen near its tick.
DateLabelPlace placeDateLabel(eng::Vec2 tick, eng::Size size, eng::Size screen, float daySpacing);
