// Bringing a read-back picture to another size: a box filter, so a frame read from a large
// window comes back smooth at the frame's own size.
#include <algorithm>

#include "engine/renderer.h"

namespace eng {

std::vector<uint8_t> resampleRgba(const std::vector<uint8_t>& rgba, int w, int h, int toW, int toH) {
  std::vector<uint8_t> out(size_t(std::max(toW, 0)) * size_t(std::max(toH, 0)) * 4);
  if (w <= 0 || h <= 0 || toW <= 0 || toH <= 0 || rgba.size() < size_t(w) * size_t(h) * 4) return out;
  for (int y = 0; y < toH; ++y) {
    const int y0 = int(int64_t(y) * h / toH);
    const int y1 = std::max(y0 + 1, int(int64_t(y + 1) * h / toH));
    for (int x = 0; x < toW; ++x) {
      const int x0 = int(int64_t(x) * w / toW);
      const int x1 = std::max(x0 + 1, int(int64_t(x + 1) * w / toW));
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += rgba[(size_t(sy) * size_t(w) + size_t(sx)) * 4 + size_t(c)];
      const unsigned count = unsigned((y1 - y0) * (x1 - x0));
      for (int c = 0; c < 4; ++c)
        out[(size_t(y) * size_t(toW) + size_t(x)) * 4 + size_t(c)] = uint8_t((sum[c] + count / 2) / count);
    }
  }
  return out;
}

}  // namespace eng
