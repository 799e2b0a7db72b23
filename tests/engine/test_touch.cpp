// Touch dispatch: front-most first by the scene graph, claiming, swallowing, and who hears the rest.
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/layer.h"
#include "engine/touch.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

class TouchTest : public ::testing::Test, public HeadlessEngine {
 protected:
  void SetUp() override { scene_ = runScene(); }

  // A listener on `node` that logs "<name> <phase>" and claims (and swallows) as asked.
  std::shared_ptr<TouchListener> listen(Node* node, const std::string& name, bool claim, bool swallow = false) {
    auto l = TouchListener::create();
    l->swallowTouches = swallow;
    l->onTouchBegan = [this, name, claim](Touch* t) {
      log.push_back(name + " began");
      return claim;
    };
    l->onTouchMoved = [this, name](Touch* t) {
      log.push_back(name + " moved");
      last = *t;
    };
    l->onTouchEnded = [this, name](Touch* t) {
      log.push_back(name + " ended");
      last = *t;
    };
    node->addTouchListener(l);
    return l;
  }
  Node* child(Node* parent, int z) {
    Node* n = Node::create();
    parent->addChild(n, z);
    return n;
  }

  Scene* scene_ = nullptr;
  std::vector<std::string> log;
  Touch last;
};

TEST_F(TouchTest, BeganAsksFrontMostFirstByZThenInsertion) {
  Node* parent = child(scene_, 0);
  listen(child(parent, -1), "below parent", true);
  listen(parent, "parent", true);
  listen(child(parent, 0), "first z0", true);
  listen(child(parent, 0), "second z0", true);
  listen(child(parent, 3), "z3", true);
  listen(child(scene_, -5), "scene z-5", true);
  engine().touchDown({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"z3 began", "second z0 began", "first z0 began", "parent began",
                                           "below parent began", "scene z-5 began"}));
}

TEST_F(TouchTest, SwallowingClaimerStopsTheWalk) {
  listen(child(scene_, 0), "bottom", true);
  listen(child(scene_, 1), "declines", false, true);
  listen(child(scene_, 2), "middle", true, true);
  listen(child(scene_, 3), "top", true);
  engine().touchDown({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"top began", "middle began"}))
      << "a declining swallower does not stop it; a claiming one does";
}

TEST_F(TouchTest, MovesAndEndGoToClaimersInClaimOrderWithLocations) {
  listen(child(scene_, 0), "b", true);
  listen(child(scene_, 1), "declines", false);
  listen(child(scene_, 2), "a", true);
  engine().touchDown({10, 20});
  log.clear();
  engine().touchMove({15, 25});
  EXPECT_EQ(last.getPreviousLocation(), (Vec2{10, 20}));
  engine().touchMove({30, 40});
  engine().touchUp({31, 41});
  EXPECT_EQ(log, (std::vector<std::string>{"a moved", "b moved", "a moved", "b moved", "a ended", "b ended"}));
  EXPECT_EQ(last.getLocation(), (Vec2{31, 41}));
  EXPECT_EQ(last.getPreviousLocation(), (Vec2{30, 40}));
  EXPECT_EQ(last.getStartLocation(), (Vec2{10, 20}));
  EXPECT_EQ(last.getDelta(), (Vec2{1, 1}));
  log.clear();
  engine().touchMove({1, 1});
  EXPECT_TRUE(log.empty()) << "after the end nobody holds the finger";
}

TEST_F(TouchTest, DisabledAndOffStageListenersHearNothing) {
  auto off = listen(child(scene_, 2), "disabled", true, true);
  off->enabled = false;
  Node* loose = Node::create();
  NodePtr keep = loose->shared_from_this();
  listen(loose, "off stage", true, true);
  listen(child(scene_, 0), "on stage", true);
  engine().touchDown({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"on stage began"}));
}

TEST_F(TouchTest, ClaimerRemovedMidTouchHearsNoMore) {
  Node* n = child(scene_, 0);
  listen(n, "gone", true);
  listen(child(scene_, -1), "stays", true);
  engine().touchDown({1, 1});
  n->removeFromParent();
  log.clear();
  engine().touchMove({2, 2});
  engine().touchUp({2, 2});
  EXPECT_EQ(log, (std::vector<std::string>{"stays moved", "stays ended"}));
}

TEST_F(TouchTest, BlockedDispatcherDropsEventsAndForgetsTheTouch) {
  listen(child(scene_, 0), "n", true);
  engine().touchDown({1, 1});
  TouchDispatcher& d = director().getTouchDispatcher();
  d.setBlocked(true);
  d.reset();
  engine().touchMove({2, 2});
  engine().touchDown({3, 3});
  d.setBlocked(false);
  engine().touchUp({2, 2});
  EXPECT_EQ(log, (std::vector<std::string>{"n began"}));
}

}  // namespace

