/*
 * Draws the demo's pictures by asking a colour function for each pixel, and saves them as image
 * files the runtime can load. prepareDemoArt names a folder after the screen width and content
 * scale, walks the table from pictures(), paints the files that are not there yet and adds the
 * folder to the search paths. The colour functions work in coordinates from 0 to 1, so a shape
 * does not depend on its pixel size. The director has to know its window size and scale factor
 * before the call.
 */
#include "desktop/demo_art.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/renderer.h"

namespace demo {

namespace {

namespace fs = std::filesystem;

// The colour is not multiplied by alpha. The default is fully transparent, which the shapes return
// outside their edge.
struct Paint {
  float r = 0, g = 0, b = 0, a = 0;
};
// The colour at (u, v) of a picture, both from 0 to 1, v upwards.
using Shader = std::function<Paint(float u, float v)>;

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
float mix(float a, float b, float t) { return a + (b - a) * t; }
float dist(float u, float v, float cu, float cv) { return std::hypot(u - cu, v - cv); }

// Four samples per pixel, so the hard-edged shapes below come out smooth.
bool paint(const fs::path& file, int w, int h, const Shader& shade) {
  std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
  const float offsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Paint sum;
      for (const auto& o : offsets) {
        // Rows count downwards while v runs upwards, hence the 1 minus: with h = 100 the first
        // sample of the top row has v = 0.9975.
        Paint p = shade((float(x) + o[0]) / float(w), 1 - (float(y) + o[1]) / float(h));
        // Weighting by alpha keeps empty samples from darkening an edge: two opaque white and two
        // empty samples give colour 2 / 2 = 1 and alpha 2 / 4 = 0.5.
        sum.r += p.r * p.a, sum.g += p.g * p.a, sum.b += p.b * p.a, sum.a += p.a;
      }
      uint8_t* px = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      float a = sum.a / 4;
      // A wholly empty pixel would divide by zero, so it becomes black. The clamp is needed
      // because a lit button's shade can exceed 1, which would not fit a byte.
      px[0] = uint8_t(std::lround(clamp01(sum.a > 0 ? sum.r / sum.a : 0) * 255));
      px[1] = uint8_t(std::lround(clamp01(sum.a > 0 ? sum.g / sum.a : 0) * 255));
      px[2] = uint8_t(std::lround(clamp01(sum.a > 0 ? sum.b / sum.a : 0) * 255));
      px[3] = uint8_t(std::lround(clamp01(a) * 255));
    }
  fs::create_directories(file.parent_path());
  return eng::saveImageFile(file.string(), w, h, rgba);
}

Paint ball(float u, float v) {
  float d = dist(u, v, 0.5f, 0.5f);
  if (d > 0.46f) return {};
  float light = clamp01(1 - dist(u, v, 0.36f, 0.64f) * 2.2f);
  return {mix(0.95f, 1, light), mix(0.45f, 0.9f, light), mix(0.15f, 0.7f, light), 1};
}

// Measures how far the point lies outside an inner rectangle that is smaller by the radius on each
// side. For the square that core reaches 0.32 from the middle, so u = 0.9, v = 0.5 gives dx =
// 0.08, within the radius of 0.12.
bool insideRoundedRect(float u, float v, float halfW, float halfH, float radius) {
  float dx = std::max(std::abs(u - 0.5f) - (halfW - radius), 0.0f);
  float dy = std::max(std::abs(v - 0.5f) - (halfH - radius), 0.0f);
  return dx * dx + dy * dy <= radius * radius;
}

Paint square(float u, float v) {
  if (!insideRoundedRect(u, v, 0.44f, 0.44f, 0.12f)) return {};
  return {0.15f, mix(0.55f, 0.8f, v), mix(0.6f, 0.75f, v), 1};
}

// A five-pointed star: its edge runs from 0.47 at each tip to 0.2 between two tips.
Paint star(float u, float v) {
  float x = u - 0.5f, y = v - 0.5f;
  // Taking off a quarter turn puts angle 0, and so one tip, straight up.
  float r = std::hypot(x, y), a = std::atan2(y, x) - float(M_PI) / 2;
  float sector = 2 * float(M_PI) / 5;
  // fmod keeps the sign of its argument; adding one sector makes negative angles positive before
  // the second fmod.
  float t = std::fmod(std::abs(std::fmod(a, sector) + sector), sector) / sector;  // 0..1 across a point
  // Tips lie at t = 0 and 1; halfway, at t = 0.5, the edge is 0.47 - 0.27 * 0.5 * 2 = 0.2.
  float edge = 0.47f - (0.47f - 0.2f) * std::min(t, 1 - t) * 2;
  if (r > edge) return {};
  return {1, mix(0.75f, 0.95f, clamp01(1 - r * 2)), 0.2f, 1};
}

Paint spark(float u, float v) {
  float d = clamp01(1 - dist(u, v, 0.5f, 0.5f) * 2);
  return {1, 1, 1, d * d};
}

Paint ring(float u, float v) {
  float d = dist(u, v, 0.5f, 0.5f);
  return d >= 0.34f && d <= 0.46f ? Paint{1, 1, 1, 0.85f} : Paint{};
}

Shader button(float r, float g, float b, float glow) {
  return [=](float u, float v) -> Paint {
    if (!insideRoundedRect(u, v, 0.48f, 0.44f, 0.2f)) return {};
    float shade = mix(0.75f, 1.1f, v) + glow;
    bool rim = !insideRoundedRect(u, v, 0.45f, 0.36f, 0.16f);
    if (rim) shade *= 0.8f;
    return {r * shade, g * shade, b * shade, 1};
  };
}

// Tibos-like round face; `open` from 1 (eyes wide) to 0 (shut).
Shader face(float open) {
  return [=](float u, float v) -> Paint {
    // The first test that matches decides the colour, so the order of the tests is the layering: a
    // cheek, for example, shows only where no eye or mouth was hit.
    float d = dist(u, v, 0.5f, 0.5f);
    if (d > 0.47f) return {};
    if (d > 0.44f) return {0.45f, 0.3f, 0.1f, 1};
    // A shine at the upper left, so that a mirrored face can be told apart.
    float sx = (u - 0.3f) / 0.1f, sy = (v - 0.76f) / 0.055f;
    if (sx * sx + sy * sy <= 1) return {1, 0.98f, 0.85f, 1};
    for (float cu : {0.36f, 0.64f}) {
      // The lower bound avoids a division by zero at open = 0 and leaves a shut eye visible as a
      // thin line.
      float ex = (u - cu) / 0.075f, ey = (v - 0.6f) / std::max(0.012f, 0.1f * open);
      bool glint = open > 0.5f && dist(u, v, cu + 0.03f, 0.63f) < 0.025f;
      if (ex * ex + ey * ey <= 1) return glint ? Paint{1, 1, 1, 1} : Paint{0.15f, 0.1f, 0.1f, 1};
    }
    float m = dist(u, v, 0.5f, 0.52f);
    // Only the part of this ring below v = 0.42 is coloured, which makes the arc of a smile.
    if (m > 0.2f && m < 0.245f && v < 0.42f) return {0.6f, 0.15f, 0.15f, 1};
    float cheek = std::min(dist(u, v, 0.27f, 0.42f), dist(u, v, 0.73f, 0.42f));
    if (cheek < 0.06f) return {1, 0.6f, 0.55f, 1};
    return {1, mix(0.78f, 0.9f, v), 0.35f, 1};
  };
}

struct Picture {
  std::string name;
  float designW, designH;  // as fractions of the screen width
  Shader shade;
};

std::vector<Picture> pictures() {
  std::vector<Picture> list = {
      {kBall, 0.13f, 0.13f, ball},
      {kSquare, 0.13f, 0.13f, square},
      {kStar, 0.13f, 0.13f, star},
      {kSpark, 0.05f, 0.05f, spark},
      {kRing, 0.16f, 0.16f, ring},
      {kButtonBlue, 0.36f, 0.11f, button(0.25f, 0.45f, 0.9f, 0)},
      {kButtonBlueOn, 0.36f, 0.11f, button(0.25f, 0.45f, 0.9f, 0.3f)},
      {kButtonGreen, 0.36f, 0.11f, button(0.2f, 0.7f, 0.35f, 0)},
      {kButtonGreenOn, 0.36f, 0.11f, button(0.2f, 0.7f, 0.35f, 0.3f)},
  };
  const float openness[kFaceFrames] = {1, 0.6f, 0.25f, 0};
  for (int i = 0; i < kFaceFrames; ++i) list.push_back({faceFrame(i), 0.17f, 0.17f, face(openness[i])});
  return list;
}

}  // namespace

