// The scene graph: transforms and conversions, drawing order, opacity, lifecycle and ownership.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

// Builds small node trees in a headless engine and checks what they compute, draw and log.
// Geometry tests compare points or boxes worked out by hand. Drawing tests visit a tree and read
// back a log or the recorded rectangles, while lifecycle tests step frames and watch weak
// pointers, counters or the enter and exit log. A node from create() that no parent holds lives
// only until the frame ends, so a test that steps frames must attach each node it goes on using.
// Googletest builds the fixture anew for each test, so no engine state passes from one to the
// next.
class NodeTest : public ::testing::Test, public HeadlessEngine {};

// The tolerance absorbs float error from the rotations, where the cosine of 90 degrees does not
// come out as exactly zero.
void expectNear(Vec2 got, Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

struct TransformCase {
  const char* what;
  Vec2 anchor;
  // When true, the position places the node's lower left origin instead of its anchor, but
  // rotation and scale still pivot on the anchor.
  bool ignoreAnchor;
  Vec2 position;
  float rotation, scaleX, scaleY;
  Size size;
  Vec2 local, parentPoint;
};

TEST_F(NodeTest, NodeToParentPlacesPointsByAnchorRotationAndScale) {
  // For the clockwise case, the anchor of a 40 by 20 node is at (20, 10), so local (40, 10) lies
  // (20, 0) from it. With y pointing up, a clockwise quarter turn makes that (0, -20), and adding
  // the position gives (100, 80). With the anchor ignored, the pivot of the 100 by 100 node stays
  // at (50, 50), so (100, 50) lands on (50, 0).
  const TransformCase cases[] = {
      {"origin at position", {0, 0}, false, {10, 20}, 0, 1, 1, {100, 50}, {0, 0}, {10, 20}},
      {"anchor centre sits on position", {0.5f, 0.5f}, false, {100, 100}, 0, 1, 1, {40, 20}, {20, 10}, {100, 100}},
      {"anchor centre, corner", {0.5f, 0.5f}, false, {100, 100}, 0, 1, 1, {40, 20}, {0, 0}, {80, 90}},
      {"90 degrees turns clockwise", {0.5f, 0.5f}, false, {100, 100}, 90, 1, 1, {40, 20}, {40, 10}, {100, 80}},
      {"-90 degrees turns anticlockwise", {0.5f, 0.5f}, false, {100, 100}, -90, 1, 1, {40, 20}, {40, 10}, {100, 120}},
      {"scale about the anchor", {0.5f, 0.5f}, false, {100, 100}, 0, 2, 2, {40, 20}, {40, 20}, {140, 120}},
      {"mirror by negative x scale", {0.5f, 0.5f}, false, {100, 100}, 0, -1, 1, {40, 20}, {40, 10}, {80, 100}},
      {"ignored anchor keeps the origin at position",
       {0.5f, 0.5f},
       true,
       {30, 40},
       0,
       1,
       1,
       {480, 800},
       {0, 0},
       {30, 40}},
      {"ignored anchor turns about the centre", {0.5f, 0.5f}, true, {0, 0}, 90, 1, 1, {100, 100}, {100, 50}, {50, 0}},
  };
  for (const auto& c : cases) {
    Node* n = Node::create();
    n->setAnchorPoint(c.anchor);
    n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    n->setPosition(c.position);
    n->setRotation(c.rotation);
    n->setScale(c.scaleX, c.scaleY);
    // The size comes last on purpose or not, but it matters: the anchor is a fraction of the size,
    // so the transform has to use the size as it is now, not as it was when the anchor was set.
    n->setContentSize(c.size);
    expectNear(n->nodeToParentTransform().apply(c.local), c.parentPoint, c.what);
  }
}

// The box is in the parent's coordinates and keeps a positive width and height even under a
// negative scale. In the scaled case 40 by 20 becomes 80 by 10 around (100, 100), so its lower
// left corner is (60, 95).
TEST_F(NodeTest, BoundingBoxCoversTurnedAndMirroredContent) {
  struct Case {
    const char* what;
    float rotation, scaleX, scaleY;
    Rect box;
  } cases[] = {
      {"plain", 0, 1, 1, {80, 90, 40, 20}},        {"mirrored", 0, -1, 1, {80, 90, 40, 20}},
      {"upside down", 0, 1, -1, {80, 90, 40, 20}}, {"quarter turn", 90, 1, 1, {90, 80, 20, 40}},
      {"scaled", 0, 2, 0.5f, {60, 95, 80, 10}},
  };
  for (const auto& c : cases) {
    Node* n = Node::create();
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100, 100);
    n->setContentSize({40, 20});
    n->setRotation(c.rotation);
    n->setScale(c.scaleX, c.scaleY);
    Rect b = n->getBoundingBox();
    EXPECT_NEAR(b.minX(), c.box.minX(), 1e-3) << c.what;
    EXPECT_NEAR(b.minY(), c.box.minY(), 1e-3) << c.what;
    EXPECT_NEAR(b.size.width, c.box.size.width, 1e-3) << c.what;
    EXPECT_NEAR(b.size.height, c.box.size.height, 1e-3) << c.what;
  }
}

