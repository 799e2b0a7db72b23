// Elastic easing: the inner action's progress follows a spring that overshoots and settles.
#include <cmath>
#include <numbers>

#include "engine/action.h"
#include "engine/log.h"

namespace eng {
namespace {

// The factor swings past 1 and settles there. The ends are returned as they are because the
// formula with period 0.3 still gives about 1.0005 at t 1, so the action would stop beside its
// goal. At t 0.15 the same period gives about 1.35.
float elasticOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  const float s = period / 4;
  return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * std::numbers::pi_v<float> / period) + 1;
}

// The mirror of elasticOut, equal to 1 - elasticOut(1 - t): it swings around 0 before the final
// rise, with about -0.35 at t 0.85 and period 0.3.
float elasticIn(float t, float period) {
  if (t == 0 || t == 1) return t;
  const float s = period / 4;
  const float u = t - 1;
  return -std::pow(2.f, 10 * u) * std::sin((u - s) * 2 * std::numbers::pi_v<float> / period);
}

// Calls only the inner action's start and update, not its advance, so the timing comes from this
// action's own clock.
class EaseElastic : public FiniteTimeAction {
 public:
  EaseElastic(std::unique_ptr<FiniteTimeAction> inner, float period, bool out)
      : FiniteTimeAction(inner->getDuration()), inner_(std::move(inner)), period_(period), out_(out) {}
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    inner_->startWithTarget(target);
  }
  void update(float t) override { inner_->update(out_ ? elasticOut(t, period_) : elasticIn(t, period_)); }

 private:
  std::unique_ptr<FiniteTimeAction> inner_;
  float period_;
  bool out_;
};

ActionPtr ease(ActionPtr inner, float period, bool out) {
  auto* finite = dynamic_cast<FiniteTimeAction*>(inner.get());
  if (!finite) {
    logLine(LogLevel::Error, "an endless action cannot be eased; it runs plainly");
    return inner;
  }
  // Released only after the cast has succeeded; until then inner still owns the action and can be
  // handed back.
  inner.release();
  return std::make_unique<EaseElastic>(std::unique_ptr<FiniteTimeAction>(finite), period, out);
}

}  // namespace

namespace act {
ActionPtr easeElasticIn(ActionPtr inner, float period) { return ease(std::move(inner), period, false); }
ActionPtr easeElasticOut(ActionPtr inner, float period) { return ease(std::move(inner), period, true); }
}  // namespace act

}  // namespace eng
