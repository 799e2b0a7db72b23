// Actions that act at once when a sequence reaches them: call-backs, show, hide, place, removal.
#include <functional>

#include "engine/action.h"

namespace eng {
namespace {

// A step of zero length. It acts only when update gets a t of 1 or more, so a smaller t does
// nothing, and an empty function is skipped.
class Instant : public FiniteTimeAction {
 public:
  explicit Instant(std::function<void(Node*)> fn) : FiniteTimeAction(0), fn_(std::move(fn)) {}
  void update(float t) override {
    if (t >= 1 && fn_) fn_(target_);
  }

 private:
  std::function<void(Node*)> fn_;
};

ActionPtr instant(std::function<void(Node*)> fn) { return std::make_unique<Instant>(std::move(fn)); }

}  // namespace

namespace act {

ActionPtr callFunc(std::function<void()> fn) {
  // This wrapper is itself never empty, so the check in Instant::update cannot notice an empty fn;
  // it is tested inside.
  return instant([fn = std::move(fn)](Node*) {
    if (fn) fn();
  });
}
ActionPtr callFuncN(std::function<void(Node*)> fn) { return instant(std::move(fn)); }
ActionPtr show() {
  return instant([](Node* n) { n->setVisible(true); });
}
ActionPtr hide() {
  return instant([](Node* n) { n->setVisible(false); });
}
ActionPtr place(Vec2 position) {
  return instant([position](Node* n) { n->setPosition(position); });
}
// Under the ActionManager, the entry's NodePtr keeps the node alive through this call, even when
// the parent held the last other reference.
ActionPtr removeSelf() {
  return instant([](Node* n) { n->removeFromParent(); });
}

}  // namespace act
}  // namespace eng
