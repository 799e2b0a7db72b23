#include "games/touchme/touchme_aim.h"

#include <cmath>
#include <vector>

namespace {

using OnScreen = TouchMeRules::OnScreen;

bool aimable(const TouchMeRules& rules, const OnScreen& o) {
  return o.is != TouchMeRules::Kind::Popup && !rules.at(o.object).tapped;
}

std::vector<OnScreen> aimables(const TouchMeRules& rules) {
  std::vector<OnScreen> out;
  for (const OnScreen& o : rules.onScreen())
    if (aimable(rules, o)) out.push_back(o);
  return out;
}

// How far the object lies the direction's way, and across it; none when it lies behind a
// quarter of a cell.
std::optional<float> costThatWay(const TouchMeRules& rules, PlayMove direction, float dx, float dy) {
  const bool sideways = direction == PlayMove::Left || direction == PlayMove::Right;
  const bool backwards = direction == PlayMove::Left || direction == PlayMove::Down;
  if (direction == PlayMove::Press) return std::nullopt;
  const float along = (sideways ? dx : dy) * (backwards ? -1.0f : 1.0f);
  const float across = sideways ? dy : dx;
  const float least = 0.25f * float(sideways ? rules.cellWidth : rules.cellHeight);
  if (along < least) return std::nullopt;
  return along + 2 * std::fabs(across);  // straight on is nearer than aside
}

}  // namespace

std::optional<OnScreen> TouchMeAim::follow(const TouchMeRules& rules) {
  const std::vector<OnScreen> candidates = aimables(rules);
  const OnScreen* best = nullptr;
  float bestDistance = 0;
  for (const OnScreen& o : candidates) {
    if (ref_ && o.object == *ref_) {
      best = &o;
      break;
    }
    // At first the lowest object, the one that comes down first; later the nearest to the last.
    const float d = placed_ ? std::hypot(o.x - x_, o.y - y_) : o.y;
    if (!best || d < bestDistance) {
      best = &o;
      bestDistance = d;
    }
  }
  if (!best) {
    ref_.reset();
    return std::nullopt;
  }
  aimAt(*best);
  return *best;
}

void TouchMeAim::step(const TouchMeRules& rules, PlayMove direction) {
  if (!follow(rules)) return;
  std::optional<OnScreen> best;
  float bestCost = 0;
  for (const OnScreen& o : aimables(rules)) {
    const auto cost = costThatWay(rules, direction, o.x - x_, o.y - y_);
    if (cost && (!best || *cost < bestCost)) {
      best = o;
      bestCost = *cost;
    }
  }
  if (best) aimAt(*best);
}

void TouchMeAim::aimAt(const OnScreen& object) {
  ref_ = object.object;
  x_ = object.x;
  y_ = object.y;
  placed_ = true;
}
