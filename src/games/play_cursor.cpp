/*
 * Draws a gold rounded outline over a wider dark one, worked out anew from the content size at
 * each draw, and can run a callback every frame to follow a piece. The free functions make and
 * advance a touch at given points, for presses that come from keys.
 */
#include "games/play_cursor.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/renderer.h"

namespace {

constexpr eng::Color4F kEdge{0.18f, 0.09f, 0.02f, 0.85f};  // a dark brown under the bright line
constexpr eng::Color4F kLine{1.0f, 0.82f, 0.01f, 1.0f};    // the games' gold
constexpr float kEdgeWidth = 6, kLineWidth = 3;            // in scale factors
constexpr float kCornerShare = 0.22f;                      // the corners' radius, of the side
constexpr int kCornerSteps = 6;

// The frame's outline, closed, around (0, 0, side, side).
std::vector<eng::Vec2> roundedSquare(float side) {
  const float r = kCornerShare * side;
  // The centres follow the direction in which the angle grows, one quarter turn a corner; in
  // another order the outline would cross itself.
  const eng::Vec2 corners[] = {{side - r, side - r}, {r, side - r}, {r, r}, {side - r, r}};
  std::vector<eng::Vec2> points;
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i <= kCornerSteps; ++i) {
      // Corner c sweeps from c to c + 1 quarter turns: c = 1, i = 3 gives 1.5 x 90 = 135 degrees,
      // which for side 100 (r = 22) is about (6.4, 93.6).
      const float a = (float(c) + float(i) / kCornerSteps) * std::numbers::pi_v<float> / 2;
      points.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
    }
  }
  points.push_back(points.front());
  return points;
}

}  // namespace

PlayCursor* PlayCursor::create(float side, float scale) {
  auto* cursor = eng::make<PlayCursor>();
  cursor->scale_ = scale;
  cursor->setContentSize({side, side});
  cursor->setAnchorPoint({0.5f, 0.5f});
  return cursor;
}

void PlayCursor::placeEachFrame(std::function<void()> place) {
  place_ = std::move(place);
  scheduleUpdate();
}

void PlayCursor::update(float) {
  // Empty until placeEachFrame sets it, and calling an empty std::function throws.
  if (place_) place_();
}

void PlayCursor::draw(eng::Renderer& renderer, const eng::Affine& toWorld) {
  const std::vector<eng::Vec2> outline = roundedSquare(getContentSize().width);
  renderer.drawPolyline(toWorld, outline, kEdge, kEdgeWidth * scale_);
  renderer.drawPolyline(toWorld, outline, kLine, kLineWidth * scale_);
}

eng::Touch fingerAt(eng::Vec2 point) {
  eng::Touch finger;
  finger.location = finger.previousLocation = finger.startLocation = point;
  return finger;
}

void fingerMovedTo(eng::Touch& finger, eng::Vec2 point) {
  // Saved before the location is overwritten, or the step between the two would be lost.
  finger.previousLocation = finger.location;
  finger.location = point;
}
