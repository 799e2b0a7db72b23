// The Catmull-Rom curve the diary chart draws: it passes through every day's point and is cut
// into the asked number of straight pieces.
#include <gtest/gtest.h>

#include <cmath>

#include "draw_support.h"
#include "engine/renderer.h"

namespace {

using eng::Vec2;

// Makes n points whose x grows by 15.5 each step while y jumps about between -5 and 5: i = 0, 1,
// 2, 3 gives y = -5, -1, 3, -4. Neighbours differ in y, so a curve that misses a point shows up.
std::vector<Vec2> zigzag(int n) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) pts.push_back({float(i) * 15.5f, float((i * 37) % 11) - 5.0f});
  return pts;
}

struct BoundaryCase {
  int controlPoints;
  unsigned segments;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it, so it has to
// stay in the namespace of BoundaryCase.
void PrintTo(const BoundaryCase& c, std::ostream* os) {
  *os << c.controlPoints << " points, " << c.segments << " segments";
}

class SplineBoundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(SplineBoundaries, PassesThroughEveryControlPointAndHasSegmentsPlusOnePoints) {
  const auto& c = GetParam();
  std::vector<Vec2> pts = zigzag(c.controlPoints);
  std::vector<Vec2> curve = eng::catmullRomPoints(pts, c.segments);
  ASSERT_EQ(curve.size(), c.segments + 1);
  // Each case must have segments divisible by controlPoints - 1, or this division truncates and
  // the indices below miss the control points. With 32 points and 310 segments there are 31 spans
  // of 10 pieces, so point k lies at curve[10 * k] and the last at curve[310].
  unsigned perSpan = c.segments / unsigned(c.controlPoints - 1);
  for (int k = 0; k < c.controlPoints; ++k) {
    EXPECT_NEAR(curve[k * perSpan].x, pts[k].x, 1e-3) << "point " << k;
    EXPECT_NEAR(curve[k * perSpan].y, pts[k].y, 1e-3) << "point " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SplineBoundaries,
                         ::testing::Values(BoundaryCase{32, 310},  // the diary's month of moods
                                           BoundaryCase{2, 7}, BoundaryCase{4, 9}, BoundaryCase{5, 400}));

TEST(Spline, MidSpanFollowsTheCatmullRomWeights) {
  // Half-way between p1 and p2 the curve is (-p0 + 9 p1 + 9 p2 - p3) / 16.
  std::vector<Vec2> pts = {{0, 0}, {10, 0}, {20, 20}, {30, -4}, {45, 3}};
  std::vector<Vec2> curve = eng::catmullRomPoints(pts, 8);  // two pieces per span
  auto mid = [&](Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    return Vec2{(-p0.x + 9 * p1.x + 9 * p2.x - p3.x) / 16, (-p0.y + 9 * p1.y + 9 * p2.y - p3.y) / 16};
  };
  // Five points make four spans, so even indices are control points and odd ones the middles of
  // spans. curve[3] lies between pts[1] and pts[2], here at (15, 11.5).
  Vec2 inner = mid(pts[0], pts[1], pts[2], pts[3]);
  EXPECT_NEAR(curve[3].x, inner.x, 1e-4);
  EXPECT_NEAR(curve[3].y, inner.y, 1e-4);
  // At the ends the first and last points stand in for the missing neighbours.
  Vec2 first = mid(pts[0], pts[0], pts[1], pts[2]);
  EXPECT_NEAR(curve[1].x, first.x, 1e-4);
  EXPECT_NEAR(curve[1].y, first.y, 1e-4);
  // The last span runs from pts[3] to pts[4], and pts[4] counts twice: the middle is (38.125, -2).
  Vec2 last = mid(pts[2], pts[3], pts[4], pts[4]);
  EXPECT_NEAR(curve[7].x, last.x, 1e-4);
  EXPECT_NEAR(curve[7].y, last.y, 1e-4);
}

TEST(Spline, EvenlySpacedPointsOnALineGiveAStraightOrderedLine) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 6; ++i) pts.push_back({float(i) * 10, float(i) * 5});
  std::vector<Vec2> curve = eng::catmullRomPoints(pts, 50);
  for (size_t i = 0; i < curve.size(); ++i) {
    EXPECT_NEAR(curve[i].y, curve[i].x / 2, 1e-3);
    if (i > 0) {
      // Staying on the line is not enough: a curve that overshoots and turns back would still pass
      // the check on y.
      EXPECT_GE(curve[i].x, curve[i - 1].x);
    }
  }
}

TEST(Spline, DegenerateInputs) {
  // No points give no curve, a single point is repeated segments + 1 times, and zero segments
  // leave just the first point.
  EXPECT_TRUE(eng::catmullRomPoints({}, 10).empty());
  std::vector<Vec2> one = eng::catmullRomPoints({{3, 4}}, 5);
  ASSERT_EQ(one.size(), 6u);
  for (Vec2 p : one) EXPECT_EQ(p, (Vec2{3, 4}));
  std::vector<Vec2> none = eng::catmullRomPoints({{1, 1}, {2, 2}}, 0);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0], (Vec2{1, 1}));
}

TEST(Spline, DrawCatmullRomDrawsTheCurveAsOnePolyline) {
  drawtest::RecordingRenderer rec;
  std::vector<Vec2> pts = zigzag(32);
  rec.drawCatmullRom(eng::Affine{}, pts, 310, {0.85f, 0.55f, 0.15f, 1}, 5);
  ASSERT_EQ(rec.polylines.size(), 1u);
  EXPECT_EQ(rec.polylines[0], eng::catmullRomPoints(pts, 310));
}

}  // namespace
