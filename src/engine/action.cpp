// The timing core of actions: the finite-time step, the combinators that chain steps without
// losing time (sequence, spawn, repeat), and the manager that runs them each frame.
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/time_slack.h"

namespace eng {

// ---- a step with a duration ----

void FiniteTimeAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  done_ = false;
}

double FiniteTimeAction::advance(double dt) {
  if (done_) return dt;
  elapsed_ += dt;
  if (elapsed_ + kTimeSlack >= duration_) {
    update(1);
    done_ = true;
    return std::max(0.0, elapsed_ - duration_);
  }
  update(float(elapsed_ / duration_));
  return 0;
}

namespace {

FiniteTimeAction* asFinite(ActionPtr& a) {
  auto* f = dynamic_cast<FiniteTimeAction*>(a.get());
  if (!f && a) logLine(LogLevel::Error, "an endless action cannot be a step of a sequence, spawn or repeat");
  return f;
}

std::vector<std::unique_ptr<FiniteTimeAction>> finiteSteps(std::vector<ActionPtr>& in) {
  std::vector<std::unique_ptr<FiniteTimeAction>> out;
  for (ActionPtr& a : in) {
    if (!asFinite(a)) continue;
    out.emplace_back(static_cast<FiniteTimeAction*>(a.release()));
  }
  return out;
}

// One step after the other; the time one step leaves over goes to the next in the same frame.
class Sequence : public FiniteTimeAction {
 public:
  explicit Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> steps)
      : FiniteTimeAction(total(steps)), steps_(std::move(steps)) {}

  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    index_ = 0;
    stopped_ = false;
    if (!steps_.empty()) steps_[0]->startWithTarget(target);
  }

  // Stopped (its node's actions stopped, perhaps by one of its own steps): no further step runs.
  void stop() override {
    stopped_ = true;
    if (index_ < steps_.size()) steps_[index_]->stop();
  }

  double advance(double dt) override {
    if (done_) return dt;
    elapsed_ += dt;
    double left = dt;
    while (index_ < steps_.size()) {
      left = steps_[index_]->advance(left);
      if (stopped_ || !steps_[index_]->isDone()) return 0;
      if (++index_ < steps_.size()) steps_[index_]->startWithTarget(target_);
    }
    done_ = true;
    return left;
  }

  // Positions the chain at a fraction of its length (used under an ease).
  void update(float t) override {
    const double at = double(t) * duration_;
    double begin = 0;
    for (size_t i = 0; i < steps_.size(); ++i) {
      const double d = steps_[i]->getDuration();
      const bool last = i + 1 == steps_.size();
      if (i >= index_) {
        if (i > index_) {
          steps_[i]->startWithTarget(target_);
          index_ = i;
        }
        if (at < begin + d || last) {
          steps_[i]->update(d > 0 ? float(std::clamp((at - begin) / d, 0.0, 1.0)) : 1.f);
          return;
        }
        steps_[i]->update(1);
      }
      begin += d;
    }
  }

 private:
  static double total(const std::vector<std::unique_ptr<FiniteTimeAction>>& steps) {
    double sum = 0;
    for (const auto& s : steps) sum += s->getDuration();
    return sum;
  }
  std::vector<std::unique_ptr<FiniteTimeAction>> steps_;
  size_t index_ = 0;
  bool stopped_ = false;
};

// Every part at once; lasts as long as the longest part.
class Spawn : public FiniteTimeAction {
 public:
  explicit Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> parts)
      : FiniteTimeAction(longest(parts)), parts_(std::move(parts)) {}

  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    for (auto& p : parts_) p->startWithTarget(target);
  }

  void stop() override {
    for (auto& p : parts_) p->stop();
  }

  double advance(double dt) override {
    if (done_) return dt;
    elapsed_ += dt;
    bool all = true;
    for (auto& p : parts_) {
      if (!p->isDone()) p->advance(dt);
      all = all && p->isDone();
    }
    if (!all) return 0;
    done_ = true;
    return std::max(0.0, elapsed_ - duration_);
  }

  void update(float t) override {
    const double at = double(t) * duration_;
    for (auto& p : parts_) {
      const double d = p->getDuration();
      p->update(d > 0 ? float(std::min(1.0, at / d)) : 1.f);
    }
  }

 private:
  static double longest(const std::vector<std::unique_ptr<FiniteTimeAction>>& parts) {
    double m = 0;
    for (const auto& p : parts) m = std::max(m, p->getDuration());
    return m;
  }
  std::vector<std::unique_ptr<FiniteTimeAction>> parts_;
};

