#include "engine/redraw_parts.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool meet(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect within(const SDL_Rect& r, const SDL_Rect& frame) {
  const int left = std::max(r.x, frame.x), top = std::max(r.y, frame.y);
  const int right = std::min(r.x + r.w, frame.x + frame.w), bottom = std::min(r.y + r.h, frame.y + frame.h);
  return {left, top, right - left, bottom - top};
}

}  // namespace

SDL_Rect pixelsAround(const PixelBox& box) {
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
    area += double(part.w) * double(part.h);
  }
  return !parts->empty() && area < most * double(frame.w) * double(frame.h);
}

PartsRedraw planPartsRedraw(const FramePieces& frame, const std::vector<char>* fromPicture,
                            const std::vector<SDL_Rect>& parts) {
  PartsRedraw plan;
  plan.togetherPieces.assign(frame.size(), 0);
  std::vector<SDL_Rect> reach(frame.size());
  for (size_t i = 0; i < frame.size(); ++i) reach[i] = pixelsAround(frame[i].box);
  auto drawnHere = [&](size_t i) { return !fromPicture || !(*fromPicture)[i]; };
  for (const SDL_Rect& part : parts) {
    std::vector<char> pieces(frame.size(), 0);
    bool alone = true;  // every piece reaching into the part lies inside it
    for (size_t i = 0; i < frame.size(); ++i) {
      if (!drawnHere(i) || !meet(reach[i], part)) continue;
      pieces[i] = 1;
      alone = alone && inside(reach[i], part);
    }
    if (!alone) {
      plan.clipped.push_back({part, std::move(pieces)});
      continue;
    }
    plan.together.push_back(part);
    for (size_t i = 0; i < frame.size(); ++i) plan.togetherPieces[i] |= pieces[i];
  }
  return plan;
}

}  // namespace eng
