// Where two frames can differ: the box of output pixels that every piece drawn in one frame but
// not in the other (or not in the same order) falls in. Outside it the same pieces cover each
// pixel in the same order, so a window that keeps the frame on show redraws only this box.
#pragma once
#include "engine/frame_pieces.h"

namespace eng {

struct Damage {
  bool none = true;  // the frames are the same
  PixelBox box;      // where they may differ, when they are not
};

// The pieces the frames have in common are matched in order (a piece may be added, dropped or
// changed anywhere); the damage covers every piece left unmatched on either side.
Damage damageBetween(const FramePieces& shown, const FramePieces& next);

}  // namespace eng
