// The geometry of iris leaning, punch knocks and dazed iris rolls.
#include "face/face_paths.h"

#include <algorithm>
#include <cmath>

namespace facepath {

namespace {

// A punch from the left pushes the face right, unless it sits at the right edge: then it jumps
// over the finger to its left.
Knock fromLeft(eng::Vec2 p, eng::Vec2 t, eng::Size screen, eng::Size f, float restY) {
  Knock k;
  if (p.x > screen.width - 0.45f * f.width) {
    k.end = {float(double(t.x) - 0.5 * double(f.width)), restY};
    k.control1 = {screen.width - 0.45f * f.width, p.y + 0.15f * f.height};
    k.control2 = {t.x, std::max(t.y, p.y) + 0.95f * f.height};
    k.duration = 0.2f;
  } else {
    k.end = {float(double(p.x) + 0.075 * double(f.width)), restY};
    k.control1 = {p.x + 0.33f * (k.end.x - p.x), p.y + 0.15f * f.height};
    k.control2 = {p.x + 0.66f * (k.end.x - p.x), p.y + 0.15f * f.height};
    k.duration = 0.1f;
  }
  return k;
}

// A punch from the right (or straight on) pushes the face left, unless it sits at the left edge:
// then it jumps over the finger to its right.
Knock fromRight(eng::Vec2 p, eng::Vec2 t, eng::Size f, float restY) {
  Knock k;
  if (p.x < 0.45f * f.width) {
    k.end = {float(double(t.x) + 0.5 * double(f.width)), restY};
    k.control1 = {0.45f * f.width, p.y + 0.15f * f.height};
    k.control2 = {t.x, std::max(t.y, p.y) + 0.85f * f.height};
    k.duration = 0.2f;
  } else {
    k.end = {float(double(p.x) - 0.075 * double(f.width)), restY};
    k.control1 = {p.x - 0.33f * (k.end.x - p.x), p.y + 0.15f * f.height};
    k.control2 = {p.x - 0.66f * (k.end.x - p.x), p.y + 0.15f * f.height};
    k.duration = 0.1f;
  }
  return k;
}

}  // namespace

Knock punchKnock(eng::Vec2 face, eng::Vec2 touch, eng::Size screen, eng::Size faceSize, float restY) {
  if (touch.x < face.x) return fromLeft(face, touch, screen, faceSize, restY);
  return fromRight(face, touch, faceSize, restY);
}

eng::Vec2 irisLean(eng::Vec2 home, eng::Vec2 homeOnScreen, eng::Vec2 touch, float w) {
  float dx = std::fabs(touch.x - homeOnScreen.x);
  float dy = std::fabs(touch.y - homeOnScreen.y);
  float ox = std::min(0.25f * w * (dx / (3 * w)), 0.57f * w);
  float oy = std::min((dy / (3 * w)) * (w / 5.5f), 0.6f * w);
  float x = touch.x < homeOnScreen.x ? home.x - ox : home.x + ox;
  float y = touch.y < homeOnScreen.y ? home.y - oy : home.y + oy;
  return {x, y};
}

std::array<eng::Vec2, 9> irisRoll(eng::Vec2 home, float d) {
  static constexpr double kSteps[8][2] = {{0.07, -0.1}, {0.2, -0.2}, {0.3, -0.1},   {0.4, 0.4},
                                          {0.2, 0.75},  {0.0, 0.95}, {-0.15, 0.85}, {-0.3, 0.75}};
  std::array<eng::Vec2, 9> points;
  for (int i = 0; i < 8; ++i)
    points[i] = {float(double(home.x) + kSteps[i][0] * double(d)), float(double(home.y) + kSteps[i][1] * double(d))};
  points[8] = home;
  return points;
}

}  // namespace facepath
