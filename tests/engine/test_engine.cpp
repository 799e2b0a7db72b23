// The engine as a whole: its parts, frames and virtual time, the application's call-backs, the
// trace of observable events, and a clean shutdown with a scene still running.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/action.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/layer.h"
#include "engine/settings.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

// Where the virtual clock stands at engine time 0; after one second of frames it must read one
// more.
constexpr time_t kStart = 1798192800;

class EngineTest : public ::testing::Test, public HeadlessEngine {};

TEST_F(EngineTest, PartsAreReachableThroughTheFreeAccessors) {
  // Addresses are compared: the free functions have to hand out this engine's own parts, not equal
  // copies.
  EXPECT_EQ(Engine::current(), &engine());
  EXPECT_EQ(&eng::director(), &engine().director());
  EXPECT_EQ(&eng::files(), &engine().files());
  EXPECT_EQ(&eng::textures(), &engine().textures());
  EXPECT_EQ(&eng::audio(), &engine().audio());
  EXPECT_EQ(&eng::settings(), &engine().settings());
  EXPECT_EQ(&eng::host(), &engine().host());
  EXPECT_EQ(&eng::clock(), &engine().clock());
  EXPECT_EQ(engine().renderer(), nullptr) << "nothing is drawn headless without a renderer";
  // ASSERT, because the next line goes through the pointer.
  ASSERT_NE(director().getOpenGLView(), nullptr);
  EXPECT_EQ(director().getOpenGLView()->getFrameSize(), (Size{480, 800}));
}

TEST_F(EngineTest, AskingForTheViewAgainKeepsTheOneThereIs) {
  View* view = director().getOpenGLView();
  view->setDesignResolutionSize(480, 800, ResolutionPolicy::NoBorder);
  // Asking again returns the same object, so a View pointer that is already held stays good and
  // keeps its design resolution.
  EXPECT_EQ(director().createView("Florbin"), view);
  EXPECT_TRUE(engine().openView("Florbin"));
  EXPECT_EQ(director().getOpenGLView(), view);
}

TEST_F(EngineTest, DataFolderAndSettingsStoreAreMadeAtStart) {
  EXPECT_TRUE(std::filesystem::is_directory(dataDir()));
  EXPECT_EQ(engine().files().dataDir(), dataDir());
  settings().setInt("TouchMe_PlayingCounter", 3);
  EXPECT_TRUE(std::filesystem::exists(dataDir() + "/settings.sqlite"));
}

TEST_F(EngineTest, AdvanceRunsWholeFramesOfVirtualTime) {
  runScene();
  // One second is 60 frames. Engine time, the frame count and the clock have to move together,
  // whatever time the machine really needs.
  engine().advance(1.0);
  EXPECT_EQ(director().frameCount(), 60u);
  EXPECT_NEAR(engine().time(), 1.0, 1e-9);
  EXPECT_EQ(eng::clock().now(), kStart + 1);
  EXPECT_EQ(eng::clock().randomSeed(), 7);
  EXPECT_GT(engine().startupMillis(), 0) << "measured once the first frame is done";
}

TEST_F(EngineTest, StoppedFrameLoopHoldsTimersWhileTimeGoesOn) {
  Scene* s = runScene();
  int ticks = 0;
  // An interval of 0 fires on each frame, so `ticks` counts the frames the scene has lived
  // through.
  s->schedule([&](float) { ++ticks; }, 0, "tick");
  director().stopAnimation();
  engine().advance(0.5);
  EXPECT_EQ(ticks, 0);
  EXPECT_NEAR(engine().time(), 0.5, 1e-9);
  director().startAnimation();
  engine().advance(0.1);
  // Six frames for 0.1 s and not 36: the half second during which the loop stood still is not made
  // up for.
  EXPECT_EQ(ticks, 6);
}

// Stops the frame loop and pauses in the background, as the game's delegate does.
class PetApp : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    calls.push_back("launched");
    // The scene is started from within launch(), so the test finds it running as soon as that
    // returns.
    eng::director().runWithScene(Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {
    calls.push_back("background");
    eng::director().stopAnimation();
  }
  void applicationWillEnterForeground() override {
    calls.push_back("foreground");
    eng::director().startAnimation();
  }
  std::vector<std::string> calls;
};

TEST_F(EngineTest, ApplicationHearsLaunchBackgroundAndForeground) {
  PetApp app;
  EXPECT_TRUE(engine().launch(app));
  ASSERT_NE(director().getRunningScene(), nullptr);
  // No frame is run here or below: the call-backs have to come from within these calls.
  engine().enterBackground();
  EXPECT_TRUE(engine().inBackground());
  EXPECT_FALSE(director().isAnimating());
  engine().enterForeground();
  EXPECT_FALSE(engine().inBackground());
  EXPECT_EQ(app.calls, (std::vector<std::string>{"launched", "background", "foreground"}));
}