TEST_F(NodeTest, ConversionsGoThroughEveryAncestor) {
  Scene* scene = runScene();
  Node* parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2);
  scene->addChild(parent);
  Node* child = Node::create();
  child->setPosition(10, 10);
  child->setContentSize({10, 10});
  child->setAnchorPoint({0.5f, 0.5f});
  parent->addChild(child);

  // Local (5, 5) is the child's anchor, which sits at (10, 10) in the parent. The parent doubles
  // that and adds its own position: 100 + 2 * 10 = 120 on both axes.
  expectNear(child->convertToWorldSpace({5, 5}), {120, 120}, "anchor point in the world");
  expectNear(child->convertToNodeSpace({120, 120}), {5, 5}, "back to the node");
  expectNear(child->convertToNodeSpaceAR({120, 120}), {0, 0}, "relative to the anchor");
  // The step of one unit is scaled by the parent, so it moves two units in the world.
  expectNear(child->convertToWorldSpaceAR({1, 0}), {122, 120}, "one unit right of the anchor");
  Touch t;
  t.location = {130, 110};
  // The touch location is in world coordinates. The parent undoes its position and scale to get
  // (15, 5), then the child takes off its position and adds its anchor offset: (15 - 10 + 5, 5 -
  // 10 + 5) = (10, 0).
  expectNear(child->convertTouchToNodeSpace(&t), {10, 0}, "touch");
}

// Draws every node of a tree and returns the names in the order they drew.
std::vector<std::string> drawOrder(Node* root, const Log& log) {
  // Markers also log when they enter and exit, and an earlier draw may have left names behind, so
  // the log must start empty for the result to hold this one pass.
  log->clear();
  RectRecorder r;
  root->visit(r, Affine{}, 255);
  return *log;
}

// Children with a negative z draw before the parent itself, those at zero or above after it. Equal
// z keeps the order of adding, which is why b comes before e and a before d.
TEST_F(NodeTest, ChildrenDrawByZThenInsertionAroundTheirParent) {
  Log log = newLog();
  Marker* root = Marker::create("root", log);
  root->addChild(Marker::create("a z1", log), 1);
  root->addChild(Marker::create("b z-1", log), -1);
  root->addChild(Marker::create("c z0", log), 0);
  root->addChild(Marker::create("d z1", log), 1);
  root->addChild(Marker::create("e z-1", log), -1);
  EXPECT_EQ(drawOrder(root, log), (std::vector<std::string>{"b z-1", "e z-1", "root", "c z0", "a z1", "d z1"}));
}

// Reordering counts as a fresh insertion. Here a was added before c, yet it draws after c once
// both have z 2.
TEST_F(NodeTest, ReorderedChildGoesLastAmongItsNewZ) {
  Log log = newLog();
  Marker* root = Marker::create("root", log);
  Marker* a = Marker::create("a", log);
  root->addChild(a, 0);
  root->addChild(Marker::create("b", log), 0);
  root->addChild(Marker::create("c", log), 2);
  root->reorderChild(a, 2);
  EXPECT_EQ(a->getLocalZOrder(), 2);
  EXPECT_EQ(drawOrder(root, log), (std::vector<std::string>{"root", "b", "c", "a"}));
}

