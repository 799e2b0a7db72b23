// Actions: timed changes run on a node by the engine's action manager.
// Timing is exact: a sequence hands the time left over by one step to the next, a repeat to its
// next pass, so long chains end when the sum of their durations says.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

namespace eng {

class Action {
 public:
  virtual ~Action() = default;
  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual void stop() {}
  // Advances by dt seconds; returns the part of dt left over after the action finished (0 while running).
  virtual double advance(double dt) = 0;
  virtual bool isDone() const = 0;
  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int t) { tag_ = t; }

 protected:
  Node* target_ = nullptr;
  int tag_ = Node::kNoTag;
};

// An action with a duration; subclasses implement update(t) for t from 0 to 1.
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(double duration) : duration_(duration) {}
  double getDuration() const { return duration_; }
  double getElapsed() const { return elapsed_; }
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  bool isDone() const override { return done_; }
  virtual void update(float t) = 0;

 protected:
  double duration_;
  double elapsed_ = 0;
  bool done_ = false;
};

// A list of image files played on a sprite frame by frame (delay per frame, loop count).
class Texture;
class Animation {
 public:
  static std::shared_ptr<Animation> create() { return std::make_shared<Animation>(); }
  // The texture is looked up (and decoded once per process) when the frame is added.
  void addSpriteFrameWithFile(const std::string& file);
  void setDelayPerUnit(float d) { delay_ = d; }
  float getDelayPerUnit() const { return delay_; }
  void setLoops(unsigned n) { loops_ = n; }
  unsigned getLoops() const { return loops_; }
  const std::vector<std::string>& files() const { return files_; }
  const std::vector<Texture*>& textures() const { return textures_; }
  double getDuration() const { return double(files_.size()) * delay_ * loops_; }

 private:
  std::vector<std::string> files_;
  std::vector<Texture*> textures_;
  float delay_ = 0;
  unsigned loops_ = 1;
};
using AnimationPtr = std::shared_ptr<Animation>;

struct BezierConfig {
  Vec2 controlPoint_1, controlPoint_2, endPosition;
};

namespace act {
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 delta);
ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float sx, float sy);
ActionPtr rotateTo(float duration, float degrees);  // the short way is not sought: it goes to the angle
ActionPtr fadeIn(float duration);                   // to opacity 255
ActionPtr fadeOut(float duration);                  // to opacity 0
ActionPtr fadeTo(float duration, uint8_t opacity);
ActionPtr bezierTo(float duration, const BezierConfig& c);  // cubic, from the current position
ActionPtr bezierBy(float duration, const BezierConfig& c);  // control and end points relative to the start
ActionPtr easeElasticIn(ActionPtr inner, float period = 0.3f);
ActionPtr easeElasticOut(ActionPtr inner, float period = 0.3f);
ActionPtr delay(float duration);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);  // all together; lasts as long as the longest part
ActionPtr repeat(ActionPtr inner, unsigned times);
ActionPtr repeatForever(ActionPtr inner);
ActionPtr callFunc(std::function<void()> fn);
ActionPtr callFuncN(std::function<void(Node*)> fn);
ActionPtr animate(AnimationPtr animation);  // on a sprite; keeps the last frame
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
ActionPtr removeSelf();

// seq(a, b, c) and together(a, b) build a sequence or a spawn from any number of actions.
template <class... A>
ActionPtr seq(A&&... steps) {
  std::vector<ActionPtr> v;
  (v.push_back(std::forward<A>(steps)), ...);
  return sequence(std::move(v));
}
template <class... A>
ActionPtr together(A&&... parts) {
  std::vector<ActionPtr> v;
  (v.push_back(std::forward<A>(parts)), ...);
  return spawn(std::move(v));
}
}  // namespace act

// Runs every running node's actions each frame; removes them when done or when the node goes.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  Action* add(ActionPtr action, Node* target);
  void removeAllFromTarget(Node* target);
  void remove(Action* action);
  size_t countForTarget(const Node* target) const;
  // Advances the actions of running targets; actions of nodes not on stage wait.
  void update(double dt);
  size_t size() const;
  // Drops every action at once (the engine shutting down).
  void clear();

 private:
  void sweep();  // frees removed entries, unless a pass is running
  struct Entry {
    NodePtr target;  // keeps the node alive while one of its actions runs
    ActionPtr action;
    bool removed = false;
  };
  std::vector<std::unique_ptr<Entry>> entries_;
  bool updating_ = false;
};

}  // namespace eng
