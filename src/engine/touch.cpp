/*
 * Decides which listeners hear the pointer. A new touch is offered along the front-most-first list
 * and those that claim it are remembered; its moves and end go to these alone, with no second
 * search of the scene. Claimers are held weakly, so one may vanish before the touch ends. Hovering
 * walks the same list but remembers nothing, and is silent while a finger is down.
 */
#include "engine/touch.h"

#include <algorithm>

#include "engine/node.h"

namespace eng {

namespace {

// Listeners in drawing order: a node's own listeners sit where its draw() would be, after its
// children below zero and before the others. Only nodes on stage take part.
void collect(Node* node, std::vector<std::shared_ptr<TouchListener>>& out) {
  if (!node->isRunning()) return;
  const auto& children = node->getChildren();
  size_t i = 0;
  // Needs the children sorted by z order, since it stops at the first one not below zero. With
  // children at -1, 0 and 2 the order is -1, the node's own listeners, 0, 2, which frontFirst then
  // turns round.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i].get(), out);
  for (const auto& l : node->touchListeners()) out.push_back(l);
  for (; i < children.size(); ++i) collect(children[i].get(), out);
}

}  // namespace

bool listening(const TouchListener& l) { return l.enabled && l.owner && l.owner->isRunning(); }

std::vector<std::shared_ptr<TouchListener>> frontFirst(Node* scene) {
  std::vector<std::shared_ptr<TouchListener>> order;
  if (!scene) return order;
  collect(scene, order);
  std::reverse(order.begin(), order.end());
  return order;
}

void TouchDispatcher::dispatch(Node* scene, TouchPhase phase, Vec2 location) {
  if (blocked_) return;
  if (phase == TouchPhase::Began) {
    began(scene, location);
    return;
  }
  if (!down_) return;
  touch_.previousLocation = touch_.location;
  touch_.location = location;
  // Copies: a handler may add or drop listeners, or forget the whole touch.
  std::vector<std::shared_ptr<TouchListener>> claimers;
  for (const auto& w : claimers_)
    if (auto l = w.lock()) claimers.push_back(std::move(l));
  const bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  if (last) {
    // Cleared before the handlers run, so one that calls endActiveTouch finds no finger down and
    // cannot send a second end.
    claimers_.clear();
    down_ = false;
  }
  Touch touch = touch_;
  for (const auto& l : claimers) {
    // Only the owner is asked about, not enabled: a listener switched off after claiming still
    // gets its moves and end.
    if (!l->owner || !l->owner->isRunning()) continue;
    auto& handler = phase == TouchPhase::Moved   ? l->onTouchMoved
                    : phase == TouchPhase::Ended ? l->onTouchEnded
                                                 : l->onTouchCancelled;
    if (handler) handler(&touch);
  }
}

void TouchDispatcher::began(Node* scene, Vec2 location) {
  claimers_.clear();
  down_ = true;
  touch_.location = touch_.previousLocation = touch_.startLocation = location;
  if (!scene) return;
  Touch touch = touch_;
  for (const auto& listener : frontFirst(scene)) {
    TouchListener& l = *listener;
    // Asked afresh at each step, as an earlier handler may have disabled this listener or taken
    // its node off the stage; the list's shared pointers keep it alive meanwhile.
    if (!listening(l) || !l.onTouchBegan) continue;
    if (!l.onTouchBegan(&touch)) continue;
    claimers_.push_back(listener);
    if (l.swallowTouches) break;
  }
}

void TouchDispatcher::hover(Node* scene, Vec2 location) {
  if (blocked_ || down_ || !scene) return;
  bool covered = false;
  for (const auto& listener : frontFirst(scene)) {
    TouchListener& l = *listener;
    if (!listening(l) || !l.onHover) continue;
    if (l.onHover(location, covered)) covered = true;
  }
}

void TouchDispatcher::endActiveTouch(Node* scene) {
  if (down_) dispatch(scene, TouchPhase::Ended, touch_.location);
}

void TouchDispatcher::reset() {
  claimers_.clear();
  down_ = false;
}

void TouchDispatcher::forget(TouchListener* l) {
  claimers_.erase(std::remove_if(claimers_.begin(), claimers_.end(),
                                 [&](const std::weak_ptr<TouchListener>& w) {
                                   auto p = w.lock();
                                   return !p || p.get() == l;
                                 }),
                  claimers_.end());
}

}  // namespace eng
