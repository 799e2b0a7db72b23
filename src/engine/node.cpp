/*
 * Keeps the scene tree and what hangs on it: drawing order, transforms, opacity, entering and
 * leaving, actions, timers and touch listeners. A parent owns its children through shared pointers
 * while a child points back with a plain one, and the children stay sorted by z and then by
 * insertion. Removed nodes pass through a pool that holds them until it is drained, so code
 * running on a node can remove it. Actions and timers live in the director's managers; starting
 * one needs a running engine, while stopping one without an engine does nothing.
 */
#include "engine/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <typeinfo>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scheduler.h"
#include "engine/touch.h"

namespace eng {

namespace {

// Nodes that nobody adopted yet, and nodes just taken out of the tree: they live at least until
// the end of the frame, so a call-back may remove its own node (or scene) safely.
std::vector<NodePtr>& releasePool() {
  static std::vector<NodePtr> pool;
  return pool;
}

// Siblings of equal z keep the order in which they were added.
unsigned nextInsertionOrder() {
  static unsigned counter = 0;
  return ++counter;
}

// The director of the running engine, or null while none exists (nodes outliving it).
Director* liveDirector() {
  Engine* e = Engine::current();
  return e ? &e->director() : nullptr;
}

// For calls that start something: with no engine there is nothing to hold the action or timer, so
// the program stops. Calls that stop or query use liveDirector and tolerate null.
Director& requireDirector() {
  Director* d = liveDirector();
  if (!d) {
    logLine(LogLevel::Error, "a node needs a running engine for its actions and timers");
    std::abort();
  }
  return *d;
}

bool drawsBefore(const NodePtr& a, const NodePtr& b) {
  if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
  return a->insertionOrder() < b->insertionOrder();
}

Affine rotationScale(float degrees, float sx, float sy) {
  // Clockwise on screen with y up: a negative mathematical angle.
  const double rad = -double(degrees) * std::numbers::pi / 180.0;
  // At 90 degrees c is 0 and s is -1, so the x axis (1, 0) lands on (0, -1): right turns to down.
  const float c = float(std::cos(rad)), s = float(std::sin(rad));
  return {c * sx, s * sx, -s * sy, c * sy, 0, 0};
}

Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }

}  // namespace

void autoreleaseNode(NodePtr node) { releasePool().push_back(std::move(node)); }

void drainReleasePool() {
  // Freeing a node may park others (its children); keep draining until nothing is left.
  while (!releasePool().empty()) {
    // The batch is swapped out first because destructors may push to the pool, which mustn't
    // change a vector while it is being cleared.
    std::vector<NodePtr> batch;
    batch.swap(releasePool());
    batch.clear();
  }
}

Node* Node::create() {
  Node* n = make<Node>();
  return n->init() ? n : nullptr;
}

namespace {
size_t liveNodes = 0;
}  // namespace

size_t Node::liveCount() { return liveNodes; }

Node::Node() { ++liveNodes; }

Node::~Node() {
  --liveNodes;
  // Children held elsewhere outlive this node and mustn't keep a pointer to it.
  for (const NodePtr& child : children_) child->parent_ = nullptr;
  Director* d = liveDirector();
  for (const auto& l : listeners_) {
    if (d) d->getTouchDispatcher().forget(l.get());
    l->owner = nullptr;
  }
  if (d) {
    // Timers name this node as their target, so they and its actions must go before its memory
    // does.
    d->getScheduler().unscheduleAll(this);
    d->getActionManager().removeAllFromTarget(this);
  }
}

// ---- tree ----

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0, child ? child->tag_ : kNoTag); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kNoTag); }

