// Actions: exact timing of chains, the changes each action makes, and when actions run at all.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/action.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

// Fixture for action tests on a headless engine. Nodes made through onStage share one running
// scene, created on first use, so their actions advance with each frame; now gives the engine's
// clock for timing callbacks.
class ActionTest : public ::testing::Test, public HeadlessEngine {
 protected:
  // A node on stage, at the origin.
  Node* onStage() {
    if (!scene_) scene_ = runScene();
    Node* n = Node::create();
    scene_->addChild(n);
    return n;
  }
  double now() { return engine().time(); }
  Scene* scene_ = nullptr;
};

// Each step lasts 1.5 frames, so a chain that dropped left-over time would need two frames a step
// and 3.33 s in all. Carrying the rest over ends it at 100 * 0.025 = 2.5 s, give or take a frame.
TEST_F(ActionTest, LongChainEndsAtTheSumOfItsSteps) {
  Node* n = onStage();
  std::vector<ActionPtr> steps;
  for (int i = 0; i < 100; ++i) steps.push_back(act::moveBy(0.025f, {1, 0}));
  double endedAt = -1;
  steps.push_back(act::callFunc([&] { endedAt = now(); }));
  n->runAction(act::sequence(std::move(steps)));
  // 200 frames are 3.33 s, well past the expected end.
  frames(200);
  EXPECT_NEAR(endedAt, 2.5, kFrame + 1e-9);
  EXPECT_NEAR(n->getPositionX(), 100, 1e-3) << "every step reached its end";
}

// Steps without a length must all run in the frame that reaches them, up to the next step that
// takes time.
TEST_F(ActionTest, InstantStepsRunAsSoonAsTheyAreReached) {
  Node* n = onStage();
  std::vector<std::string> order;
  n->runAction(act::seq(act::callFunc([&] { order.push_back("a"); }), act::place({5, 6}),
                        act::callFunc([&] { order.push_back("b"); }), act::hide(), act::delay(0.1f),
                        act::callFunc([&] { order.push_back("c"); }), act::show()));
  // The first frame runs through "a", the place, "b" and the hide, then stops at the delay.
  frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(n->getPosition(), (Vec2{5, 6}));
  EXPECT_FALSE(n->isVisible());
  // Seven frames in all are 0.117 s, enough to pass the 0.1 s delay and run what follows it.
  frames(6);
  EXPECT_EQ(order.back(), "c");
  EXPECT_TRUE(n->isVisible());
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << "a finished action removes itself";
}

// The callback after the group must wait for the 1 s move, not for the shorter turn or delay.
TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestPart) {
  Node* n = onStage();
  double endedAt = -1;
  n->runAction(act::seq(act::together(act::moveTo(1.0f, {100, 0}), act::rotateTo(0.4f, 90), act::delay(0.2f)),
                        act::callFunc([&] { endedAt = now(); })));
  // At 0.5 s the 0.4 s turn is over while the move is half way; the whole sequence still counts as
  // one running action.
  frames(30);
  EXPECT_FLOAT_EQ(n->getRotation(), 90) << "the short part has ended and waits";
  EXPECT_NEAR(n->getPositionX(), 50, 0.5);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  frames(40);
  EXPECT_NEAR(endedAt, 1.0, kFrame + 1e-9);
  EXPECT_EQ(n->getPosition(), (Vec2{100, 0}));
}

