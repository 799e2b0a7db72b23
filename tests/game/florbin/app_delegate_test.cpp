// The launch, background and foreground steps of the application delegate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/game_manager.h"
#include "core/core_fixture.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/layer.h"
#include "engine/scene_registry.h"
#include "florbin/app_delegate.h"
#include "florbin/scene_table.h"
#include "home/home.h"
#include "shared/temp_folder.h"

namespace {

// A headless runtime with no view yet, as the phone's host would hand it over before launch.
class BareRuntime {
 public:
  // Builds the engine from a fixed config: nothing is drawn, the clock is virtual and starts at a
  // set time, and the seed is constant, so runs repeat. The temp folder is made first because the
  // config names it as the data folder. An empty startScene leaves the choice of first scene to
  // the launch.
  explicit BareRuntime(eng::Size frame, const std::string& startScene = "") {
    dir_ = florbintest::makeTempFolder("florbin-core");
    eng::EngineConfig c;
    c.frameSize = frame;
    c.render = eng::RenderMode::None;
    c.virtualClock = true;
    time_t start = 0;
    eng::parseClockText("2026-12-22 10:00:00", &start);
    c.clockStart = start;
    c.seed = 7;
    c.resourceRoot = FLORBIN_TEST_RESOURCES;
    c.dataDir = dir_;
    c.startScene = startScene;
    engine = std::make_unique<eng::Engine>(c);
  }
  ~BareRuntime() {
    // The engine is destroyed while its data folder still exists, and only then is the folder
    // removed. The error_code form of remove_all reports a failed removal through ec instead of
    // throwing out of the destructor.
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::unique_ptr<eng::Engine> engine;

 private:
  std::string dir_;
};

// What the director looked like when the first scene was being made.
struct SceneMoment {
  // Tells a probe that ran from one that never did, since the other fields have defaults that
  // could pass for readings.
  bool seen = false;
  eng::Size design;
  std::vector<std::string> searchPaths;
  float contentScale = 0;
  double interval = 0;
};
// Kept at namespace scope because the probe is registered as a plain function, which can't capture
// a test's locals. SetUp clears it, so readings from an earlier test can't count.
SceneMoment probeMoment;

// Takes its readings at the moment the launch asks for the scene, then returns a minimal scene
// with one layer so that the launch can go on. It uses the view without a null check, so a view
// must exist by then.
eng::Scene* probeScene() {
  probeMoment.seen = true;
  probeMoment.design = eng::director().getOpenGLView()->getDesignResolutionSize();
  probeMoment.searchPaths = eng::files().searchPaths();
  probeMoment.contentScale = eng::director().getContentScaleFactor();
  probeMoment.interval = eng::director().getAnimationInterval();
  auto* scene = eng::Scene::create();
  scene->addChild(eng::Layer::create());
  return scene;
}

// The tests touch statics that outlive a single runtime, such as GameManager::backgroundMusicOn
// and AppDelegate::designSize, hence the reset on both sides of each test.
class AppDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    probeMoment = {};
  }
  void TearDown() override { resetSharedState(); }
};

TEST_F(AppDelegateTest, LaunchWithoutAViewCreatesTheFlorbinView) {
  BareRuntime rt({480, 800});
  AppDelegate app;
  // Checked before the launch, so the view found afterwards can only have come from it.
  ASSERT_EQ(eng::director().getOpenGLView(), nullptr);
  EXPECT_TRUE(rt.engine->launch(app));
  ASSERT_NE(eng::director().getOpenGLView(), nullptr);
  EXPECT_EQ(eng::director().getOpenGLView()->getTitle(), "Florbin");
}

