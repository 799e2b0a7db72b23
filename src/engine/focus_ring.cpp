#include "engine/focus_ring.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/renderer.h"
#include "engine/rounded_box.h"
#include "engine/texture.h"

namespace eng {

namespace {

constexpr Color4B kGold{255, 206, 48, 255};  // the diary title's warm yellow, a little deeper
constexpr Color4B kHalo{52, 30, 16, 170};    // the notices' dark brown, half seen
constexpr Color4B kClear{0, 0, 0, 0};
constexpr float kRimPerSide = 0.011f;   // of the frame's shorter side
constexpr float kCornerPerSide = 0.3f;  // of the ring's shorter side
// A button that breathes (About's home button) changes its size a little every frame: within
// this part of the size the ring's pictures are stretched rather than made again.
constexpr float kStretched = 0.06f;

bool near(int size, int made) { return made > 0 && float(std::abs(size - made)) <= kStretched * float(made); }

}  // namespace

FocusRing::FocusRing() = default;
FocusRing::~FocusRing() = default;
FocusRing::FocusRing(FocusRing&&) noexcept = default;
FocusRing& FocusRing::operator=(FocusRing&&) noexcept = default;

float FocusRing::rimWidth(Size frame) {
  return std::max(2.0f, std::round(kRimPerSide * std::min(frame.width, frame.height)));
}

Rect FocusRing::ringBox(Rect button, Size frame) {
  const float rim = rimWidth(frame), out = 1.5f * rim;  // the halo and a gap outside the button
  Rect box(std::floor(button.minX() - out - rim), std::floor(button.minY() - out - rim), 0, 0);
  box.size.width = std::ceil(button.maxX() + out + rim) - box.origin.x;
  box.size.height = std::ceil(button.maxY() + out + rim) - box.origin.y;
  // A button at the frame's edge keeps its whole ring in sight, lying over the button there.
  const float left = std::max(box.minX(), 0.0f), bottom = std::max(box.minY(), 0.0f);
  const float right = std::min(box.maxX(), std::floor(frame.width)),
              top = std::min(box.maxY(), std::floor(frame.height));
  return Rect(left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom));
}

void FocusRing::draw(Renderer& renderer, Rect button, Size frame) {
  const Rect box = ringBox(button, frame);
  const int w = int(box.size.width), h = int(box.size.height);
  if (w <= 0 || h <= 0) return;
  const float rim = rimWidth(frame), halo = std::max(1.0f, std::round(0.5f * rim));
  if (!near(w, w_) || !near(h, h_) || !halo_ || !rim_) {
    const float corner = kCornerPerSide * float(std::min(w, h));
    halo_ = roundedBoxPicture(w, h, corner, rim + 2 * halo, kClear, kHalo);
    rim_ = roundedBoxPicture(w - 2 * int(halo), h - 2 * int(halo), std::max(1.0f, corner - halo), rim, kClear, kGold);
    w_ = w;
    h_ = h;
  }
  if (!halo_ || !rim_) return;
  renderer.drawTexture(halo_.get(), Affine{1, 0, 0, 1, box.minX(), box.minY()}, box.size, {255, 255, 255, 255},
                       BlendMode::Normal);
  renderer.drawTexture(rim_.get(), Affine{1, 0, 0, 1, box.minX() + halo, box.minY() + halo},
                       {box.size.width - 2 * halo, box.size.height - 2 * halo}, {255, 255, 255, 255},
                       BlendMode::Normal);
}

}  // namespace eng