TEST_F(ActionTest, RepeatForeverCarriesLeftOverTimeIntoTheNextPass) {
  Node* n = onStage();
  int passes = 0;
  // 0.07 s is not a whole number of frames: dropping the left-over time would make 5-frame passes.
  n->runAction(act::repeatForever(act::seq(act::delay(0.07f), act::callFunc([&] { ++passes; }))));
  // 2.1167 / 0.07 is 30.2, hence 30 full passes; passes of 5 frames would give just 25.
  frames(127);  // 2.1167 s
  EXPECT_EQ(passes, 30);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

// A body of zero length could repeat without end inside one frame; the repeat has to give way
// after one pass per frame.
TEST_F(ActionTest, RepeatWithoutLengthRunsOncePerFrame) {
  Node* n = onStage();
  int calls = 0;
  n->runAction(act::repeatForever(act::callFunc([&] { ++calls; })));
  frames(5);
  EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, RepeatCountsItsPasses) {
  Node* n = onStage();
  int calls = 0;
  n->runAction(act::repeat(act::seq(act::delay(0.1f), act::callFunc([&] { ++calls; })), 3));
  // The three passes end near 0.3 s; running on to 1 s shows that no fourth one follows.
  frames(60);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Each row sets a start value, runs a 1 s action and gives the value expected half way and at the
// end. Turning from 350 to 10 passes 180, where the short way would pass 360; fading in from 55
// gains 100 of the missing 200 by half time, giving 155.
TEST_F(ActionTest, MovesScalesTurnsFromTheValueAtTheStart) {
  struct Case {
    const char* what;
    std::function<ActionPtr()> make;
    std::function<void(Node*)> before;
    std::function<float(Node*)> read;
    float half, end;
  } cases[] = {
      {"moveTo",
       [] {
         return act::moveTo(1, {100, 0});
       },
       [](Node* n) { n->setPosition(20, 0); }, [](Node* n) { return n->getPositionX(); }, 60, 100},
      {"moveBy",
       [] {
         return act::moveBy(1, {-40, 0});
       },
       [](Node* n) { n->setPosition(20, 0); }, [](Node* n) { return n->getPositionX(); }, 0, -20},
      {"scaleTo both", [] { return act::scaleTo(1, 3); }, [](Node* n) { n->setScale(1); },
       [](Node* n) { return n->getScaleY(); }, 2, 3},
      {"scaleTo per axis", [] { return act::scaleTo(1, 0.5f, 2.f); }, [](Node* n) { n->setScale(1); },
       [](Node* n) { return n->getScaleX(); }, 0.75f, 0.5f},
      {"rotateTo goes straight, not the short way", [] { return act::rotateTo(1, 10); },
       [](Node* n) { n->setRotation(350); }, [](Node* n) { return n->getRotation(); }, 180, 10},
      {"fadeIn from the current opacity", [] { return act::fadeIn(1); }, [](Node* n) { n->setOpacity(55); },
       [](Node* n) { return float(n->getOpacity()); }, 155, 255},
      {"fadeOut from the current opacity", [] { return act::fadeOut(1); }, [](Node* n) { n->setOpacity(100); },
       [](Node* n) { return float(n->getOpacity()); }, 50, 0},
      {"fadeTo", [] { return act::fadeTo(1, 200); }, [](Node* n) { n->setOpacity(0); },
       [](Node* n) { return float(n->getOpacity()); }, 100, 200},
  };
  for (auto& c : cases) {
    Node* n = onStage();
    c.before(n);
    n->runAction(c.make());
    c.before(n);  // the start value was taken when the action began
    frames(30);
    // The tolerance of about one unit leaves room for opacity being rounded to whole steps.
    EXPECT_NEAR(c.read(n), c.half, 1.01f) << c.what;
    // 61 frames in all, one more than a second, so rounding in the frame times cannot leave the
    // action unfinished.
    frames(31);
    EXPECT_FLOAT_EQ(c.read(n), c.end) << c.what;
  }
}

// The move to x = 100 must start from where the node is when the delay ends, not from where it was
// when the sequence was started.
TEST_F(ActionTest, StartValueIsTakenWhenASequenceReachesTheStep) {
  Node* n = onStage();
  n->runAction(act::seq(act::delay(0.5f), act::moveTo(0.5f, {100, 0})));
  frames(10);
  // This falls inside the delay, at about 0.17 s. A start value taken too early would be 0 and
  // give 50 at the check instead of 75.
  n->setPosition(50, 0);
  frames(35);  // 0.75 s: half way through the move, which began at x = 50
  EXPECT_NEAR(n->getPositionX(), 75, 1);
}

// Half way, a cubic curve weighs its start and end by 1/8 and its two control points by 3/8. That
// gives x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75; the relative form adds its own start of
// (10, 10).
TEST_F(ActionTest, BezierPassesItsMidpointAndEndsOnTheEndPoint) {
  Node* to = onStage();
  Node* by = onStage();
  by->setPosition(10, 10);
  // Two control points, then the end point.
  BezierConfig c{{0, 100}, {100, 100}, {100, 0}};
  to->runAction(act::bezierTo(1, c));
  by->runAction(act::bezierBy(1, c));
  frames(30);
  EXPECT_NEAR(to->getPositionX(), 50, 0.05);
  EXPECT_NEAR(to->getPositionY(), 75, 0.05);
  EXPECT_NEAR(by->getPositionX(), 60, 0.05);
  EXPECT_NEAR(by->getPositionY(), 85, 0.05);
  frames(31);
  EXPECT_EQ(to->getPosition(), (Vec2{100, 0}));
  EXPECT_EQ(by->getPosition(), (Vec2{110, 10}));
}

TEST_F(ActionTest, ElasticEasesStartAndEndExactlyAndSwingPastTheirEnds) {
  Node* out = onStage();
  Node* in = onStage();
  out->runAction(act::easeElasticOut(act::moveBy(1, {100, 0})));
  in->runAction(act::easeElasticIn(act::moveBy(1, {100, 0})));
  float outMax = 0, inMin = 0;
  // Sampled frame by frame up to just before the end, because the swings show only on the way.
  for (int i = 0; i < 59; ++i) {
    frames(1);
    outMax = std::max(outMax, out->getPositionX());
    inMin = std::min(inMin, in->getPositionX());
  }
  EXPECT_GT(outMax, 101) << "ease-out overshoots the end";
  EXPECT_LT(inMin, -1) << "ease-in swings back before the start";
  // Two more frames pass the 1 s mark, where both eases must land on 100 exactly.
  frames(2);
  EXPECT_FLOAT_EQ(out->getPositionX(), 100);
  EXPECT_FLOAT_EQ(in->getPositionX(), 100);
  EXPECT_EQ(out->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ElasticOutFollowsTheSpringCurve) {
  Node* n = onStage();
  n->runAction(act::easeElasticOut(act::moveBy(1, {100, 0})));
  frames(15);  // t = 0.25: 2^-2.5 * sin((0.25 - 0.075) * 2pi / 0.3) + 1
  const double t = 0.25;
  // The sine's angle is 210 degrees here, so the value is 100 * (1 - 0.177 / 2), about 91.2.
  const double expected = 100 * (std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * M_PI / 0.3) + 1);
  EXPECT_NEAR(n->getPositionX(), expected, 0.2);
}

// Elastic easing drives the inner action's progress below 0 and above 1. Actions made of parts
// must take that back and forth and still end in the plain form's place: four repeats of (5, 5)
// end at (20, 20).
TEST_F(ActionTest, EasedChainsSpawnsAndRepeatsEndWhereTheirPlainFormsEnd) {
  struct Case {
    const char* what;
    std::function<ActionPtr()> make;
    Vec2 end;
  } cases[] = {
      {"sequence",
       [] {
         return act::seq(act::moveBy(0.5f, {10, 0}), act::moveBy(0.5f, {0, 20}));
       },
       {10, 20}},
      {"spawn",
       [] {
         return act::together(act::moveBy(1, {30, 0}), act::scaleTo(0.5f, 2));
       },
       {30, 0}},
      {"repeat",
       [] {
         return act::repeat(act::moveBy(0.25f, {5, 5}), 4);
       },
       {20, 20}},
  };
  for (const auto& c : cases) {
    for (bool out : {true, false}) {
      Node* n = onStage();
      n->runAction(out ? act::easeElasticOut(c.make()) : act::easeElasticIn(c.make()));
      frames(61);
      EXPECT_NEAR(n->getPositionX(), c.end.x, 1e-3) << c.what << (out ? " out" : " in");
      EXPECT_NEAR(n->getPositionY(), c.end.y, 1e-3) << c.what << (out ? " out" : " in");
      EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.what;
    }
  }
}

TEST_F(ActionTest, ActionsOfNodesOffStageWaitUntilTheyEnter) {
  Scene* scene = runScene();
  Node* holder = Node::create();
  // No parent holds the node yet, so this shared pointer keeps it alive through the frames before
  // it joins the scene.
  NodePtr keep = holder->shared_from_this();  // built, not yet shown
  Node* n = Node::create();
  holder->addChild(n);
  n->runAction(act::moveTo(1, {100, 0}));
  frames(60);
  EXPECT_EQ(n->getPositionX(), 0) << "not running: nothing moves";
  scene->addChild(holder);
  // Half way after 30 frames on stage: the 60 frames spent waiting did not count.
  frames(30);
  EXPECT_NEAR(n->getPositionX(), 50, 1);
}

TEST_F(ActionTest, PauseHoldsActionsWhereTheyAre) {
  Node* n = onStage();
  n->runAction(act::moveTo(1, {100, 0}));
  frames(30);
  const float at = n->getPositionX();
  director().pause();
  // Two seconds of pause exceed the action's length, so time that leaked through would finish the
  // move.
  frames(120);
  EXPECT_EQ(n->getPositionX(), at);
  director().resume();
  // 30 frames before the pause and 15 after it make three quarters of the move.
  frames(15);
  EXPECT_NEAR(n->getPositionX(), 75, 1);
}

// The callback clears the node's actions while its own sequence is being stepped. The sequence
// must end there without reaching its next step, and the move beside it must stop as well.
TEST_F(ActionTest, StopAllActionsFromInsideAnActionIsSafe) {
  Node* n = onStage();
  n->runAction(act::moveTo(1, {100, 0}));
  bool later = false;
  n->runAction(act::seq(act::delay(0.1f), act::callFuncN([](Node* self) { self->stopAllActions(); }),
                        act::callFunc([&] { later = true; })));
  frames(10);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
  const float x = n->getPositionX();
  // More frames confirm that the move no longer changes the position.
  frames(10);
  EXPECT_EQ(n->getPositionX(), x);
  EXPECT_FALSE(later);
}

TEST_F(ActionTest, StopActionRemovesOnlyThatAction) {
  Node* n = onStage();
  // The returned pointer serves as the handle for stopping this one action.
  Action* move = n->runAction(act::moveTo(1, {100, 0}));
  n->runAction(act::rotateTo(1, 90));
  // 0.1 s moves the node to about x = 10, so staying under 20 later proves the move stopped while
  // the turn went on to 90.
  frames(6);
  n->stopAction(move);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  frames(60);
  EXPECT_FLOAT_EQ(n->getRotation(), 90);
  EXPECT_LT(n->getPositionX(), 20);
}

// Frame animations need real images: 25 tiny PNGs, each its own texture.
class AnimateTest : public ActionTest {
 protected:
  // Writes the pictures into the resource folder before adding them by name. A file and a shade
  // per frame give each one its own texture, which shownFrame relies on.
  AnimationPtr frameAnimation(int count, float delay, unsigned loops) {
    auto a = Animation::create();
    for (int i = 0; i < count; ++i) {
      const std::string name = "frame" + std::to_string(i) + ".png";
      EXPECT_TRUE(writePng(resourceDir() + "/" + name, 2, 2, uint8_t(i * 10)));
      a->addSpriteFrameWithFile(name);
    }
    a->setDelayPerUnit(delay);
    a->setLoops(loops);
    return a;
  }
  // Finds the sprite's current texture in the animation and returns its index, or -1 if it shows
  // something else.
  int shownFrame(Sprite* s, const AnimationPtr& a) {
    const auto& t = a->textures();
    auto it = std::find(t.begin(), t.end(), s->getTexture());
    return it == t.end() ? -1 : int(it - t.begin());
  }
};

// A frame shows for 0.016 s while the engine steps by 1/60 s, so the index is the elapsed time
// divided by 0.016, rounded down: 23 steps give 23.96 and show 23. From 0.4 s on the last picture,
// 24, must stay.
TEST_F(AnimateTest, ShowsTheFrameOfEachMomentAndKeepsTheLast) {
  AnimationPtr a = frameAnimation(25, 0.016f, 1);
  ASSERT_NE(a->textures()[0], nullptr);
  EXPECT_NEAR(a->getDuration(), 0.4, 1e-6);
  Sprite* s = Sprite::create();
  runScene()->addChild(s);
  double endedAt = -1;
  s->runAction(act::seq(act::animate(a), act::callFunc([&] { endedAt = now(); })));
  EXPECT_EQ(shownFrame(s, a), 0) << "the first frame shows at once";
  const struct {
    int frame;  // after this many frames of 1/60 s
    int shown;
  } moments[] = {{1, 1}, {5, 5}, {10, 10}, {17, 17}, {23, 23}, {24, 24}, {40, 24}};
  int done = 0;
  for (const auto& m : moments) {
    frames(m.frame - done);
    done = m.frame;
    EXPECT_EQ(shownFrame(s, a), m.shown) << "after " << m.frame << " frames";
  }
  EXPECT_NEAR(endedAt, 0.4, kFrame + 1e-9);
}

// One loop of three pictures lasts 0.3 s and two last 0.6 s; afterwards the last picture stays.
TEST_F(AnimateTest, LoopsReplayTheFramesAndDoNotDecodeAgain) {
  AnimationPtr a = frameAnimation(3, 0.1f, 2);
  // Counted after the animation is built, so a later rise would mean that playback decoded a
  // picture again.
  const size_t decodes = engine().textures().decodeCount();
  Sprite* s = Sprite::create();
  runScene()->addChild(s);
  s->runAction(act::animate(a));
  frames(21);  // 0.35 s: the fourth frame shown, which is frame 0 of the second loop
  EXPECT_EQ(shownFrame(s, a), 0);
  frames(6);  // 0.45 s
  EXPECT_EQ(shownFrame(s, a), 1);
  frames(60);
  EXPECT_EQ(shownFrame(s, a), 2);
  EXPECT_EQ(engine().textures().decodeCount(), decodes);
}

}  // namespace
