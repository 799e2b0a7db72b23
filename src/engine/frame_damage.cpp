#include "engine/frame_damage.h"

#include <algorithm>

namespace eng {

namespace {

// How far ahead in the frame on show a piece of the next frame is looked for: a few pieces
// added or dropped in between still match; past that the rest counts as changed.
constexpr size_t kLookAhead = 32;

void add(Damage* d, const PixelBox& b) {
  if (d->none) {
    d->box = b;
    d->none = false;
    return;
  }
  d->box = {std::min(d->box.left, b.left), std::min(d->box.top, b.top), std::max(d->box.right, b.right),
            std::max(d->box.bottom, b.bottom)};
}

}  // namespace

Damage damageBetween(const FramePieces& shown, const FramePieces& next) {
  Damage d;
  size_t j = 0;  // the first piece on show not matched or passed yet
  for (size_t i = 0; i < next.size(); ++i) {
    size_t k = j;
    const size_t end = std::min(shown.size(), j + kLookAhead);
    while (k < end && !next.same(i, shown, k)) ++k;
    if (k == end) {
      add(&d, next[i].box);
      continue;
    }
    for (; j < k; ++j) add(&d, shown[j].box);  // passed over: gone from the next frame
    j = k + 1;
  }
  for (; j < shown.size(); ++j) add(&d, shown[j].box);
  return d;
}

}  // namespace eng