void Node::addChild(Node* child, int z, int tag) {
  if (!child || child == this) return;
  if (child->parent_) {
    logLine(LogLevel::Error, "a node was added to a second parent; ignored");
    return;
  }
  // The child must already be owned by a shared pointer. Its z and order are set before the insert
  // because drawsBefore reads them.
  NodePtr keep = child->shared_from_this();
  child->parent_ = this;
  child->z_ = z;
  child->tag_ = tag;
  child->order_ = nextInsertionOrder();
  // upper_bound puts the child after its equals: with z values 0, 0, 5, a new 0 goes in at index
  // 2, in front of the older zeros.
  children_.insert(std::upper_bound(children_.begin(), children_.end(), keep, drawsBefore), keep);
  if (running_) child->onEnter();
}

Node* Node::getChildByTag(int tag) const {
  for (const NodePtr& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

void Node::removeChild(Node* child, bool cleanupChild) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanupChild);
}

void Node::detachChild(Node* child, bool cleanupChild) {
  // keep holds the child alive through its own call-backs and the erase. onExit and cleanup run
  // before parent_ is cleared; this reference then goes to the pool.
  NodePtr keep = child->shared_from_this();
  if (child->running_) child->onExit();
  if (cleanupChild) child->cleanup();
  // onExit may have rearranged the children: look the child up again.
  auto it = std::find(children_.begin(), children_.end(), keep);
  if (it != children_.end()) children_.erase(it);
  child->parent_ = nullptr;
  autoreleaseNode(std::move(keep));
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
  if (Node* c = getChildByTag(tag)) removeChild(c, cleanupChild);
}

void Node::removeAllChildren() {
  // Works on a copy since onExit may change children_; a child that has already been taken out is
  // skipped by the parent check.
  std::vector<NodePtr> all = children_;
  for (const NodePtr& c : all)
    if (c->parent_ == this) detachChild(c.get(), true);
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this, true);
}

void Node::reorderChild(Node* child, int z) {
  if (!child || child->parent_ != this) return;
  NodePtr keep = child->shared_from_this();
  children_.erase(std::find(children_.begin(), children_.end(), keep));
  child->z_ = z;
  // A fresh order moves the child in front of siblings of its z, even if z didn't change.
  child->order_ = nextInsertionOrder();
  children_.insert(std::upper_bound(children_.begin(), children_.end(), keep, drawsBefore), keep);
}

void Node::sortChildren() {
  std::stable_sort(children_.begin(), children_.end(), drawsBefore);
  childrenSorted_ = true;
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  std::vector<NodePtr> all = children_;
  for (const NodePtr& c : all) c->cleanup();
}

// ---- colour ----

uint8_t Node::getDisplayedOpacity() const {
  if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
  // Opacity 128 under a parent shown at 128 gives 128 * 128 / 255 = 64, rounded down. The climb
  // ends at the first parent that doesn't cascade.
  return uint8_t(unsigned(opacity_) * parent_->getDisplayedOpacity() / 255);
}

// ---- coordinates ----

Affine Node::nodeToParentTransform() const {
  const Vec2 anchor = getAnchorPointInPoints();
  // Rotation and scale work about the anchor. With an anchor of 50, 25 points and position 10, 10,
  // ignoring the anchor moves the pivot to 60, 35, so the unrotated, unscaled lower left corner
  // lands on 10, 10; otherwise the anchor itself lands there.
  const Vec2 origin = ignoreAnchor_ ? position_ + anchor : position_;
  return translation(origin) * rotationScale(rotation_, scaleX_, scaleY_) * translation(anchor * -1.f);
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Outer transforms multiply from the left, so a point passes through the node first and the root
  // last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Rect Node::getBoundingBox() const { return nodeToParentTransform().applyRect({0, 0, size_.width, size_.height}); }

// ---- lifecycle and drawing ----

void Node::onEnter() {
  // Set before the children enter, so a child added meanwhile enters through addChild; the
  // running_ check then keeps it from entering twice.
  running_ = true;
  std::vector<NodePtr> all = children_;
  for (const NodePtr& c : all)
    if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
  std::vector<NodePtr> all = children_;
  for (const NodePtr& c : all)
    if (c->parent_ == this && c->running_) c->onExit();
  running_ = false;
}

void Node::draw(Renderer&, const Affine&) {}

void Node::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
  if (!visible_) return;
  const Affine toWorld = parentToWorld * nodeToParentTransform();
  const uint8_t shown = getDisplayedOpacity();
  size_t i = 0;
  // Negative z goes behind the node's own drawing; i carries on in the second loop, which relies
  // on the sorted order.
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, toWorld, shown);
  draw(renderer, toWorld);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld, shown);
}

