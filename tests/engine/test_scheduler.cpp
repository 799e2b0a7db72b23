// Timers: intervals, delays, repeats, per-frame updates, self re-arming, pause and stage rules.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/layer.h"
#include "engine/scheduler.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

// A node that writes down the engine time of each call of its timers.
class Ticker : public Node {
 public:
  void tick(float) { calls.push_back(eng::Engine::current()->time()); }
  void update(float dt) override {
    updates.push_back(dt);
    if (log) log->push_back("update");
  }
  // The pet's wink pattern: each call cancels itself and comes back after the next interval.
  void wink(float) {
    calls.push_back(eng::Engine::current()->time());
    // Cancelling must come before re-arming: both use the same selector, so the other order would
    // drop the new timer. When the intervals run out, nothing is scheduled and the chain ends.
    unschedule(&Ticker::wink);
    if (next < intervals.size()) schedule(&Ticker::wink, intervals[next++]);
  }
  // Unlike update, this doesn't test log first, so a test must set log before scheduling it.
  void logged(float) { log->push_back("timer"); }
  std::vector<double> calls;
  std::vector<float> updates;
  std::vector<float> intervals;
  size_t next = 0;
  Log log;
};

class SchedulerTest : public ::testing::Test, public HeadlessEngine {
 protected:
  Ticker* ticker() {
    // The scene is made on first use, and later tickers of the same test join it.
    if (!scene_) scene_ = runScene();
    Ticker* t = make<Ticker>();
    scene_->addChild(t);
    return t;
  }
  Scene* scene_ = nullptr;
};

// A wrong count ends only this helper, not the calling test. Each time may be off by one frame,
// since calls land on frame boundaries.
void expectTimes(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(got[i], want[i], kFrame + 1e-9) << "call " << i << " at " << got[i];
}

TEST_F(SchedulerTest, IntervalDelayAndRepeatDecideWhenCallsCome) {
  struct Case {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<double> times;  // within 2.05 s
  } cases[] = {
      {"every half second", 0.5f, Node::kRepeatForever, -1, {0.5, 1.0, 1.5, 2.0}},
      {"first after the delay", 0.5f, Node::kRepeatForever, 0.2f, {0.2, 0.7, 1.2, 1.7}},
      {"two repeats after the first", 0.3f, 2, -1, {0.3, 0.6, 0.9}},
      {"once after a delay", 0, 0, 1.25f, {1.25}},
  };
  for (const auto& c : cases) {
    Ticker* t = ticker();
    // The cases share one running engine clock, so times are taken relative to each case's start.
    const double start = engine().time();
    // The repeat count excludes the first call: 2 gives three calls, at 0.3, 0.6 and 0.9. A delay
    // of -1 makes the first call wait a full interval, while 0.2 puts it at 0.2 and the next at
    // 0.7.
    t->scheduleSelector(static_cast<Node::Selector>(&Ticker::tick), c.interval, c.repeat, c.delay);
    frames(123);
    std::vector<double> rel;
    for (double at : t->calls) rel.push_back(at - start);
    SCOPED_TRACE(c.what);
    expectTimes(rel, c.times);
    t->removeFromParent();
  }
}

TEST_F(SchedulerTest, ZeroIntervalCallsEveryFrame) {
  Ticker* t = ticker();
  t->schedule(&Ticker::tick);
  frames(7);
  EXPECT_EQ(t->calls.size(), 7u);
}

TEST_F(SchedulerTest, FallingBehindFiresOncePerFrameAndKeepsTheRemainder) {
  Ticker* fast = ticker();
  fast->schedule(&Ticker::tick, 0.004f);  // four due per frame, one fires
  Ticker* odd = ticker();
  odd->schedule(&Ticker::tick, 0.07f);  // not a whole number of frames
  frames(127);                          // 2.1167 s
  EXPECT_EQ(fast->calls.size(), 127u);
  // 2.1167 / 0.07 is 30.2, hence 30 calls. If the remainder were dropped, each interval would
  // round up from 4.2 to 5 frames and only 25 calls would come.
  EXPECT_EQ(odd->calls.size(), 30u) << "the remainder of each interval counts towards the next";
}

TEST_F(SchedulerTest, SchedulingAgainReplacesTheIntervalFromNow) {
  Ticker* t = ticker();
  t->schedule(&Ticker::tick, 1.0f);
  frames(30);
  // Comes at 0.5 s, so the next call is due at 0.75. The half second already waited is lost, and
  // the old timer adds no call of its own at 1.0.
  t->schedule(&Ticker::tick, 0.25f);
  frames(62);
  expectTimes(t->calls, {0.75, 1.0, 1.25, 1.5});
}