TEST_F(EngineTest, TouchesReachTheRunningScene) {
  Scene* s = runScene();
  std::vector<Vec2> seen;
  auto l = TouchListener::create();
  l->onTouchBegan = [&](Touch* t) {
    seen.push_back(t->getLocation());
    // The touch has to be claimed here for its end to be reported.
    return true;
  };
  l->onTouchEnded = [&](Touch* t) { seen.push_back(t->getLocation()); };
  s->addTouchListener(l);
  engine().touchDown({3, 4});
  // Released at another place than it was pressed, to show that the end carries its own position
  // and not the first one.
  engine().touchUp({5, 6});
  EXPECT_EQ(seen, (std::vector<Vec2>{{3, 4}, {5, 6}}));
}

// Empty on purpose: its class name is what the trace shows for a scene whose first child is a
// Home.
class Home : public Layer {};

// An engine writing a trace file next to its data folder.
class TracedEngine : public HeadlessEngine {
 public:
  // The trace path is part of the configuration, so it is filled in through the base class's
  // call-back, which is also given the temporary folder. tracePath() builds the same path for
  // reading.
  TracedEngine()
      : HeadlessEngine({480, 800},
                       [](EngineConfig& c, const std::string& temp) { c.tracePath = temp + "/trace.txt"; }) {}
  std::string tracePath() const { return tempDir() + "/trace.txt"; }
};