// ---- actions ----

Action* Node::runAction(ActionPtr action) {
  if (!action) return nullptr;
  return requireDirector().getActionManager().add(std::move(action), this);
}

void Node::stopAllActions() {
  if (Director* d = liveDirector()) d->getActionManager().removeAllFromTarget(this);
}

void Node::stopAction(Action* action) {
  if (Director* d = liveDirector()) d->getActionManager().remove(action);
}

size_t Node::getNumberOfRunningActions() const {
  Director* d = liveDirector();
  return d ? d->getActionManager().countForTarget(this) : 0;
}

// ---- timers ----

void Node::scheduleSelector(Selector sel, float interval, unsigned repeat, float delay) {
  auto t = std::make_unique<Scheduler::Timer>();
  t->target = this;
  t->selector = sel;
  t->interval = interval;
  t->repeat = repeat;
  // A negative delay means one interval: interval 2 with delay -1 gives a delay of 2, while delay
  // 0 stays 0.
  t->delay = delay >= 0 ? delay : interval;
  requireDirector().getScheduler().schedule(std::move(t));
}

void Node::unscheduleSelector(Selector sel) {
  if (Director* d = liveDirector()) d->getScheduler().unscheduleSelector(this, sel);
}

bool Node::isSelectorScheduled(Selector sel) const {
  Director* d = liveDirector();
  return d && d->getScheduler().isScheduled(this, sel);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
  auto t = std::make_unique<Scheduler::Timer>();
  t->target = this;
  t->key = key;
  t->fn = std::move(fn);
  t->interval = interval;
  t->delay = interval;
  requireDirector().getScheduler().schedule(std::move(t));
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
  auto t = std::make_unique<Scheduler::Timer>();
  t->target = this;
  t->key = key;
  t->fn = std::move(fn);
  t->repeat = 0;
  t->delay = delay;
  requireDirector().getScheduler().schedule(std::move(t));
}

void Node::unschedule(const std::string& key) {
  if (Director* d = liveDirector()) d->getScheduler().unscheduleKey(this, key);
}

void Node::scheduleUpdate() {
  auto t = std::make_unique<Scheduler::Timer>();
  t->target = this;
  t->isUpdate = true;
  requireDirector().getScheduler().schedule(std::move(t));
}

void Node::unscheduleUpdate() {
  if (Director* d = liveDirector()) d->getScheduler().unscheduleUpdate(this);
}

void Node::unscheduleAllCallbacks() {
  if (Director* d = liveDirector()) d->getScheduler().unscheduleAll(this);
}

// ---- touch ----

TouchListener* Node::addTouchListener(std::shared_ptr<TouchListener> listener) {
  if (!listener) return nullptr;
  listener->owner = this;
  listeners_.push_back(std::move(listener));
  return listeners_.back().get();
}

void Node::removeTouchListener(TouchListener* listener) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const std::shared_ptr<TouchListener>& l) { return l.get() == listener; });
  if (it == listeners_.end()) return;
  // Order matters: the erase may free the listener, after which neither the dispatcher nor this
  // code may use the pointer.
  if (Director* d = liveDirector()) d->getTouchDispatcher().forget(listener);
  (*it)->owner = nullptr;
  listeners_.erase(it);
}

void Node::removeAllTouchListeners() {
  while (!listeners_.empty()) removeTouchListener(listeners_.back().get());
}

std::string nodeClassName(const Node* node) {
  if (!node) return "";
  // Dereferencing gives the dynamic type, so a subclass is named rather than Node.
  const char* mangled = typeid(*node).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  const size_t colon = name.rfind("::");
  // "eng::Label" becomes "Label".
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace eng