TEST_F(SchedulerTest, TimerCancelsAndReArmsItselfWithNewIntervals) {
  Ticker* t = ticker();
  t->intervals = {0.35f, 3.0f, 0.5f};
  t->schedule(&Ticker::wink, 2.0f);
  // Seven seconds, over a second past the last expected call at 5.85 (2.0 + 0.35 + 3.0 + 0.5), so
  // an extra call would show up.
  frames(420);
  expectTimes(t->calls, {2.0, 2.35, 5.35, 5.85});
  EXPECT_FALSE(t->isScheduled(&Ticker::wink));
}

TEST_F(SchedulerTest, KeyTimersCancelFromInsideTheirCall) {
  Ticker* t = ticker();
  int calls = 0;
  t->schedule(
      [&](float) {
        if (++calls == 3) t->unschedule("beat");
      },
      0.1f, "beat");
  int once = 0;
  t->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
  frames(120);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(once, 1);
  // Both entries must be gone: "beat" by its own cancel on the third call, "once" by having fired.
  EXPECT_EQ(director().getScheduler().size(), 0u);
}

TEST_F(SchedulerTest, EachFrameRunsActionsThenUpdatesThenTimers) {
  Ticker* t = ticker();
  t->log = newLog();
  t->runAction(act::repeatForever(act::callFunc([log = t->log] { log->push_back("action"); })));
  // The timer is scheduled before the update on purpose: the expected order is fixed by kind, not
  // by order of registration.
  t->schedule(&Ticker::logged);
  t->scheduleUpdate();
  frames(2);
  EXPECT_EQ(*t->log, (std::vector<std::string>{"action", "update", "timer", "action", "update", "timer"}));
  EXPECT_NEAR(t->updates[0], kFrame, 1e-6);
  t->unscheduleUpdate();
  frames(1);
  EXPECT_EQ(t->updates.size(), 2u);
}

TEST_F(SchedulerTest, TimersOfABuiltSceneStartWhenItEnters) {
  Scene* waiting = Scene::create();
  // Holds a shared reference so that the scene outlives the time it spends off stage.
  NodePtr keep = waiting->shared_from_this();
  Ticker* t = make<Ticker>();
  waiting->addChild(t);
  t->schedule(&Ticker::tick, 0.5f);
  runScene();
  frames(60);
  EXPECT_TRUE(t->calls.empty()) << "timers of nodes off stage neither advance nor fire";
  director().replaceScene(waiting, 0);
  const double entered = engine().time();
  // 31 frames are just over the 0.5 s interval, counted from entry; the second spent waiting must
  // not count.
  frames(31);
  ASSERT_EQ(t->calls.size(), 1u);
  EXPECT_NEAR(t->calls[0] - entered, 0.5, kFrame + 1e-9);
}

TEST_F(SchedulerTest, PauseHoldsTimersAndResumeContinuesWhereTheyWere) {
  Ticker* t = ticker();
  t->schedule(&Ticker::tick, 1.0f);
  frames(30);
  director().pause();
  frames(300);
  EXPECT_TRUE(t->calls.empty());
  director().resume();
  // 30 + 29 frames stay just short of 1 s, and two more pass it. Counting the pause would fire too
  // early, and restarting the interval on resume would leave it at 31 frames without a call.
  frames(29);
  EXPECT_TRUE(t->calls.empty());
  frames(2);
  EXPECT_EQ(t->calls.size(), 1u);
}

TEST_F(SchedulerTest, UnscheduleAllAndDestructionDropTimers) {
  Ticker* t = ticker();
  t->schedule(&Ticker::tick, 0.1f);
  t->scheduleUpdate();
  t->schedule([](float) {}, 0.2f, "k");
  // A selector, the per-frame update and a keyed callback count as one entry each.
  EXPECT_EQ(director().getScheduler().size(), 3u);
  t->unscheduleAllCallbacks();
  EXPECT_EQ(director().getScheduler().size(), 0u);
  t->schedule(&Ticker::tick, 0.1f);
  t->removeFromParent();
  // The count is read after one more frame, and t is not used again once it has left its parent.
  frames(1);
  EXPECT_EQ(director().getScheduler().size(), 0u);
}

}  // namespace