class TraceTest : public ::testing::Test, public TracedEngine {
 protected:
  // Read while the engine is still running, so each line has to be in the file by then and not
  // wait for the shutdown. A file that is not there gives an empty list.
  std::vector<std::string> traceLines() {
    std::ifstream in(tracePath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(TraceTest, ObservableEventsAreWrittenWithTheVirtualTime) {
  Scene* first = Scene::create();
  first->addChild(make<Home>());
  director().runWithScene(first);
  // Moves the engine time to 0.5, the stamp on everything up to the next advance().
  engine().advance(0.5);
  audio().playEffect("sounds/click.wav");
  audio().playBackgroundMusic("sounds/shower.mp3");
  audio().pauseBackgroundMusic();
  audio().resumeBackgroundMusic();
  audio().stopBackgroundMusic();
  settings().setInt("TouchMe_BestScore", 12);
  settings().setBool("soundOn", false);
  // Registering a host function leaves no line in the trace; the call below does.
  host().add("isNetworkAvailable", "()Z", [](const std::vector<HostValue>&) { return HostValue{true}; });
  host().call("isNetworkAvailable", "()Z");
  engine().advance(0.25);
  // This scene has no child to name it, so it is traced by its own class, at 0.5 + 0.25 = 0.75.
  director().replaceScene(Scene::create(), 0);
  // The whole file is compared, so an extra line or a changed order fails as well as a missing
  // one.
  EXPECT_EQ(traceLines(), (std::vector<std::string>{
                              "0.000 scene Home",
                              "0.500 effect sounds/click.wav",
                              "0.500 music play sounds/shower.mp3",
                              "0.500 music pause",
                              "0.500 music resume",
                              "0.500 music stop",
                              "0.500 set TouchMe_BestScore 12",
                              "0.500 set soundOn false",
                              "0.500 host isNetworkAvailable",
                              "0.750 scene Scene",
                          }));
}

TEST(EngineLifetime, ShutdownWithAScenePlayingFreesEverything) {
  // Weak and declared outside the block, so they can be asked after the engine is gone without
  // having kept anything alive.
  std::weak_ptr<Node> scene, loose, mover;
  {
    HeadlessEngine h;
    Scene* s = h.runScene();
    Node* n = Node::create();
    s->addChild(n);
    // Neither the endless action nor the timer below ends by itself, so whatever they hold is
    // released by the shutdown alone.
    n->runAction(act::repeatForever(act::moveBy(1, {1, 0})));
    n->schedule([](float) {}, 0.1f, "tick");
    Scene* next = Scene::create();
    h.director().replaceScene(next, 1.0f);
    // Ten of the fade's 60 frames: the engine goes down with the old scene still running and the
    // next one waiting.
    h.frames(10);
    scene = s->shared_from_this();
    mover = n->shared_from_this();
    // A node that was never given a parent; it has to go with the engine too.
    loose = Node::create()->shared_from_this();
  }
  EXPECT_TRUE(scene.expired());
  EXPECT_TRUE(mover.expired());
  EXPECT_TRUE(loose.expired());
  EXPECT_EQ(Engine::current(), nullptr);
}

}  // namespace

namespace {

// Reads one pixel of an image file (x from the left, y from the top).
SDL_Color pixelAt(const std::string& path, int x, int y) {
  // Returned when the file cannot be read or converted. Its alpha of 0 sets it apart from the
  // solid colours the tests draw.
  SDL_Color c{0, 0, 0, 0};
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return c;
  // RGBA32 means the bytes R, G, B, A in memory on any machine, whatever format the file had, so
  // they can be read by index below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return c;
  // Rows are `pitch` bytes apart, which can be more than width * 4; within a row a pixel takes 4
  // bytes.
  const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
  c = {p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(rgba);
  return c;
}

TEST(EngineOffscreen, DrawsTheSceneAndCapturesTheFrameItDrew) {
  // Must come before the engine starts, since SDL reads the variable when its video part is
  // opened. The final 0 keeps a driver that is already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  HeadlessEngine h({64, 48}, [](EngineConfig& c, const std::string&) { c.render = RenderMode::Offscreen; });
  ASSERT_NE(h.engine().renderer(), nullptr) << "an offscreen renderer is needed for this test";
  Scene* s = h.runScene();
  s->addChild(LayerColor::create({0, 0, 255, 255}));
  // Added after the blue layer and so drawn over it. The scene's y runs upwards while image rows
  // run down: the 12 units at the bottom are rows 36 to 47 of 48, and (2, 47) lies in them.
  LayerColor* corner = LayerColor::create({255, 0, 0, 255}, 16, 12);  // lower left
  s->addChild(corner);
  std::string written;
  bool ok = false;
  h.director().captureScreen("/sdcard/frame.png", [&](bool success, const std::string& p) {
    ok = success;
    written = p;
  });
  // The first frame is drawn and captured, the second delivers the call-back.
  h.frames(2);
  ASSERT_TRUE(ok);
  EXPECT_EQ(written, h.dataDir() + "/sdcard/frame.png");
  const SDL_Color lowerLeft = pixelAt(written, 2, 47), upperRight = pixelAt(written, 60, 2);
  EXPECT_EQ(lowerLeft.r, 255);
  EXPECT_EQ(lowerLeft.b, 0);
  EXPECT_EQ(upperRight.r, 0);
  EXPECT_EQ(upperRight.b, 255);
  EXPECT_GT(h.engine().startupMillis(), 0);
}

// A node that counts the frames it is asked to draw.
class DrawCounter : public LayerColor {
 public:
  int draws = 0;
  // Counts the visit and then draws as usual, so the picture is that of a plain LayerColor.
  void draw(Renderer& renderer, const Affine& toWorld) override {
    ++draws;
    LayerColor::draw(renderer, toWorld);
  }
};

// Shots-only runs visit every frame, so the scene lives as it would, but rasterise only the
// frames a capture reads, and those come out as an ordinary run draws them.
TEST(EngineOffscreen, OnlyTheCapturedFramesAreDrawnWhenAsked) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  HeadlessEngine h({64, 48}, [](EngineConfig& c, const std::string&) {
    c.render = RenderMode::Offscreen;
    c.drawOnlyCaptured = true;
  });
  ASSERT_NE(h.engine().renderer(), nullptr) << "an offscreen renderer is needed for this test";
  Scene* s = h.runScene();
  // Made and set up in two steps, because LayerColor::create() would give a LayerColor and not a
  // counter.
  auto* background = make<DrawCounter>();
  background->initWithColor({0, 0, 255, 255}, 64, 48);
  s->addChild(background);
  s->addChild(LayerColor::create({255, 0, 0, 255}, 16, 12));
  h.frames(10);
  EXPECT_EQ(background->draws, 10) << "every frame is still visited";
  // The nodes were asked to draw ten times, yet the renderer finished no frame: visiting and
  // rasterising are separate.
  EXPECT_EQ(h.engine().renderer()->framesPresented(), 0u) << "no frame without a capture is drawn";

  bool ok = false;
  std::string written;
  h.director().captureScreen("/sdcard/frame.png", [&](bool success, const std::string& p) {
    ok = success;
    written = p;
  });
  // One frame for the capture, one for the call-back and one more, to show that drawing stops
  // again afterwards.
  h.frames(3);
  ASSERT_TRUE(ok);
  EXPECT_EQ(h.engine().renderer()->framesPresented(), 1u) << "only the captured frame is drawn";
  // The same two points as in the test above, with the same colours: red in the lower left corner,
  // blue elsewhere.
  EXPECT_EQ(pixelAt(written, 2, 47).r, 255);
  EXPECT_EQ(pixelAt(written, 60, 2).b, 255);
}

}  // namespace
