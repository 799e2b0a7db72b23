// Actions that change a node over time: moves, scales, turns, fades, Bezier paths and waits.
#include <algorithm>
#include <cmath>

#include "engine/action.h"

namespace eng {
namespace {

// t is not clamped, so an eased t outside 0 to 1 carries on past the ends: from 0 to 100, a t of
// 1.35 gives 135.
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Each update works from start_ and not from the previous position, so rounding errors do not add
// up. It also means that of two moves running on one node, the later update overwrites the other.
class MoveTo : public FiniteTimeAction {
 public:
  MoveTo(float d, Vec2 end, bool relative) : FiniteTimeAction(d), end_(end), relative_(relative) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    // Read at the start and not when the action is built, so the move sets out from wherever the
    // node is by then.
    start_ = target->getPosition();
  }
  // In a relative move end_ is a distance and stays unchanged, so starting the action again moves
  // the node on by the same amount. From x 5 with distance 10, t 0.5 gives x 10.
  void update(float t) override { target_->setPosition(lerp(start_, relative_ ? start_ + end_ : end_, t)); }

 private:
  Vec2 start_, end_;
  bool relative_;
};

class ScaleTo : public FiniteTimeAction {
 public:
  ScaleTo(float d, float sx, float sy) : FiniteTimeAction(d), endX_(sx), endY_(sy) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
  }
  // Each axis runs from its own start value, so an unevenly scaled node still reaches both end
  // values together.
  void update(float t) override { target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t)); }

 private:
  float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Straight to the given angle, without looking for the shorter way round.
class RotateTo : public FiniteTimeAction {
 public:
  RotateTo(float d, float degrees) : FiniteTimeAction(d), end_(degrees) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getRotation();
  }
  // From 350 to 10 degrees this turns back through 180 at t 0.5 instead of going forward by 20.
  void update(float t) override { target_->setRotation(lerp(start_, end_, t)); }

 private:
  float start_ = 0, end_;
};

// From the opacity the node has when the fade starts.
class FadeTo : public FiniteTimeAction {
 public:
  FadeTo(float d, uint8_t opacity) : FiniteTimeAction(d), end_(opacity) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getOpacity();
  }
  void update(float t) override {
    // An elastic ease can push the value out of range: from 0 to 255, t 1.35 gives 344, which
    // would wrap to 88 in a uint8_t, hence the clamp before the cast. Rounding makes the middle of
    // a fade from 255 to 0 read 128, where plain truncation would give 127.
    target_->setOpacity(uint8_t(std::lround(std::clamp(lerp(float(start_), float(end_), t), 0.f, 255.f))));
  }

 private:
  uint8_t start_ = 255, end_;
};

// A cubic Bezier path from the start position through two control points to the end.
class BezierTo : public FiniteTimeAction {
 public:
  BezierTo(float d, const BezierConfig& c, bool relative) : FiniteTimeAction(d), config_(c), relative_(relative) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getPosition();
  }
  void update(float t) override {
    // Absolute points need no shift, so their base is the origin. start_ is a position in the
    // parent's terms in both cases and is not shifted.
    const Vec2 base = relative_ ? start_ : Vec2{};
    const Vec2 p1 = base + config_.controlPoint_1, p2 = base + config_.controlPoint_2, p3 = base + config_.endPosition;
    const float u = 1 - t;
    // The four weights add up to 1; at t 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t 0 only start_
    // counts and at t 1 only p3, so the path meets both ends.
    target_->setPosition(start_ * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
  }

 private:
  BezierConfig config_;
  bool relative_;
  Vec2 start_;
};

// Waits; a step of a sequence that changes nothing.
class Delay : public FiniteTimeAction {
 public:
  explicit Delay(float d) : FiniteTimeAction(d) {}
  void update(float) override {}
};

}  // namespace

namespace act {

ActionPtr moveTo(float duration, Vec2 position) { return std::make_unique<MoveTo>(duration, position, false); }
// The delta is stored as the end point; the flag makes MoveTo add it to the start position.
ActionPtr moveBy(float duration, Vec2 delta) { return std::make_unique<MoveTo>(duration, delta, true); }
ActionPtr scaleTo(float duration, float scale) { return std::make_unique<ScaleTo>(duration, scale, scale); }
ActionPtr scaleTo(float duration, float sx, float sy) { return std::make_unique<ScaleTo>(duration, sx, sy); }
ActionPtr rotateTo(float duration, float degrees) { return std::make_unique<RotateTo>(duration, degrees); }
ActionPtr fadeIn(float duration) { return std::make_unique<FadeTo>(duration, 255); }
ActionPtr fadeOut(float duration) { return std::make_unique<FadeTo>(duration, 0); }
ActionPtr fadeTo(float duration, uint8_t opacity) { return std::make_unique<FadeTo>(duration, opacity); }
ActionPtr bezierTo(float duration, const BezierConfig& c) { return std::make_unique<BezierTo>(duration, c, false); }
ActionPtr bezierBy(float duration, const BezierConfig& c) { return std::make_unique<BezierTo>(duration, c, true); }
ActionPtr delay(float duration) { return std::make_unique<Delay>(duration); }

}  // namespace act
}  // namespace eng
