/*
 * Keeps the timers of nodes and fires them from a pass over all of them each frame. Cancelling
 * just marks a timer, and sweep frees the marked ones once no pass is running. Timers scheduled
 * during a pass wait in a second list that update appends at its end. Call-backs can therefore
 * schedule and unschedule, even themselves, without moving the list being walked.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/time_slack.h"

namespace eng {

namespace {

// A node has one per-frame update, so two of them match by target alone. Other timers match by
// selector, or by key when neither has a selector.
bool sameTimer(const Scheduler::Timer& a, const Scheduler::Timer& b) {
  if (a.target != b.target || a.isUpdate != b.isUpdate) return false;
  if (a.isUpdate) return true;
  return a.selector ? a.selector == b.selector : (!b.selector && a.key == b.key);
}

template <class Pred>
void cancelWhere(std::vector<std::unique_ptr<Scheduler::Timer>>& list, Pred pred) {
  for (auto& t : list)
    if (!t->cancelled && pred(*t)) t->cancelled = true;
}

}  // namespace

void Scheduler::schedule(std::unique_ptr<Timer> t) {
  if (!t || !t->target) return;
  // Scheduling the same call-back again replaces it: the new interval counts from now.
  auto same = [&](const Timer& other) { return sameTimer(other, *t); };
  cancelWhere(timers_, same);
  cancelWhere(added_, same);
  t->elapsed = 0;
  t->fired = 0;
  t->cancelled = false;
  if (updating_) added_.push_back(std::move(t));
  else timers_.push_back(std::move(t));
  sweep();
}

void Scheduler::unscheduleSelector(Node* target, Node::Selector sel) {
  auto match = [&](const Timer& t) { return t.target == target && !t.isUpdate && t.selector == sel; };
  cancelWhere(timers_, match);
  cancelWhere(added_, match);
  sweep();
}

void Scheduler::unscheduleKey(Node* target, const std::string& key) {
  auto match = [&](const Timer& t) { return t.target == target && !t.isUpdate && !t.selector && t.key == key; };
  cancelWhere(timers_, match);
  cancelWhere(added_, match);
  sweep();
}

void Scheduler::unscheduleUpdate(Node* target) {
  auto match = [&](const Timer& t) { return t.target == target && t.isUpdate; };
  cancelWhere(timers_, match);
  cancelWhere(added_, match);
  sweep();
}

void Scheduler::unscheduleAll(Node* target) {
  auto match = [&](const Timer& t) { return t.target == target; };
  cancelWhere(timers_, match);
  cancelWhere(added_, match);
  sweep();
}

bool Scheduler::isScheduled(const Node* target, Node::Selector sel) const {
  // Marked timers may still lie in the lists and do not count. The waiting list is searched too,
  // so a timer made during a pass is reported at once.
  auto live = [&](const std::unique_ptr<Timer>& t) {
    return !t->cancelled && t->target == target && !t->isUpdate && t->selector == sel;
  };
  return std::any_of(timers_.begin(), timers_.end(), live) || std::any_of(added_.begin(), added_.end(), live);
}

bool Scheduler::isScheduledKey(const Node* target, const std::string& key) const {
  auto live = [&](const std::unique_ptr<Timer>& t) {
    return !t->cancelled && t->target == target && !t->isUpdate && !t->selector && t->key == key;
  };
  return std::any_of(timers_.begin(), timers_.end(), live) || std::any_of(added_.begin(), added_.end(), live);
}

void Scheduler::update(double dt) {
  updating_ = true;
  // Per-frame updates first, then the interval timers; timers made during the pass wait for the next.
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    Timer& t = *timers_[i];
    if (t.isUpdate && !t.cancelled && t.target->isRunning()) t.target->update(float(dt));
  }
  for (size_t i = 0; i < count; ++i) {
    // The mark is read when the timer's turn comes, so one cancelled by an earlier call-back of
    // this pass does not fire. Off stage, its elapsed time stands still.
    Timer& t = *timers_[i];
    if (!t.isUpdate && !t.cancelled && t.target->isRunning()) fire(t, dt);
  }
  updating_ = false;
  for (auto& t : added_) timers_.push_back(std::move(t));
  added_.clear();
  sweep();
}

void Scheduler::fire(Timer& t, double dt) {
  t.elapsed += dt;
  const double due = t.fired == 0 ? t.delay : t.interval;
  if (t.elapsed + kTimeSlack < due) return;
  const double since = t.elapsed;
  // The overshoot carries over: with an interval of 0.5, firing at 0.7 keeps 0.2. The maximum
  // covers firing slightly early within the slack. Repeats with a zero interval start from 0, or
  // their time would pile up.
  t.elapsed = t.interval > 0 || t.fired == 0 ? std::max(0.0, t.elapsed - due) : 0;
  ++t.fired;
  // A repeat of 2 gives three calls, the mark being set as the third begins. Marking before the
  // call means the call-back already sees its timer as unscheduled and may schedule it anew.
  if (t.repeat != Node::kRepeatForever && t.fired > t.repeat) t.cancelled = true;
  // Timers are only marked during the pass, never freed, so `t` outlives its own call.
  if (t.fn) {
    t.fn(float(since));
  } else {
    (t.target->*t.selector)(float(since));
  }
}

void Scheduler::sweep() {
  if (updating_) return;
  // Marked timers move to a local list first, so whatever destroying a stored function sets off
  // finds the timer list whole. The stable partition keeps the firing order.
  std::vector<std::unique_ptr<Timer>> gone;
  auto keep = std::stable_partition(timers_.begin(), timers_.end(),
                                    [](const std::unique_ptr<Timer>& t) { return !t->cancelled; });
  std::move(keep, timers_.end(), std::back_inserter(gone));
  timers_.erase(keep, timers_.end());
  gone.clear();
}

void Scheduler::clear() {
  std::vector<std::unique_ptr<Timer>> gone;
  gone.swap(timers_);
  for (auto& t : added_) gone.push_back(std::move(t));
  added_.clear();
  gone.clear();
}

}  // namespace eng
