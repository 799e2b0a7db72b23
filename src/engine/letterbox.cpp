/*
 * Computes a uniform scale that fits one box inside another, and for the output also the centring
 * offsets.
 */
#include "engine/letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Letterbox fitFrame(Size frame, int outputWidth, int outputHeight) {
  Letterbox box;
  if (frame.width <= 0 || frame.height <= 0 || outputWidth <= 0 || outputHeight <= 0) {
    // Scale stays 1 here, so toFrame does not divide by zero.
    box.width = frame.width;
    box.height = frame.height;
    return box;
  }
  // A 480 x 320 frame in 1000 x 640 takes min(2.08, 2) = 2, giving 960 x 640 with left 20 and top
  // 0.
  box.scale = std::min(float(outputWidth) / frame.width, float(outputHeight) / frame.height);
  box.width = std::round(frame.width * box.scale);
  box.height = std::round(frame.height * box.scale);
  box.left = std::floor((float(outputWidth) - box.width) / 2);
  box.top = std::floor((float(outputHeight) - box.height) / 2);
  return box;
}

Size fitWindow(Size frame, Size room) {
  if (frame.width <= 0 || frame.height <= 0) return frame;
  if (room.width <= 0 || room.height <= 0) return frame;
  if (frame.width <= room.width && frame.height <= room.height) return frame;
  const float scale = std::min(room.width / frame.width, room.height / frame.height);
  return {std::max(1.0f, std::floor(frame.width * scale)), std::max(1.0f, std::floor(frame.height * scale))};
}

}  // namespace eng
