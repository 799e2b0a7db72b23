/*
 * Turns the boxes where a frame changed into whole-pixel parts and decides how each part is drawn
 * again. partsToRedraw rounds the damage outwards, cuts it to the frame and answers whether a
 * partial redraw is worth it. planPartsRedraw then works out which pieces reach which part, and
 * splits the parts into those drawn unclipped together and those drawn under a clip each.
 */
#include "engine/redraw_parts.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool meet(const SDL_Rect& a, const SDL_Rect& b) {
  // The comparisons are strict, so rectangles that merely share an edge do not meet: x 0 to 10 and
  // x 10 to 15 are apart.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Without an overlap the size comes out zero or negative, so callers test it: x 0 to 4 in a frame
// starting at 10 gives the width 4 - 10 = -6.
SDL_Rect within(const SDL_Rect& r, const SDL_Rect& frame) {
  const int left = std::max(r.x, frame.x), top = std::max(r.y, frame.y);
  const int right = std::min(r.x + r.w, frame.x + frame.w), bottom = std::min(r.y + r.h, frame.y + frame.h);
  return {left, top, right - left, bottom - top};
}

}  // namespace

SDL_Rect pixelsAround(const PixelBox& box) {
  // Rounds outwards, then adds the spare pixel: 2.3 to 5.1 becomes left 1 and right 7, a width of
  // 6.
  const int left = int(std::floor(box.left)) - 1, top = int(std::floor(box.top)) - 1;
  const int right = int(std::ceil(box.right)) + 1, bottom = int(std::ceil(box.bottom)) + 1;
  return {left, top, right - left, bottom - top};
}

bool partsToRedraw(const Damage& damage, const SDL_Rect& frame, double most, std::vector<SDL_Rect>* parts) {
  double area = 0;
  for (const PixelBox& b : damage.boxes()) {
    const SDL_Rect part = within(pixelsAround(b), frame);
    if (part.w <= 0 || part.h <= 0) continue;
    parts->push_back(part);
    // Parts that overlap are counted twice, so the sum can be too high but not too low.
    area += double(part.w) * double(part.h);
  }
  // Parts are appended and the whole list is tested here, so the caller passes an empty one.
  return !parts->empty() && area < most * double(frame.w) * double(frame.h);
}

PartsRedraw planPartsRedraw(const FramePieces& frame, const std::vector<char>* fromPicture,
                            const std::vector<SDL_Rect>& parts, const SDL_Rect& output) {
  std::vector<size_t> drawn;  // the pieces drawn piece by piece, and the pixels each may change
  std::vector<SDL_Rect> reach;
  for (size_t i = 0; i < frame.size(); ++i) {
    if (fromPicture && (*fromPicture)[i]) continue;
    drawn.push_back(i);
    reach.push_back(within(pixelsAround(frame[i].box), output));
  }
  // A part goes with the others unclipped while every piece reaching into it lies inside one of
  // them: a piece that does not clips each part it reaches, which may leave another piece
  // outside the rest, and so on.
  std::vector<char> together(parts.size(), 1);
  // Repeats until a pass changes nothing. It ends because each change clears at least one flag and
  // none is set again. If a piece lies inside part A but also reaches C, clearing A leaves it held
  // by nothing, so C is cleared on a later look.
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t k = 0; k < drawn.size(); ++k) {
      const auto reaches = [&](size_t p) { return together[p] && meet(reach[k], parts[p]); };
      const auto holds = [&](size_t p) { return together[p] && inside(reach[k], parts[p]); };
      bool reached = false, held = false;
      for (size_t p = 0; p < parts.size(); ++p) {
        reached = reached || reaches(p);
        held = held || holds(p);
      }
      if (!reached || held) continue;
      for (size_t p = 0; p < parts.size(); ++p)
        if (reaches(p)) together[p] = 0;
      changed = true;
    }
  }
  PartsRedraw plan;
  plan.togetherPieces.assign(frame.size(), 0);
  for (size_t p = 0; p < parts.size(); ++p) {
    std::vector<char> pieces(frame.size(), 0);
    for (size_t k = 0; k < drawn.size(); ++k)
      if (meet(reach[k], parts[p])) pieces[drawn[k]] = 1;
    if (!together[p]) {
      plan.clipped.push_back({parts[p], std::move(pieces)});
      continue;
    }
    plan.together.push_back(parts[p]);
    // Merging the marks lets a piece that reaches several of these parts be drawn once.
    for (size_t i = 0; i < frame.size(); ++i) plan.togetherPieces[i] |= pieces[i];
  }
  return plan;
}

}  // namespace eng