TEST_F(AppDelegateTest, LaunchSetsResolutionFolderScaleAndFrameRate) {
  struct Case {
    eng::Size frame;
    const char* folder;
    float factor;
  };
  // The factor is the height in the folder's name divided by the frame height: 1280 / 1920 is
  // about 0.667 for the tallest frame. The 720 x 1280 case tells height from width, as 1280 / 1280
  // gives 1 where 800 / 720 would give 1.11.
  const Case cases[] = {{{720, 1280}, "800x1280", 1.0f},
                        {{1080, 1920}, "800x1280", 1280.0f / 1920},
                        {{480, 800}, "480x800", 1.0f},
                        {{320, 480}, "320x480", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
    // Runtime and delegate are made anew for each case and end with the pass, the delegate before
    // the engine.
    BareRuntime rt(c.frame);
    AppDelegate app;
    ASSERT_TRUE(rt.engine->launch(app));
    eng::View* view = eng::director().getOpenGLView();
    EXPECT_EQ(view->getDesignResolutionSize(), c.frame);
    EXPECT_EQ(view->getVisibleSize(), c.frame);  // no border policy at scale 1
    EXPECT_EQ(AppDelegate::designSize, c.frame);
    // Compares the whole list, so a path left from an earlier case or a second folder fails too.
    EXPECT_EQ(eng::files().searchPaths(), std::vector<std::string>{c.folder});
    EXPECT_FLOAT_EQ(eng::director().getContentScaleFactor(), c.factor);
    EXPECT_DOUBLE_EQ(eng::director().getAnimationInterval(), 1.0 / 60);
  }
}

TEST_F(AppDelegateTest, TheRoomIsTheFirstScene) {
  BareRuntime rt({480, 800});
  AppDelegate app;
  ASSERT_TRUE(rt.engine->launch(app));
  eng::Scene* running = eng::director().getRunningScene();
  ASSERT_NE(running, nullptr);
  ASSERT_FALSE(running->getChildren().empty());
  // The room is the scene's first child, and the cast gives null for a layer of another type. The
  // check above keeps front() off an empty list.
  EXPECT_NE(dynamic_cast<Home*>(running->getChildren().front().get()), nullptr);
}

TEST_F(AppDelegateTest, AnUnknownStartSceneFallsBackToTheRoom) {
  // The launch must still succeed with this name, so a mistyped start scene doesn't stop the game.
  BareRuntime rt({480, 800}, "no-such-scene");
  AppDelegate app;
  ASSERT_TRUE(rt.engine->launch(app));
  eng::Scene* running = eng::director().getRunningScene();
  ASSERT_NE(running, nullptr);
  EXPECT_NE(dynamic_cast<Home*>(running->getChildren().front().get()), nullptr);
}

TEST_F(AppDelegateTest, TheFirstSceneIsMadeAfterEveryOtherLaunchStep) {
  // The probe stands in for a named scene of the game for this launch only (the registry keeps
  // every name it is given, and other tests list them): the game's own is put back after it.
  AppDelegate app;
  // Goes in after the delegate is made, because making a delegate registers the game's scenes and
  // would put the real "about" back over the probe.
  eng::SceneRegistry::instance().add("about", &probeScene);
  BareRuntime rt({1080, 1920}, "about");
  const bool launched = rt.engine->launch(app);
  // Runs before the assertions: a failed ASSERT leaves the test at once, and the probe would stay
  // in the registry.
  registerGameScenes();
  ASSERT_TRUE(launched);
  ASSERT_TRUE(probeMoment.seen);
  EXPECT_EQ(probeMoment.design, eng::Size(1080, 1920));
  EXPECT_EQ(probeMoment.searchPaths, std::vector<std::string>{"800x1280"});
  EXPECT_FLOAT_EQ(probeMoment.contentScale, 1280.0f / 1920);
  EXPECT_DOUBLE_EQ(probeMoment.interval, 1.0 / 60);
}

TEST_F(AppDelegateTest, CreatingTheDelegateRegistersTheNamedScenes) {
  // No runtime and no launch here: the constructor alone has to fill the registry.
  AppDelegate app;
  for (const NamedScene& scene : namedScenes())
    EXPECT_TRUE(eng::SceneRegistry::instance().has(scene.name)) << scene.name;
}

// The director's state at each music request, to see the order of the steps.
struct MusicMoment {
  eng::AudioRequest::Kind kind;
  bool animating, paused;
};

TEST_F(AppDelegateTest, BackgroundAndForegroundWithMusicOn) {
  BareRuntime rt({480, 800});
  AppDelegate app;
  ASSERT_TRUE(rt.engine->launch(app));
  std::vector<MusicMoment> moments;
  eng::audio().clearHistory();
  // Set after the launch, so only requests from the two steps below are recorded. The callback
  // runs inside each request and so catches the director's state at that point, which the checks
  // after each step can't show.
  eng::audio().setObserver([&](const eng::AudioRequest& r) {
    moments.push_back({r.kind, eng::director().isAnimating(), eng::director().isPaused()});
  });

  rt.engine->enterBackground();
  EXPECT_FALSE(eng::director().isAnimating());
  EXPECT_TRUE(eng::director().isPaused());
  rt.engine->enterForeground();
  EXPECT_TRUE(eng::director().isAnimating());
  EXPECT_FALSE(eng::director().isPaused());

  // One request for each step; the count also guards the indexing below.
  ASSERT_EQ(moments.size(), 2u);
  EXPECT_EQ(moments[0].kind, eng::AudioRequest::MusicPause);
  EXPECT_FALSE(moments[0].animating);  // the loop was stopped and the engine paused first
  EXPECT_TRUE(moments[0].paused);
  EXPECT_EQ(moments[1].kind, eng::AudioRequest::MusicResume);
  EXPECT_TRUE(moments[1].animating);  // the loop restarted and the engine resumed first
  EXPECT_FALSE(moments[1].paused);
  // The callback refers to the local moments, so it is taken off before that vector goes away.
  eng::audio().setObserver(nullptr);
}

TEST_F(AppDelegateTest, BackgroundAndForegroundWithMusicOffLeaveTheAudioAlone) {
  BareRuntime rt({480, 800});
  AppDelegate app;
  ASSERT_TRUE(rt.engine->launch(app));
  GameManager::backgroundMusicOn = false;
  // Drops whatever the launch requested, so an empty history at the end means neither step asked
  // for anything.
  eng::audio().clearHistory();

  rt.engine->enterBackground();
  EXPECT_FALSE(eng::director().isAnimating());
  EXPECT_TRUE(eng::director().isPaused());
  rt.engine->enterForeground();
  EXPECT_TRUE(eng::director().isAnimating());
  EXPECT_FALSE(eng::director().isPaused());
  EXPECT_TRUE(eng::audio().history().empty());
}

// A game the player paused holds its music paused itself: going to the background and back
// leaves it paused under the pause card, and the scene paused.
TEST_F(AppDelegateTest, BackgroundAndForegroundLeaveAPausedGamesMusicPaused) {
  BareRuntime rt({480, 800});
  AppDelegate app;
  ASSERT_TRUE(rt.engine->launch(app));
  eng::audio().playBackgroundMusic("sounds/touch_me/bg_music_playing_forest_friends.mp3");
  // Pausing the scene is separate from pausing the director: the foreground step clears
  // isPaused(), while isScenePaused() has to stay true.
  eng::director().pauseScene();
  eng::audio().pauseBackgroundMusic();
  // The player's own play and pause requests are dropped here, so only those of the two steps
  // would show up below.
  eng::audio().clearHistory();

  rt.engine->enterBackground();
  rt.engine->enterForeground();
  EXPECT_TRUE(eng::director().isAnimating());
  EXPECT_FALSE(eng::director().isPaused());
  EXPECT_TRUE(eng::director().isScenePaused());
  // Not even a pause followed by a resume is allowed, since the resume would start the music under
  // the pause card.
  EXPECT_TRUE(eng::audio().history().empty());
  EXPECT_FALSE(eng::audio().isBackgroundMusicPlaying());
}

}  // namespace