TEST_F(NodeTest, InvisibleNodeSkipsItsWholeSubtree) {
  Log log = newLog();
  Marker* root = Marker::create("root", log);
  Marker* hidden = Marker::create("hidden", log);
  hidden->addChild(Marker::create("under hidden", log));
  root->addChild(hidden);
  root->addChild(Marker::create("shown", log));
  hidden->setVisible(false);
  EXPECT_EQ(drawOrder(root, log), (std::vector<std::string>{"root", "shown"}));
}

TEST_F(NodeTest, VisitHandsEachNodeItsWorldTransform) {
  LayerColor* outer = LayerColor::create({10, 20, 30, 255}, 50, 50);
  outer->setPosition(100, 0);
  LayerColor* inner = LayerColor::create({1, 2, 3, 128}, 10, 10);
  inner->setPosition(5, 5);
  outer->addChild(inner);
  RectRecorder r;
  outer->visit(r, Affine{}, 255);
  ASSERT_EQ(r.rects.size(), 2u);
  // The inner origin is (100 + 5, 0 + 5). Layers have a centred anchor but ignore it for their
  // position; otherwise half of each size would be taken off.
  expectNear(r.rects[1].toWorld.apply({0, 0}), {105, 5}, "inner origin");
  EXPECT_EQ(r.rects[1].color, (Color4B{1, 2, 3, 128}));
  EXPECT_EQ(r.rects[0].size, (Size{50, 50}));
}

