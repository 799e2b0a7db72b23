/*
 * Finds the upright box around a turned date label, then uses it to slide the label sideways onto
 * the screen or leave it out.
 */
#include "diary/date_axis_layout.h"

#include <algorithm>
#include <cmath>

eng::Rect dateLabelBox(eng::Vec2 position, eng::Size size) {
  // The runtime turns clockwise, so -60 is negated to +60 degrees, about 1.047 radians.
  const float turn = -kDateLabelRotation * 3.14159265f / 180;  // counter-clockwise, in radians
  const float c = std::cos(turn), s = std::sin(turn);
  float minX = position.x, maxX = position.x, minY = position.y, maxY = position.y;
  // The corners relative to the right end's middle, turned about it.
  for (float x : {-size.width, 0.0f})
    for (float y : {-0.5f * size.height, 0.5f * size.height}) {
      const float px = position.x + x * c - y * s, py = position.y + x * s + y * c;
      minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
  return {minX, minY, maxX - minX, maxY - minY};
}

DateLabelPlace placeDateLabel(eng::Vec2 tick, eng::Size size, eng::Size screen, float daySpacing) {
  eng::Vec2 position{tick.x, tick.y - 0.5f * size.width};
  const eng::Rect box = dateLabelBox(position, size);
  float shift = 0;
  if (box.minX() < 0) shift = -box.minX();
  if (box.maxX() > screen.width) shift = screen.width - box.maxX();
  // The shift mends one side only, so a box wider than the screen is ruled out here; height is
  // never corrected.
  const bool fits = box.size.width <= screen.width && box.minY() >= 0 && box.maxY() <= screen.height;
  // With days 40 apart, a shift of 20 is still accepted and 21 is not.
  if (!fits || std::abs(shift) > 0.5f * daySpacing) return {false, position};  // left out, where it was
  position.x += shift;
  return {true, position};
}