std::string faceFrame(int i) { return "demo/face_" + std::to_string(i) + ".png"; }

bool prepareDemoArt() {
  eng::Files& files = eng::files();
  const float width = eng::director().getWinSize().width;
  const float factor = eng::director().getContentScaleFactor();
  // One folder per screen width and content scale, so every picture has its intended size.
  const std::string folder = files.dataDir() + "/demo-art-" + std::to_string(int(width)) + "-" +
                             std::to_string(int(std::lround(factor * 1000)));
  bool ok = true;
  for (const Picture& p : pictures()) {
    fs::path file = fs::path(folder) / p.name;
    // Existing files are kept unread, so a changed shape shows up only once the old file is gone.
    if (fs::exists(file)) continue;
    int w = std::max(2, int(std::lround(p.designW * width * factor)));
    int h = std::max(2, int(std::lround(p.designH * width * factor)));
    // paint stands before && so that the remaining pictures are still tried after one has failed.
    ok = paint(file, w, h, p.shade) && ok;
  }
  std::vector<std::string> paths = files.searchPaths();
  // A repeated call finds the folder listed and does not add it twice.
  if (std::find(paths.begin(), paths.end(), folder) == paths.end()) {
    paths.push_back(folder);
    files.setSearchPaths(paths);
  }
  if (!ok) eng::logLine(eng::LogLevel::Warn, "the demo pictures cannot be written in %s", folder.c_str());
  return ok;
}

}  // namespace demo
