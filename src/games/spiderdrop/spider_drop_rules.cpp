#include "games/spiderdrop/spider_drop_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/random_unit.h"
#include "games/spiderdrop/spider_drop_manager.h"

namespace {

constexpr int kPicksPerTick = 10;
constexpr double kFade = double(0.15f);  // seconds of a spider's fade at the end of its drop
constexpr float kLongestSlide = 0.65f;   // face widths a tap may move the face
constexpr float kSlideSpeed = 300;       // pixels per second on a 320-wide screen
// A moment within this of a deadline counts as reached, as the runtime's clock has it.
constexpr double kTimeSlack = 1e-6;

using Spot = SpiderDropRules::Spot;

Spot operator-(Spot a, Spot b) { return {a.x - b.x, a.y - b.y}; }
float length(Spot v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float distance(Spot a, Spot b) { return length(a - b); }
// Where a move from `a` to `b` stands at `t`, computed as the runtime's moves compute it.
Spot lerp(Spot a, Spot b, float t) {
  const Spot d = b - a;
  return {a.x + d.x * t, a.y + d.y * t};
}

// One timed step: `elapsed` grows by `seconds`; true when the step has ended, with the time it
// leaves over in `left` and 1 in `t`; else the step's fraction in `t`.
bool step(double& elapsed, double length, double seconds, double& left, float& t) {
  elapsed += seconds;
  if (elapsed + kTimeSlack >= length) {
    t = 1;
    left = std::max(0.0, elapsed - length);
    return true;
  }
  t = float(elapsed / length);
  return false;
}

}  // namespace

SpiderDropRules::SpiderDropRules(const Layout& layout) : layout_(layout) {
  scaleFactor_ = layout.screenWidth / 320;
  hitDistance = 0.5f * layout.spiderWidth + 0.5f * layout.faceWidth;
  face_ = {layout.screenWidth / 2, 1.5f * layout.faceHeight};
  const int n = layout.spiderWidth > 0 ? int(layout.screenWidth / layout.spiderWidth) : 0;
  spiders_.resize(size_t(n));
  drops_.resize(size_t(n));
  for (int i = 0; i < n; ++i)
    spiders_[size_t(i)].at = {(float(i) + 0.5f) * layout.spiderWidth, layout.screenHeight + 0.5f * layout.spiderHeight};
}

// ---- the clock ----

void SpiderDropRules::advance(double seconds) {
  // The moves under way now, in the order they started; one stopped by another's end (a hit, the
  // game's end) is passed over.
  std::vector<std::pair<uint64_t, int>> moving;  // order, column (-1: the face)
  for (size_t i = 0; i < drops_.size(); ++i)
    if (drops_[i].order) moving.push_back({drops_[i].order, int(i)});
  if (slide_.order) moving.push_back({slide_.order, -1});
  std::sort(moving.begin(), moving.end());
  for (const auto& [order, column] : moving) {
    if (column < 0) {
      if (slide_.order == order) advanceSlide(seconds);
    } else if (drops_[size_t(column)].order == order) {
      advanceDrop(column, seconds);
    }
  }
}

void SpiderDropRules::advanceDrop(int column, double seconds) {
  Spider& s = spiders_[size_t(column)];
  Move& m = drops_[size_t(column)];
  double left = seconds;
  float t = 0;
  if (s.phase == Phase::Waiting) {
    if (!step(m.elapsed, m.wait, left, left, t)) return;
    s.phase = Phase::Falling;
    m.elapsed = 0;
    m.from = s.at;
  }
  if (s.phase == Phase::Falling) {
    const bool ended = step(m.elapsed, m.fall, left, left, t);
    s.at = lerp(m.from, m.to, t);
    if (!ended) return;
    s.phase = Phase::Fading;
    m.elapsed = 0;
  }
  const bool faded = step(m.elapsed, kFade, left, left, t);
  s.faded = t;
  if (!faded) return;
  s.phase = Phase::Idle;
  m.order = 0;
  endDrop(column);
}

void SpiderDropRules::advanceSlide(double seconds) {
  double left = 0;
  float t = 0;
  const bool ended = step(slide_.elapsed, slide_.fall, seconds, left, t);
  face_ = lerp(slide_.from, slide_.to, t);
  if (ended) slide_.order = 0;
}

void SpiderDropRules::tick() {
  if (over) return;
  if (!spiders_.empty()) {
    for (int pick = 0; pick < kPicksPerTick; ++pick) {
      const int column = SpiderDropManager::randomPick(columns());
      if (spiders_[size_t(column)].phase == Phase::Idle) startDrop(column);
    }
  }
  hitTest();
}

// ---- the player ----

void SpiderDropRules::slideFace(float x) {
  if (over) return;
  const Spot from = face_;
  Spot to{x, from.y};
  float length = distance(to, from);
  const float longest = kLongestSlide * layout_.faceWidth;
  if (length > longest) {
    to.x = x > from.x ? from.x + longest : from.x - longest;
    length = longest;
  }
  slide_ = {nextOrder_++, 0, from, to, 0, double(length / (kSlideSpeed * scaleFactor_))};
}

// ---- the steps of play ----

void SpiderDropRules::startDrop(int column) {
  Spider& s = spiders_[size_t(column)];
  s.faded = 0;
  s.phase = Phase::Waiting;
  const Spot target{s.at.x, face_.y - 0.25f * layout_.faceHeight};
  // The draws in this order: the fall's length, the whole seconds of the wait, its fraction.
  const float u1 = randomUnit();
  const int k = SpiderDropManager::randomPick(6);
  const float u3 = randomUnit();
  drops_[size_t(column)] = {nextOrder_++, 0, s.at, target, double(float(k) + u3), double(1 + 4 * u1)};
}

void SpiderDropRules::endDrop(int column) {
  hitTest();
  if (over) return;
  Spider& s = spiders_[size_t(column)];
  if (!s.hitThisDrop) {
    const int points = pointsAt(distance(s.at, face_));
    score += float(points);
    if (events_.scored) events_.scored(s.at, points);
  }
  recycle(column);
}

void SpiderDropRules::recycle(int column) {
  Spider& s = spiders_[size_t(column)];
  s.at = {s.at.x, layout_.screenHeight + layout_.spiderHeight};  // still faded out, ready to hit again
  s.hitThisDrop = false;
}

void SpiderDropRules::hitTest() {
  if (over) return;
  for (int i = 0; i < columns(); ++i) {
    Spider& s = spiders_[size_t(i)];
    if (s.hitThisDrop || distance(s.at, face_) > hitDistance) continue;
    s.hitThisDrop = true;
    ++hits;
    slide_.order = 0;
    if (events_.hit) events_.hit(i);
    if (hits == kHitsPerGame) gameOver();
    return;
  }
}

void SpiderDropRules::gameOver() {
  over = true;
  for (size_t i = 0; i < spiders_.size(); ++i) {
    drops_[i].order = 0;  // every spider freezes where it is
    if (spiders_[i].phase != Phase::Held) spiders_[i].phase = Phase::Idle;
  }
  if (events_.over) events_.over();
}

int SpiderDropRules::pointsAt(float d) const {
  return SpiderDropManager::pointsForDistance(d, hitDistance, layout_.faceWidth);
}

// ---- laying out ----

void SpiderDropRules::hold(int column, Spot at) {
  drops_[size_t(column)].order = 0;
  spiders_[size_t(column)].phase = Phase::Held;
  spiders_[size_t(column)].at = at;
}

void SpiderDropRules::putFace(Spot at) {
  slide_.order = 0;
  face_ = at;
}
