/*
 * Chooses, frame by frame, whether to draw everything directly, reuse the composed picture or
 * compose a new one. PieceAges matches a frame against the one last kept and gives the ages;
 * settledPieces and findHeld turn ages and the held picture into sets of taken pieces, and
 * planComposite compares their costs. Both sets must pass the same test: a taken piece may not
 * overlap a piece left out before it. Ages have to be worked out with of() before keep()
 * overwrites the frame they are compared with.
 */
#include "engine/composite_plan.h"

#include <algorithm>

namespace eng {

namespace {

// The boxes of the pieces left out so far, to tell whether a later piece may go before them.
class LeftOut {
 public:
  void add(const PixelBox& box) {
    all_ = boxes_.empty() ? box
                          : PixelBox{std::min(all_.left, box.left), std::min(all_.top, box.top),
                                     std::max(all_.right, box.right), std::max(all_.bottom, box.bottom)};
    boxes_.push_back(box);
  }
  bool clearOf(const PixelBox& box) const {
    // The box around everything left out rejects most distant pieces cheaply; only an overlap with
    // it needs the box-by-box search.
    if (boxes_.empty() || !all_.overlaps(box)) return true;
    return std::none_of(boxes_.begin(), boxes_.end(), [&](const PixelBox& b) { return b.overlaps(box); });
  }

 private:
  std::vector<PixelBox> boxes_;
  PixelBox all_;
};

}  // namespace

double drawingCost(const FramePieces& frame, const std::vector<char>& taken, const PixelBox& output,
                   const CompositeRules& rules) {
  const double frameArea = double(output.right - output.left) * double(output.bottom - output.top);
  if (frameArea <= 0) return 0;
  double cost = 0;
  for (size_t i = 0; i < frame.size(); ++i) {
    if (!taken[i]) continue;
    const FramePieces::Piece& p = frame[i];
    const float weight = !p.texture                      ? rules.plainWeight
                         : p.blend == SDL_BLENDMODE_NONE ? rules.pictureWeight
                                                         : rules.blendedWeight;
    cost += weight * p.box.areaWithin(output);
  }
  return cost / frameArea;
}

std::vector<int> PieceAges::of(const FramePieces& frame) const {
  std::vector<int> ages(frame.size(), 1);
  std::vector<char> matched(last_.size(), 0);
  for (size_t i = 0; i < frame.size(); ++i) {
    auto it = std::lower_bound(byHash_.begin(), byHash_.end(), std::make_pair(frame[i].hash, uint32_t(0)));
    for (; it != byHash_.end() && it->first == frame[i].hash; ++it) {
      // Equal pieces share a hash, so each old piece may pass on its age once. The list is sorted
      // by hash, then index: twins aged 3 and 5 become 4 and 6, in drawing order.
      if (matched[it->second] || !frame.same(i, last_, it->second)) continue;
      matched[it->second] = 1;
      ages[i] = lastAges_[it->second] + 1;
      break;
    }
  }
  return ages;
}

void PieceAges::keep(const FramePieces& frame, const std::vector<int>& ages) {
  last_.clear();
  byHash_.clear();
  for (size_t i = 0; i < frame.size(); ++i) {
    last_.addCopy(frame, i);
    byHash_.emplace_back(frame[i].hash, uint32_t(i));
  }
  std::sort(byHash_.begin(), byHash_.end());
  lastAges_ = ages;
}

void PieceAges::forget() {
  last_.clear();
  lastAges_.clear();
  byHash_.clear();
}

std::vector<char> settledPieces(const FramePieces& frame, const std::vector<int>& ages, int settledFrames) {
  std::vector<char> taken(frame.size(), 0);
  LeftOut left;
  for (size_t i = 0; i < frame.size(); ++i) {
    // A settled piece that overlaps a left-out one is left out too, and its own box then blocks
    // later pieces. Drawing it early would put it under something it belongs over.
    if (ages[i] >= settledFrames && left.clearOf(frame[i].box)) taken[i] = 1;
    else left.add(frame[i].box);
  }
  return taken;
}

bool canDrawFirst(const FramePieces& frame, const std::vector<char>& taken) {
  LeftOut left;
  for (size_t i = 0; i < frame.size(); ++i) {
    if (!taken[i]) left.add(frame[i].box);
    else if (!left.clearOf(frame[i].box)) return false;
  }
  return true;
}

std::vector<char> findHeld(const FramePieces& frame, const FramePieces& held) {
  std::vector<char> taken(frame.size(), 0);
  size_t next = 0;
  // One pass in drawing order: held pieces A, B match the first A and the next B after it. A
  // changed order leaves some unmatched, and the result is empty.
  for (size_t i = 0; i < frame.size() && next < held.size(); ++i)
    if (frame.same(i, held, next)) {
      taken[i] = 1;
      ++next;
    }
  if (next < held.size() || !canDrawFirst(frame, taken)) return {};
  return taken;
}

CompositePlan planComposite(const FramePieces& frame, const std::vector<int>& ages, const FramePieces* held,
                            const PixelBox& output, const CompositeRules& rules) {
  CompositePlan plan;
  if (frame.empty() || output.right <= output.left || output.bottom <= output.top) return plan;
  // An empty list stands for no usable picture, whether none was held or findHeld gave up.
  std::vector<char> kept = held && !held->empty() ? findHeld(frame, *held) : std::vector<char>{};
  std::vector<char> settled = settledPieces(frame, ages, rules.settledFrames);
  const double settledCost = drawingCost(frame, settled, output, rules);
  if (!kept.empty()) {
    // With a kept picture standing for 1.7 frames, a new one must reach 1.95 by the default rules;
    // 1.9 still gives Reuse. This margin avoids composing again for small gains.
    const bool better = settledCost >= drawingCost(frame, kept, output, rules) + rules.betterBy;
    plan.kind = better ? CompositePlan::Compose : CompositePlan::Reuse;
    plan.taken = better ? std::move(settled) : std::move(kept);
  } else if (settledCost >= rules.worthFrames) {
    plan.kind = CompositePlan::Compose;
    plan.taken = std::move(settled);
  }
  return plan;
}

}  // namespace eng
