#include "engine/renderer.h"

#include <algorithm>

namespace eng {

namespace {

// The point at t (0..1) between p1 and p2 of a uniform Catmull-Rom spline: the tangent at each
// control point is half the chord between its two neighbours.
Vec2 catmullRomAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  float b0 = 0.5f * (-t3 + 2 * t2 - t);
  float b1 = 0.5f * (3 * t3 - 5 * t2 + 2);
  float b2 = 0.5f * (-3 * t3 + 4 * t2 + t);
  float b3 = 0.5f * (t3 - t2);
  return {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y};
}

}  // namespace

std::vector<Vec2> catmullRomPoints(const std::vector<Vec2>& points, unsigned segments) {
  std::vector<Vec2> out;
  if (points.empty()) return out;
  const size_t n = points.size();
  auto at = [&](long i) { return points[size_t(std::clamp<long>(i, 0, long(n) - 1))]; };
  out.reserve(segments + 1);
  for (unsigned i = 0; i <= segments; ++i) {
    if (n == 1 || segments == 0) {
      out.push_back(points.front());
      continue;
    }
    // Position along the whole curve in control-point spans; the ends are duplicated.
    double s = double(i) * double(n - 1) / segments;
    long span = std::min(long(s), long(n) - 2);
    float t = float(s - double(span));
    out.push_back(catmullRomAt(at(span - 1), at(span), at(span + 1), at(span + 2), t));
  }
  return out;
}

void Renderer::drawCatmullRom(const Affine& toWorld, const std::vector<Vec2>& points, unsigned segments, Color4F color,
                              float width) {
  drawPolyline(toWorld, catmullRomPoints(points, segments), color, width);
}

void Renderer::drawTextureQuads(Texture* tex, const std::vector<TexturedQuad>& quads, BlendMode blend) {
  for (const auto& q : quads) {
    Vec2 x = q.corners[1] - q.corners[0], y = q.corners[3] - q.corners[0];
    Affine unitToWorld{x.x, x.y, y.x, y.y, q.corners[0].x, q.corners[0].y};
    drawTexture(tex, unitToWorld, {1, 1}, q.color, blend);
  }
}

}  // namespace eng
