// Timers of nodes: interval call-backs and per-frame updates. Timers of nodes that are not on
// stage wait; pause() of the director stops them all.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

class Scheduler {
 public:
  struct Timer {
    Node* target = nullptr;
    Node::Selector selector = nullptr;  // either a selector, or a key for a function
    std::string key;
    std::function<void(float)> fn;
    double interval = 0;
    double elapsed = 0;
    double delay = 0;
    unsigned repeat = Node::kRepeatForever;  // further calls after the first
    unsigned fired = 0;
    bool isUpdate = false;
    bool cancelled = false;
  };
  void schedule(std::unique_ptr<Timer> t);
  void unscheduleSelector(Node* target, Node::Selector sel);
  void unscheduleKey(Node* target, const std::string& key);
  void unscheduleUpdate(Node* target);
  void unscheduleAll(Node* target);
  bool isScheduled(const Node* target, Node::Selector sel) const;
  bool isScheduledKey(const Node* target, const std::string& key) const;
  // Runs per-frame updates, then interval timers that are due; a timer that fell behind
  // fires once per frame at most and keeps the remainder.
  void update(double dt);
  size_t size() const { return timers_.size(); }
  // Drops every timer at once (the engine shutting down).
  void clear();

 private:
  void fire(Timer& t, double dt);  // advances one interval timer, calling it when due
  void sweep();                    // frees cancelled timers, unless a pass is running
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Timer>> added_;
  bool updating_ = false;
};

}  // namespace eng
