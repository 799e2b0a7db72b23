// What every scene's layer shares: the screen measured at set-up, one swallowing touch listener
// however often the scene enters the stage, and sound effects only while sound is on, a randomly
// drawn one drawn only when it plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/scene_layer.h"
#include "engine/touch.h"
#include "support/game_world.h"
#include "support/played_effects.h"
#include "support/shared_state.h"

namespace {

// A scene layer that counts the touches it hears and plays what a test asks for.
class ProbeLayer : public SceneLayer<ProbeLayer> {
 public:
  bool init() override { return SceneLayer::init(); }
  void onEnter() override {
    // Each entry runs this body again, registration included. The re-entry test depends on that
    // second call to listenToTouches, and expects it to leave one listener on the layer.
    eng::Layer::onEnter();
    // The comma expression counts the touch and then yields true, which claims it. The returned
    // pointer is kept so that a test can switch the listener off and on later.
    listener = listenToTouches(
        {.began = [this](eng::Touch*) { return ++began, true; }, .ended = [this](eng::Touch*) { ++ended; }}, enabled);
  }
  void play(const std::string& path) const { playEffect(path); }
  // Hands over the function itself, not its result, so playEffect can decide whether to call it at
  // all. probeDraws shows whether it did.
  void playDrawn(std::string (*draw)()) const { playEffect(draw); }

  bool enabled = true;
  eng::TouchListener* listener = nullptr;
  int began = 0, ended = 0;
};

// Lives outside the fixture because a plain function pointer cannot capture anything. It keeps its
// value between tests, so a test that reads it sets it to 0 first.
int probeDraws = 0;
std::string probeDrawnFile() {
  ++probeDraws;
  return "sounds/pain_ow.mp3";
}

struct SceneLayerTest : ::testing::Test {
  void SetUp() override { resetSharedState(); }
  void TearDown() override { resetSharedState(); }
  ProbeLayer* runProbe() {
    eng::Scene* scene = ProbeLayer::createScene();
    world.run(scene);
    return world.layerAs<ProbeLayer>();
  }
  static GameWorld::Options smallScreen() {
    GameWorld::Options o;
    o.frame = {320, 480};
    return o;
  }
  // Built with the fixture, before SetUp, and destroyed after TearDown, so both resets of the
  // shared state run while the world exists.
  GameWorld world{smallScreen()};
};

}  // namespace

TEST_F(SceneLayerTest, TheScreenIsMeasuredAtSetUp) {
  ProbeLayer* probe = runProbe();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->screenSize.width, 320);
  EXPECT_EQ(probe->screenSize.height, 480);
  EXPECT_EQ(probe->screenCenter.x, 160);
  EXPECT_EQ(probe->screenCenter.y, 240);
}

TEST_F(SceneLayerTest, ALayerThatEntersAgainKeepsOneListenerWhichSwallowsTheTouch) {
  ProbeLayer* probe = runProbe();
  int heardBelow = 0;
  auto below = eng::TouchListener::create();
  // Would claim the touch too if it were asked, so its count of 0 shows that the touch was stopped
  // before it.
  below->onTouchBegan = [&](eng::Touch*) { return ++heardBelow, true; };
  world.runningScene()->addTouchListener(below);
  probe->onExit();
  probe->onEnter();
  EXPECT_EQ(probe->touchListeners().size(), 1u);
  world.tap(100, 100);
  EXPECT_EQ(probe->began, 1);
  EXPECT_EQ(probe->ended, 1);
  EXPECT_EQ(heardBelow, 0) << "the scene's listener swallows what it claims";
}

TEST_F(SceneLayerTest, ASwitchedOffListenerHearsNothingUntilSwitchedOn) {
  ProbeLayer* probe = runProbe();
  probe->listener->enabled = false;
  world.tap(100, 100);
  EXPECT_EQ(probe->began, 0);
  probe->listener->enabled = true;
  world.tap(100, 100);
  EXPECT_EQ(probe->began, 1);
}

TEST_F(SceneLayerTest, EffectsPlayOnlyWhileSoundIsOnAndADrawnOneIsDrawnOnlyToPlay) {
  ProbeLayer* probe = runProbe();
  probeDraws = 0;
  GameManager::soundOn = false;
  probe->play("sounds/failure.mp3");
  probe->playDrawn(&probeDrawnFile);
  EXPECT_TRUE(playedEffects().empty());
  // Checking for silence is not enough here: a draw whose result was thrown away would also leave
  // the list empty, and this count would catch it.
  EXPECT_EQ(probeDraws, 0);

  GameManager::soundOn = true;
  probe->play("sounds/failure.mp3");
  probe->playDrawn(&probeDrawnFile);
  EXPECT_EQ(playedEffects(), (std::vector<std::string>{"sounds/failure.mp3", "sounds/pain_ow.mp3"}));
  EXPECT_EQ(probeDraws, 1);
}
