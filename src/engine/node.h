// The scene-graph node: a transform, an opacity, children ordered by z then insertion,
// timers, actions and touch listeners bound to it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Action;
class Renderer;
struct TouchListener;
class Node;
using NodePtr = std::shared_ptr<Node>;
using ActionPtr = std::unique_ptr<Action>;

// Makes a node owned by the engine's release pool until a parent adopts it (or the frame ends).
// Every create() of the runtime and of the game goes through this.
template <class T, class... A>
T* make(A&&... args);
void autoreleaseNode(NodePtr node);
// Frees every node that no parent adopted since the last drain; called once per frame.
void drainReleasePool();

class Node : public std::enable_shared_from_this<Node> {
 public:
  using Selector = void (Node::*)(float);
  static constexpr unsigned kRepeatForever = 0xffffffffu;
  static constexpr int kNoTag = -2147483647 - 1;  // children added without a tag

  static Node* create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  // Nodes alive in the process (on stage or not); a long run watches it stay flat.
  static size_t liveCount();
  virtual bool init() { return true; }

  // ---- tree ----
  void addChild(Node* child);
  void addChild(Node* child, int z);
  void addChild(Node* child, int z, int tag);
  Node* getChildByTag(int tag) const;
  template <class T>
  T* getChildByTag(int tag) const {
    return dynamic_cast<T*>(getChildByTag(tag));
  }
  const std::vector<NodePtr>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // cleanup stops the node's actions and timers (always done when it is then destroyed).
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren();
  void removeFromParent();
  void reorderChild(Node* child, int z);
  // Stops the actions and timers of this node and of its whole subtree.
  void cleanup();
  int getLocalZOrder() const { return z_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  void setName(const std::string& n) { name_ = n; }
  const std::string& getName() const { return name_; }

  // ---- transform ----
  void setPosition(Vec2 p) {
    position_ = p;
    dirty_ = true;
  }
  void setPosition(float x, float y) { setPosition({x, y}); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  void setAnchorPoint(Vec2 a) {
    anchor_ = a;
    dirty_ = true;
  }
  Vec2 getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  // Layers, scenes and menus keep their origin at their position whatever their anchor.
  void setIgnoreAnchorPointForPosition(bool v) {
    ignoreAnchor_ = v;
    dirty_ = true;
  }
  virtual void setContentSize(Size s) {
    size_ = s;
    dirty_ = true;
  }
  Size getContentSize() const { return size_; }
  void setScale(float s) {
    scaleX_ = scaleY_ = s;
    dirty_ = true;
  }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    dirty_ = true;
  }
  void setScaleX(float s) {
    scaleX_ = s;
    dirty_ = true;
  }
  void setScaleY(float s) {
    scaleY_ = s;
    dirty_ = true;
  }
  float getScale() const { return scaleX_; }  // meaningful when both axes agree
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees, positive clockwise.
  void setRotation(float deg) {
    rotation_ = deg;
    dirty_ = true;
  }
  float getRotation() const { return rotation_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }

  // ---- colour and opacity ----
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t getOpacity() const { return opacity_; }
  // The opacity actually drawn: own opacity times the cascading parents' displayed opacity.
  uint8_t getDisplayedOpacity() const;
  void setCascadeOpacityEnabled(bool v) { cascadeOpacity_ = v; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }

  // ---- coordinates ----
  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  Vec2 convertToNodeSpaceAR(Vec2 world) const;  // relative to the anchor point
  Vec2 convertToWorldSpaceAR(Vec2 local) const;
  // Touch locations are world coordinates; this is convertToNodeSpace of the touch's location.
  Vec2 convertTouchToNodeSpace(const struct Touch* touch) const;
  // Content rectangle in the parent's space (scale, rotation and mirroring included).
  Rect getBoundingBox() const;

  // ---- lifecycle ----
  // onEnter runs when the node joins the running scene (its timers and actions then start);
  // onExit when it leaves it. Overrides must call the base version.
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Called each frame before drawing children with z >= 0; default draws nothing.
  virtual void draw(Renderer& renderer, const Affine& toWorld);
  // Draws the node and its subtree (children below 0, itself, children from 0).
  void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity);

  // ---- actions ----
  Action* runAction(ActionPtr action);
  void stopAllActions();
  void stopAction(Action* action);
  size_t getNumberOfRunningActions() const;

  // ---- timers ----
  // A member function called every `interval` seconds (0: every frame), `repeat` extra times
  // after the first (kRepeatForever: until cancelled), first after `delay` (or `interval`).
  // A timer may cancel and re-schedule itself from inside its own call.
  template <class T>
  void schedule(void (T::*sel)(float), float interval = 0, unsigned repeat = kRepeatForever, float delay = -1) {
    scheduleSelector(static_cast<Selector>(sel), interval, repeat, delay);
  }
  template <class T>
  void scheduleOnce(void (T::*sel)(float), float delay) {
    scheduleSelector(static_cast<Selector>(sel), 0, 0, delay);
  }
  template <class T>
  void unschedule(void (T::*sel)(float)) {
    unscheduleSelector(static_cast<Selector>(sel));
  }
  template <class T>
  bool isScheduled(void (T::*sel)(float)) const {
    return isSelectorScheduled(static_cast<Selector>(sel));
  }
  // Same, keyed by a name, for lambdas.
  void schedule(std::function<void(float)> fn, float interval, const std::string& key);
  void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
  void unschedule(const std::string& key);
  // update(dt) every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) {}
  void unscheduleAllCallbacks();

  void scheduleSelector(Selector sel, float interval, unsigned repeat, float delay);
  void unscheduleSelector(Selector sel);
  bool isSelectorScheduled(Selector sel) const;

  // ---- touch ----
  // Binds a single-touch listener to this node at its scene-graph priority (front-most first).
  // It stays bound while the node lives; it hears touches only while the node is running.
  TouchListener* addTouchListener(std::shared_ptr<TouchListener> listener);
  void removeTouchListener(TouchListener* listener);
  void removeAllTouchListeners();
  const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return listeners_; }

  // Order among siblings: z first, then insertion.
  unsigned insertionOrder() const { return order_; }

 protected:
  Vec2 position_;
  Vec2 anchor_{0, 0};
  Size size_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = false;

 private:
  void sortChildren();
  void detachChild(Node* child, bool cleanup);
  Node* parent_ = nullptr;
  std::vector<NodePtr> children_;
  bool childrenSorted_ = true;
  int z_ = 0;
  int tag_ = kNoTag;
  unsigned order_ = 0;
  std::string name_;
  bool running_ = false;
  mutable bool dirty_ = true;
  std::vector<std::shared_ptr<TouchListener>> listeners_;
};

template <class T, class... A>
T* make(A&&... args) {
  auto p = std::make_shared<T>(std::forward<A>(args)...);
  T* raw = p.get();
  autoreleaseNode(std::move(p));
  return raw;
}

// The class name of a node, without namespaces ("Home" for a Home layer); used by traces.
std::string nodeClassName(const Node* node);

}  // namespace eng