// A press whose release never came, and the app leaving the screen, end the finger that is down
// where it last was, so that a scene waiting for the end of a touch is never locked.
TEST_F(TouchTest, ALostReleaseIsEndedByTheNextPressAndByGoingToTheBackground) {
  listen(child(scene_, 0), "game", true, true);
  engine().touchDown({10, 10});
  engine().touchMove({20, 30});
  engine().touchDown({50, 50});  // the release of the first press was lost
  EXPECT_EQ(log, (std::vector<std::string>{"game began", "game moved", "game ended", "game began"}));
  EXPECT_EQ(last.getLocation(), Vec2(20, 30));

  log.clear();
  engine().enterBackground();
  EXPECT_EQ(log, (std::vector<std::string>{"game ended"}));
  EXPECT_EQ(last.getLocation(), Vec2(50, 50));
  engine().enterForeground();
  engine().touchUp({50, 50});  // the late release reaches nobody
  engine().endActiveTouch();   // nothing is down: nothing happens
  EXPECT_EQ(log, (std::vector<std::string>{"game ended"}));
}

// The back key reaches the running scene's layers, and none while a fade is running.
TEST_F(TouchTest, TheBackKeyReachesTheRunningScenesLayersOutsideAFade) {
  struct BackLayer : Layer {
    int* heard = nullptr;
    void onBackKey() override { ++*heard; }
  };
  int heard = 0;
  auto* layer = make<BackLayer>();
  layer->init();
  layer->heard = &heard;
  scene_->addChild(layer);
  engine().backKey();
  EXPECT_EQ(heard, 1);
  director().replaceScene(Scene::create(), 1.0f);
  engine().backKey();
  EXPECT_EQ(heard, 1);
}

// The other keys (by SDL's name) and the loss of the focus reach the running scene's layers too,
// none during a fade; "Escape" is the back key.
TEST_F(TouchTest, KeysAndTheFocusLossReachTheRunningScenesLayersOutsideAFade) {
  struct KeyLayer : Layer {
    std::vector<std::string>* heard = nullptr;
    void onBackKey() override { heard->push_back("back"); }
    void onKey(const std::string& name) override { heard->push_back(name); }
    void onFocusLost() override { heard->push_back("focus lost"); }
  };
  std::vector<std::string> heard;
  for (int i = 0; i < 2; ++i) {
    auto* layer = make<KeyLayer>();
    layer->init();
    layer->heard = &heard;
    scene_->addChild(layer);
  }
  engine().keyPressed("Left");
  engine().keyPressed("Escape");
  engine().focusLost();
  EXPECT_EQ(heard, (std::vector<std::string>{"Left", "Left", "back", "back", "focus lost", "focus lost"}));
  heard.clear();
  director().replaceScene(Scene::create(), 1.0f);
  engine().keyPressed("P");
  engine().focusLost();
  EXPECT_TRUE(heard.empty());
}

// A card over the scene that holds the back key keeps the other keys too, but not the loss of
// the focus; the application hears every key after the layers (none during a fade).
TEST_F(TouchTest, ACardOverTheSceneKeepsTheKeysAndTheApplicationHearsThemAfter) {
  struct NamedLayer : Layer {
    std::string name;
    bool holds = false;
    std::vector<std::string>* heard = nullptr;
    bool holdsBackKey() const override { return holds; }
    void onKey(const std::string& key) override { heard->push_back(name + " " + key); }
    void onFocusLost() override { heard->push_back(name + " focus lost"); }
  };
  struct KeyApp : Application {
    std::vector<std::string>* heard = nullptr;
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    void applicationDidPressKey(const std::string& key) override { heard->push_back("app " + key); }
  };
  std::vector<std::string> heard;
  KeyApp app;
  app.heard = &heard;
  engine().launch(app);
  auto add = [&](const char* name, bool holds, int z) {
    auto* layer = make<NamedLayer>();
    layer->init();
    layer->name = name;
    layer->holds = holds;
    layer->heard = &heard;
    scene_->addChild(layer, z);
  };
  add("game", false, 0);
  engine().keyPressed("F1");
  add("card", true, 100);
  engine().keyPressed("P");
  engine().focusLost();
  EXPECT_EQ(heard,
            (std::vector<std::string>{"game F1", "app F1", "card P", "app P", "game focus lost", "card focus lost"}));
  heard.clear();
  director().replaceScene(Scene::create(), 1.0f);
  engine().keyPressed("F1");
  EXPECT_TRUE(heard.empty());
}
