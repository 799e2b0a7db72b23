// Where two frames can differ: the boxes of output pixels that every piece drawn in one frame
// but not in the other (or not in the same order) falls in. Outside them the same pieces cover
// each pixel in the same order, so a frame kept between presents is redrawn only in them.
#pragma once
#include <vector>

#include "engine/frame_pieces.h"

namespace eng {

// A few boxes that cover the changes: changes far apart (the needles at the top, the stars at
// the bottom) stay in boxes of their own; boxes that meet are merged, and past the most kept
// the two that grow least by it are.
class Damage {
 public:
  static constexpr size_t kMostBoxes = 32;
  bool none() const { return boxes_.empty(); }
  const std::vector<PixelBox>& boxes() const { return boxes_; }
  void add(const PixelBox& box);

 private:
  std::vector<PixelBox> boxes_;
};

// The pieces the frames have in common are matched in order (a piece may be added, dropped or
// changed anywhere); the damage covers every piece left unmatched on either side.
Damage damageBetween(const FramePieces& shown, const FramePieces& next);

}  // namespace eng
