#include "engine/frame_damage.h"

#include <algorithm>

namespace eng {

namespace {

// How far ahead in the frame on show a piece of the next frame is looked for: a few pieces
// added or dropped in between still match; past that the rest counts as changed.
constexpr size_t kLookAhead = 32;

PixelBox joined(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

float area(const PixelBox& b) { return (b.right - b.left) * (b.bottom - b.top); }

// Adds the parts of `from` outside `cut`: up to four bands, or all of it when they do not meet.
void addOutside(Damage* d, const PixelBox& from, const PixelBox& cut) {
  const float top = std::max(from.top, cut.top), bottom = std::min(from.bottom, cut.bottom);
  const float left = std::max(from.left, cut.left), right = std::min(from.right, cut.right);
  if (top >= bottom || left >= right) {
    d->add(from);
    return;
  }
  if (from.top < top) d->add({from.left, from.top, from.right, top});
  if (bottom < from.bottom) d->add({from.left, bottom, from.right, from.bottom});
  if (from.left < left) d->add({from.left, top, left, bottom});
  if (right < from.right) d->add({right, top, from.right, bottom});
}

}  // namespace

void Damage::add(const PixelBox& box) {
  PixelBox grown = box;
  // Every box the new one meets joins it (and then every box the joined one meets).
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (boxes_[i].overlaps(grown)) {
        grown = joined(grown, boxes_[i]);
        boxes_.erase(boxes_.begin() + long(i));
        merged = true;
        break;
      }
  }
  boxes_.push_back(grown);
  if (boxes_.size() <= kMostBoxes) return;
  size_t a = 0, b = 1;
  float least = -1;
  for (size_t i = 0; i < boxes_.size(); ++i)
    for (size_t j = i + 1; j < boxes_.size(); ++j) {
      const float growth = area(joined(boxes_[i], boxes_[j])) - area(boxes_[i]) - area(boxes_[j]);
      if (least < 0 || growth < least) {
        least = growth;
        a = i;
        b = j;
      }
    }
  const PixelBox both = joined(boxes_[a], boxes_[b]);
  boxes_.erase(boxes_.begin() + long(b));
  boxes_.erase(boxes_.begin() + long(a));
  add(both);
}

namespace {

// The first piece of `frame` in [from, from + kLookAhead) that draws what `piece` of `other`
// draws; the end of that range when there is none.
size_t findAhead(const FramePieces& frame, size_t from, const FramePieces& other, size_t piece) {
  const size_t end = std::min(frame.size(), from + kLookAhead);
  size_t k = from;
  while (k < end && !other.same(piece, frame, k)) ++k;
  return k;
}

}  // namespace

Damage damageBetween(const FramePieces& shown, const FramePieces& next) {
  Damage d;
  size_t j = 0;  // the first piece on show not matched or passed yet
  for (size_t i = 0; i < next.size(); ++i) {
    const size_t k = findAhead(shown, j, next, i);
    if (k == std::min(shown.size(), j + kLookAhead)) {
      // A piece on show that is not coming up either was changed into this one (a sprite that
      // moved or breathed): both are damage, and matching goes on after it. Without this, a
      // long run of changed pieces would leave every piece after it unmatched.
      const bool changedInto = j < shown.size() &&
                               findAhead(next, i + 1, shown, j) == std::min(next.size(), i + 1 + kLookAhead);
      if (changedInto && next.sameFlatColour(i, shown, j)) {
        // One colour moved or resized (a dimming panel scrolling by): only where one of the two
        // covers and the other does not.
        addOutside(&d, next[i].box, shown[j].box);
        addOutside(&d, shown[j++].box, next[i].box);
        continue;
      }
      d.add(next[i].box);
      if (changedInto) d.add(shown[j++].box);
      continue;
    }
    for (; j < k; ++j) d.add(shown[j].box);  // passed over: gone from the next frame
    j = k + 1;
  }
  for (; j < shown.size(); ++j) d.add(shown[j].box);
  return d;
}

}  // namespace eng