TEST_F(NodeTest, TagsFindAndRemoveChildren) {
  Node* root = Node::create();
  Node* a = Node::create();
  root->addChild(a, 0, 7);
  root->addChild(Node::create(), 0, 8);
  EXPECT_EQ(root->getChildByTag(7), a);
  EXPECT_EQ(root->getChildByTag(9), nullptr);
  root->removeChildByTag(7);
  EXPECT_EQ(root->getChildByTag(7), nullptr);
  // Reading a after its removal is valid because no frame has run since, so the node still exists.
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(NodeTest, DisplayedOpacityCascadesOnlyFromParentsThatEnableIt) {
  Node* plain = Node::create();
  plain->setOpacity(128);
  Node* underPlain = Node::create();
  underPlain->setOpacity(200);
  plain->addChild(underPlain);
  // A parent without cascading leaves the child's own 200 untouched.
  EXPECT_EQ(underPlain->getDisplayedOpacity(), 200);

  Menu* menu = Menu::create();
  menu->setOpacity(128);
  Node* item = Node::create();
  item->setOpacity(128);
  item->setCascadeOpacityEnabled(true);
  menu->addChild(item);
  Node* leaf = Node::create();
  item->addChild(leaf);
  // Opacities multiply as fractions of 255: 128 * 128 / 255 is 64.25, kept as 64. The leaf has
  // full opacity of its own, so it shows its parent's displayed 64 rather than the 128 set on that
  // parent.
  EXPECT_EQ(item->getDisplayedOpacity(), 64);
  EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
  // A change made after the tree is built has to travel down two levels to the leaf.
  menu->setOpacity(0);
  EXPECT_EQ(leaf->getDisplayedOpacity(), 0);
}

TEST_F(NodeTest, DefaultsOfEachKind) {
  const Size win = director().getWinSize();
  Layer* layer = Layer::create();
  Scene* scene = Scene::create();
  Menu* menu = Menu::create();
  for (Node* n : std::initializer_list<Node*>{layer, scene, menu}) {
    EXPECT_EQ(n->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(n->getContentSize(), win);
    // If the centred anchor counted for the position, local (0, 0) would land half a window to the
    // lower left.
    expectNear(n->convertToWorldSpace({0, 0}), {0, 0}, "origin stays at the position");
  }
  EXPECT_EQ(Node::create()->getAnchorPoint(), (Vec2{0, 0}));
  EXPECT_EQ(Sprite::create()->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_TRUE(menu->isCascadeOpacityEnabled());
  EXPECT_FALSE(layer->isCascadeOpacityEnabled());
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
  Log log = newLog();
  Scene* scene = runScene();
  Marker* a = Marker::create("a", log);
  a->addChild(Marker::create("a1", log));
  EXPECT_FALSE(a->isRunning());
  scene->addChild(a);
  EXPECT_TRUE(a->isRunning());
  EXPECT_TRUE(a->getChildren()[0]->isRunning());
  Marker* late = Marker::create("late", log);
  a->addChild(late);
  EXPECT_TRUE(late->isRunning());
  a->removeFromParent();
  EXPECT_FALSE(a->isRunning());
  EXPECT_FALSE(late->isRunning());
  // Children are entered and exited before their parent. Nothing is logged while a is built
  // detached; adding it to the running scene enters the whole subtree, and late enters at once
  // because its parent is already running.
  EXPECT_EQ(*log, (std::vector<std::string>{"enter a1", "enter a", "enter late", "exit a1", "exit late", "exit a"}));
}

TEST_F(NodeTest, ReleasePoolFreesOnlyWhatNoParentAdopted) {
  Scene* scene = runScene();
  // Only weak pointers are kept here, since a shared one would itself hold the node alive and hide
  // whether the pool let go of it.
  std::weak_ptr<Node> loose = Node::create()->shared_from_this();
  Node* kept = Node::create();
  scene->addChild(kept);
  std::weak_ptr<Node> adopted = kept->shared_from_this();
  frames(1);
  EXPECT_TRUE(loose.expired());
  EXPECT_FALSE(adopted.expired());

  kept->removeFromParent();
  EXPECT_FALSE(adopted.expired()) << "a removed node lives until the frame ends";
  frames(1);
  EXPECT_TRUE(adopted.expired());
}

TEST_F(NodeTest, ActionCallbackMayRemoveItsOwnNode) {
  Scene* scene = runScene();
  Node* n = Node::create();
  scene->addChild(n);
  std::weak_ptr<Node> watch = n->shared_from_this();
  bool after = false;
  // The callback removes the node whose sequence is being stepped, so node and action have to
  // outlive that step. Five frames cover the 0.05 s delay and also the end of the frame in which
  // the removal happens, after which nothing may still hold the node.
  n->runAction(act::seq(act::delay(0.05f), act::callFuncN([](Node* self) { self->removeFromParent(); }),
                        act::callFunc([&] { after = true; })));
  frames(5);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(after) << "removal stops the rest of the node's actions";
}

TEST_F(NodeTest, RemovalStopsActionsAndTimersOfTheSubtree) {
  Scene* scene = runScene();
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  scene->addChild(parent);
  int ticks = 0;
  // An interval of 0 ticks on each frame, so two frames give two ticks.
  child->schedule([&](float) { ++ticks; }, 0, "tick");
  child->runAction(act::moveBy(1, {100, 0}));
  frames(2);
  EXPECT_EQ(ticks, 2);
  // Only the parent is removed, yet the child's one-second move and its timer must stop too, long
  // before the move would have finished.
  parent->removeFromParent();
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(director().getScheduler().size(), 0u);
}

TEST_F(NodeTest, DestroyedNodeLetsGoOfItsListeners) {
  auto listener = TouchListener::create();
  {
    Node* n = Node::create();
    n->addTouchListener(listener);
    EXPECT_EQ(listener->owner, n);
    frames(1);
  }
  // The test's own pointer keeps the listener alive past its node, which had no parent and went
  // with the frame. Its owner must be cleared, or it would point at a destroyed node.
  EXPECT_EQ(listener->owner, nullptr);
}

namespace nested {
// Sits in a named namespace inside an unnamed one, so both prefixes have to be stripped from its
// type name.
class PetLayer : public Layer {};
}  // namespace nested

TEST_F(NodeTest, ClassNameHasNoNamespaces) {
  EXPECT_EQ(nodeClassName(make<nested::PetLayer>()), "PetLayer");
  EXPECT_EQ(nodeClassName(Scene::create()), "Scene");
}

}  // namespace
