// Fitting the game's frame into a window of another size: the frame keeps its aspect ratio and
// is scaled to fill as much of the window as it can, centred, with black bars where it does not
// fill. Output pixels count from the window's top left corner, y down; frame points from the
// frame's lower left corner, y up.
#pragma once
#include "engine/geometry.h"

namespace eng {

struct Letterbox {
  float scale = 1;              // output pixels per frame point
  float left = 0, top = 0;      // where the frame's top left corner lands, in output pixels
  float width = 0, height = 0;  // the frame's size in output pixels

  // The output pixel (x, y) as a point of the frame (outside the frame in the bars).
  Vec2 toFrame(float x, float y, Size frame) const { return {(x - left) / scale, frame.height - (y - top) / scale}; }
  // The frame point p as an output pixel.
  Vec2 toOutput(Vec2 p, Size frame) const { return {left + p.x * scale, top + (frame.height - p.y) * scale}; }
  bool isIdentity(Size frame) const { return scale == 1 && left == 0 && top == 0 && width == frame.width; }
};

// The frame fitted into an output of outputWidth x outputHeight pixels. The bars are whole
// pixels, so the picture's edges stay crisp.
Letterbox fitFrame(Size frame, int outputWidth, int outputHeight);

// The window size in which a frame opens in `room` (the usable part of the screen): the frame
// itself when it fits, else the largest size of the same aspect ratio that fits, in whole pixels.
Size fitWindow(Size frame, Size room);

}  // namespace eng
