// Single-touch input: the finger's location (world coordinates, origin lower left), listeners
// bound to nodes, and the dispatcher that hands touches front-most first.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Node;

struct Touch {
  int id = 0;
  Vec2 location, previousLocation, startLocation;
  Vec2 getLocation() const { return location; }
  Vec2 getPreviousLocation() const { return previousLocation; }
  Vec2 getStartLocation() const { return startLocation; }
  Vec2 getDelta() const { return location - previousLocation; }
};

// onTouchBegan returns true to claim the touch; a claimed touch's moves and end go to the
// claimer. A swallowing claimer keeps the touch from the listeners below it.
// onHover hears the pointer resting or moving with no button down (a desktop mouse), front-most
// first: it returns true when the pointer is over something of its own, and `covered` tells it
// that a listener in front has already claimed the pointer (it then lets go of any highlight).
// The keyboard focus asks the listeners that are not a menu's the same question, with `covered`
// set, to learn whether a button at that point lies under them: such a listener only answers.
struct TouchListener {
  std::function<bool(Touch*)> onTouchBegan;
  std::function<bool(Vec2 location, bool covered)> onHover;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;
  bool swallowTouches = false;
  bool enabled = true;
  Node* owner = nullptr;  // set by Node::addTouchListener
  static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A scene's listeners in the order a touch tries them, front-most first (only those of nodes on
// stage), and whether one listens now.
std::vector<std::shared_ptr<TouchListener>> frontFirst(Node* scene);
bool listening(const TouchListener& l);

class TouchDispatcher {
 public:
  // Delivers one event of the single finger in world coordinates, walking the running scene's
  // graph front-most first. Ignored while `blocked` (a scene transition).
  void dispatch(Node* scene, TouchPhase phase, Vec2 location);
  void setBlocked(bool b) { blocked_ = b; }
  bool isBlocked() const { return blocked_; }
  bool isTouchDown() const { return down_; }
  // Ends the finger that is down, if any, as a release where it last was: a press whose release
  // was lost, or the app leaving the screen, must not leave a scene waiting for an end.
  void endActiveTouch(Node* scene);
  // Forgets claimers (scene replaced); a touch in progress then reaches nobody.
  void reset();
  // A listener is going away; drop it from the claimers.
  void forget(TouchListener* l);
  // The pointer over the running scene with no button down, in world coordinates: every hover
  // listener hears it, front-most first (ignored while blocked or while the finger is down).
  void hover(Node* scene, Vec2 location);

 private:
  void began(Node* scene, Vec2 location);  // finds the claimers of a new touch
  Touch touch_;
  bool down_ = false;
  bool blocked_ = false;
  std::vector<std::weak_ptr<TouchListener>> claimers_;
};

}  // namespace eng