// Runs the inner action again each time it ends, handing it the time left over; an inner action
// of no length makes one pass per frame. `times` 0 means forever.
class Repeat : public FiniteTimeAction {
 public:
  Repeat(std::unique_ptr<FiniteTimeAction> inner, unsigned times)
      : FiniteTimeAction(inner->getDuration() * times), inner_(std::move(inner)), times_(times) {}

  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    passes_ = 0;
    stopped_ = false;
    inner_->startWithTarget(target);
  }

  void stop() override {
    stopped_ = true;
    inner_->stop();
  }

  bool isDone() const override { return times_ != 0 && done_; }

  double advance(double dt) override {
    if (isDone()) return dt;
    elapsed_ += dt;
    double left = dt;
    for (;;) {
      left = inner_->advance(left);
      if (stopped_ || !inner_->isDone()) return 0;
      ++passes_;
      if (times_ != 0 && passes_ >= times_) {
        done_ = true;
        return left;
      }
      inner_->startWithTarget(target_);
      if (inner_->getDuration() <= 0 || left <= 0) return 0;
    }
  }

  void update(float t) override {
    if (times_ == 0) return;
    // An ease may swing t below 0 or above 1: count whole passes within [0, times].
    const double passes = double(t) * times_;
    const unsigned whole = unsigned(std::clamp(std::floor(passes), 0.0, double(times_)));
    while (passes_ < whole) {
      inner_->update(1);
      ++passes_;
      if (passes_ < times_) inner_->startWithTarget(target_);
    }
    if (passes_ < times_) inner_->update(float(passes - whole));
  }

 private:
  std::unique_ptr<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned passes_ = 0;
  bool stopped_ = false;
};

}  // namespace

namespace act {

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(finiteSteps(steps)); }

ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(finiteSteps(parts)); }

ActionPtr repeat(ActionPtr inner, unsigned times) {
  if (!asFinite(inner)) return delay(0);
  if (times == 0) return delay(0);
  return std::make_unique<Repeat>(std::unique_ptr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(inner.release())),
                                  times);
}

ActionPtr repeatForever(ActionPtr inner) {
  if (!asFinite(inner)) return delay(0);
  return std::make_unique<Repeat>(std::unique_ptr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(inner.release())),
                                  0);
}

}  // namespace act

// ---- the manager ----

Action* ActionManager::add(ActionPtr action, Node* target) {
  if (!action || !target) return nullptr;
  auto e = std::make_unique<Entry>();
  e->target = target->shared_from_this();
  e->action = std::move(action);
  Action* raw = e->action.get();
  raw->startWithTarget(target);
  entries_.push_back(std::move(e));
  return raw;
}

namespace {
template <class List, class Pred>
void stopWhere(List& entries, Pred pred) {
  for (auto& e : entries) {
    if (e->removed || !pred(*e)) continue;
    e->removed = true;
    e->action->stop();
  }
}
}  // namespace

void ActionManager::removeAllFromTarget(Node* target) {
  stopWhere(entries_, [&](const Entry& e) { return e.target.get() == target; });
  sweep();
}

void ActionManager::remove(Action* action) {
  stopWhere(entries_, [&](const Entry& e) { return e.action.get() == action; });
  sweep();
}

size_t ActionManager::countForTarget(const Node* target) const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (!e->removed && e->target.get() == target && !e->action->isDone()) ++n;
  return n;
}

size_t ActionManager::size() const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (!e->removed) ++n;
  return n;
}

void ActionManager::update(double dt) {
  const bool outer = !updating_;
  updating_ = true;
  // Actions added by call-backs during this pass start with the next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.removed || !e.target->isRunning()) continue;
    e.action->advance(dt);
    if (e.action->isDone() && !e.removed) {
      e.removed = true;
      e.action->stop();
    }
  }
  if (outer) {
    updating_ = false;
    sweep();
  }
}

void ActionManager::sweep() {
  if (updating_) return;
  std::vector<std::unique_ptr<Entry>> gone;
  auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                    [](const std::unique_ptr<Entry>& e) { return !e->removed; });
  std::move(keep, entries_.end(), std::back_inserter(gone));
  entries_.erase(keep, entries_.end());
  // Freeing the entries may free their nodes, which call back here: done after the list is whole.
  gone.clear();
}

ActionManager::~ActionManager() { clear(); }

void ActionManager::clear() {
  std::vector<std::unique_ptr<Entry>> gone;
  gone.swap(entries_);
  gone.clear();
}

}  // namespace eng
