#include "home/callout_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The bubble as the art draws it on its 780 x 460 design, scaled with the picture. The body is
// a rounded box with a 6 px rim, down to 0.78 of the picture's height from its top; the tail
// runs from there to a tip at 0.84. Fractions are of the picture's size, y from its bottom.
constexpr float kDesignWidth = 780;
constexpr float kRimHalf = 3.0f / kDesignWidth;  // half the rim, of the width
constexpr float kBodyLeft = 3.0f / kDesignWidth;
constexpr float kBodyRight = 1 - kBodyLeft;
constexpr float kBodyTop = 1 - 3.0f / 460;
constexpr float kBodyBottom = 1 - (0.78f + 3.0f / 460);
constexpr float kCornerRadius = 63.0f / kDesignWidth;  // of the width

// The tail's outline, down its left edge to the tip and back up its right edge.
constexpr std::array<eng::Vec2, 9> kTail = {{{0.4400f, 0.2287f},
                                             {0.4405f, 0.2029f},
                                             {0.4287f, 0.1831f},
                                             {0.4077f, 0.1690f},
                                             {0.3800f, 0.1600f},
                                             {0.4573f, 0.1754f},
                                             {0.5112f, 0.1933f},
                                             {0.5445f, 0.2118f},
                                             {0.5600f, 0.2287f}}};

bool onBody(eng::Vec2 p, eng::Size picture) {
  const float r = kCornerRadius * picture.width;
  const float left = kBodyLeft * picture.width, right = kBodyRight * picture.width;
  const float bottom = kBodyBottom * picture.height, top = kBodyTop * picture.height;
  if (p.x < left || p.x > right || p.y < bottom || p.y > top) return false;
  // Within the box, only the corners are cut: round them off with a circle of the radius.
  const float cx = std::clamp(p.x, left + r, right - r), cy = std::clamp(p.y, bottom + r, top - r);
  return std::hypot(p.x - cx, p.y - cy) <= r;
}

float distanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Inside the tail's outline, or on its rim.
bool onTail(eng::Vec2 p, eng::Size picture) {
  bool inside = false;
  float nearest = picture.width;
  for (size_t i = 0, j = kTail.size() - 1; i < kTail.size(); j = i++) {
    const eng::Vec2 a{kTail[i].x * picture.width, kTail[i].y * picture.height};
    const eng::Vec2 b{kTail[j].x * picture.width, kTail[j].y * picture.height};
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    nearest = std::min(nearest, distanceToSegment(p, a, b));
  }
  return inside || nearest <= kRimHalf * picture.width;
}

}  // namespace

bool calloutBubbleDrawnAt(eng::Vec2 p, eng::Size picture) { return onBody(p, picture) || onTail(p, picture); }
