/*
 * Paints a rounded box with a rim pixel by pixel. The signed distance from each pixel's centre to
 * the outline gives the shares of fill and rim, which are blended premultiplied and stored with
 * the alpha divided out again.
 */
#include "engine/rounded_box.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/texture.h"

namespace eng {

namespace {

// Signed distance from a point to a rounded rectangle centred at the origin (negative inside).
float roundedBoxDistance(float x, float y, float halfW, float halfH, float radius) {
  const float qx = std::fabs(x) - (halfW - radius), qy = std::fabs(y) - (halfH - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// `color` of `coverage` laid over a premultiplied pixel.
void layOver(float* premul, float* alpha, Color4B color, float coverage) {
  const float a = color.a / 255.0f * coverage;
  premul[0] = color.r / 255.0f * a + premul[0] * (1 - a);
  premul[1] = color.g / 255.0f * a + premul[1] * (1 - a);
  premul[2] = color.b / 255.0f * a + premul[2] * (1 - a);
  *alpha = a + *alpha * (1 - a);
}

}  // namespace

std::unique_ptr<Texture> roundedBoxPicture(int w, int h, float radius, float rim, Color4B fill, Color4B border) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      const float d = roundedBoxDistance(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f, w / 2.0f, h / 2.0f, radius);
      // Coverage falls from 1 to 0 over one pixel across each edge. With a rim of 2, d = -1 gives
      // outer 1 and inner 0, all rim; d = -3 gives 1 and 1, so only fill.
      const float outer = std::clamp(0.5f - d, 0.0f, 1.0f), inner = std::clamp(0.5f - (d + rim), 0.0f, 1.0f);
      float premul[3] = {0, 0, 0}, alpha = 0;
      layOver(premul, &alpha, fill, outer);
      layOver(premul, &alpha, border, outer - inner);
      // The picture holds straight colour; a pixel of zero alpha is written as 0 to avoid dividing
      // by it.
      for (int c = 0; c < 3; ++c)
        row[4 * x + c] = uint8_t(std::lround(alpha > 0 ? std::clamp(premul[c] / alpha, 0.0f, 1.0f) * 255 : 0));
      row[4 * x + 3] = uint8_t(std::lround(alpha * 255));
    }
  }
  return Texture::fromSurface(s, "rounded box");
}

}  // namespace eng
