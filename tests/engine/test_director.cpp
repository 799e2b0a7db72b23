// The director: resolution, the running scene, fades through black between scenes, captures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/touch.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

TEST(ViewTest, DesignResolutionPoliciesScaleAndPlaceTheVisibleArea) {
  // Worked through for a 480 x 800 frame and a 320 x 480 design: the axis scales are 480 / 320 =
  // 1.5 and 800 / 480 = 5/3. NoBorder takes the larger for both axes, so 480 / (5/3) = 288 of the
  // 320 units stay visible and (320 - 288) / 2 = 16 are cut on the left. ShowAll takes the
  // smaller, ExactFit one scale per axis; both keep the whole design visible.
  struct Case {
    const char* what;
    Size frame, design;
    ResolutionPolicy policy;
    float scaleX, scaleY;
    Size visible;
    Vec2 origin;
  } cases[] = {
      {"design equal to the frame", {480, 800}, {480, 800}, ResolutionPolicy::NoBorder, 1, 1, {480, 800}, {0, 0}},
      {"no border crops the longer side",
       {480, 800},
       {320, 480},
       ResolutionPolicy::NoBorder,
       5.f / 3,
       5.f / 3,
       {288, 480},
       {16, 0}},
      {"show all fits the shorter side",
       {480, 800},
       {320, 480},
       ResolutionPolicy::ShowAll,
       1.5f,
       1.5f,
       {320, 480},
       {0, 0}},
      {"exact fit stretches", {480, 800}, {320, 480}, ResolutionPolicy::ExactFit, 1.5f, 5.f / 3, {320, 480}, {0, 0}},
  };
  for (const auto& c : cases) {
    View v("Florbin", c.frame);
    v.setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    EXPECT_FLOAT_EQ(v.getScaleX(), c.scaleX) << c.what;
    EXPECT_FLOAT_EQ(v.getScaleY(), c.scaleY) << c.what;
    EXPECT_NEAR(v.getVisibleSize().width, c.visible.width, 1e-3) << c.what;
    EXPECT_NEAR(v.getVisibleSize().height, c.visible.height, 1e-3) << c.what;
    EXPECT_NEAR(v.getVisibleOrigin().x, c.origin.x, 1e-3) << c.what;
    EXPECT_NEAR(v.getVisibleOrigin().y, c.origin.y, 1e-3) << c.what;
    // The policy changes the scale and the visible part, never the design size that was set.
    EXPECT_EQ(v.getDesignResolutionSize(), c.design) << c.what;
  }
}

// A game layer that writes down, with the engine time, when it enters, leaves and its timer fires.
class Room : public Layer {
 public:
  // The timer and the listener are set up before the room is in a running scene, so the tests can
  // check that neither does anything until it enters. The 0.1 s timer fires about every sixth
  // frame at 60 frames a second.
  static Room* create(const std::string& name, Log log) {
    Room* r = make<Room>();
    r->name_ = name;
    r->log_ = std::move(log);
    r->init();
    r->schedule([r](float) { r->note("tick"); }, 0.1f, "tick");
    auto l = TouchListener::create();
    l->swallowTouches = true;
    // Returning true claims the touch.
    l->onTouchBegan = [r](Touch*) {
      r->note("touch");
      return true;
    };
    r->addTouchListener(l);
    return r;
  }
  static Scene* sceneWith(const std::string& name, Log log) {
    Scene* s = Scene::create();
    s->addChild(create(name, std::move(log)));
    return s;
  }
  void onEnter() override {
    // The base class goes first here and in onExit(), so a line in the log means that the layer's
    // own work for that step is done.
    Layer::onEnter();
    note("enter");
  }
  void onExit() override {
    Layer::onExit();
    note("exit");
  }
  void note(const std::string& what) {
    // Times and log lines are added together, so for one room times.front() is its entry and, once
    // it has left, times.back() is its exit.
    times.push_back(Engine::current()->time());
    log_->push_back(name_ + " " + what);
  }
  std::vector<double> times;

 private:
  std::string name_;
  // Rooms given the same log write into one list, which is what shows the order of events across
  // two scenes.
  Log log_;
};

class DirectorTest : public ::testing::Test, public HeadlessEngine {
 protected:
  Log log = newLog();
  std::vector<std::string> observed;
  void SetUp() override {
    director().setSceneObserver([this](Scene* s) {
      // A scene is announced by the class of its first child, here "Room", or by its own class
      // when it has no children.
      observed.push_back(nodeClassName(s->getChildren().empty() ? s : s->getChildren()[0].get()));
    });
  }
  // Lines of the log that end with `what`, counted.
  int count(const std::string& line) { return int(std::count(log->begin(), log->end(), line)); }
};

TEST_F(DirectorTest, FirstSceneEntersAndIsAnnounced) {
  EXPECT_EQ(director().getWinSize(), (Size{480, 800}));
  Scene* s = Room::sceneWith("home", log);
  director().runWithScene(s);
  EXPECT_EQ(director().getRunningScene(), s);
  EXPECT_TRUE(s->isRunning());
  EXPECT_EQ(*log, (std::vector<std::string>{"home enter"}));
  EXPECT_EQ(observed, (std::vector<std::string>{"Room"}));
}

TEST_F(DirectorTest, ReplaceAtOnceExitsTheOldBeforeTheNewEnters) {
  director().runWithScene(Room::sceneWith("old", log));
  Node* oldLayer = director().getRunningScene()->getChildren()[0].get();
  // Five seconds long, so the action cannot have ended by itself when the scene is replaced one
  // frame later.
  oldLayer->runAction(act::moveBy(5, {1, 0}));
  frames(1);
  // With a duration of 0 the swap happens inside the call; the log is checked without running
  // another frame. The single frame before it is too short for a "tick" line.
  director().replaceScene(Room::sceneWith("new", log), 0);
  EXPECT_EQ(*log, (std::vector<std::string>{"old enter", "old exit", "new enter"}));
  EXPECT_EQ(oldLayer->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(observed.size(), 2u);
}

TEST_F(DirectorTest, FadeSwapsAtHalfTimeIgnoringTouchesAndStoppingTheOldScene) {
  director().runWithScene(Room::sceneWith("old", log));
  frames(6);
  Scene* next = Room::sceneWith("new", log);
  Room* newRoom = static_cast<Room*>(next->getChildren()[0].get());
  // A weak pointer, so that watching the old scene does not keep it alive.
  std::weak_ptr<Node> oldScene = director().getRunningScene()->shared_from_this();
  Room* oldRoom = static_cast<Room*>(director().getRunningScene()->getChildren()[0].get());
  // Holds the layer but not its scene, so the scene can still expire. A timer left behind would go
  // on writing to the log and be noticed below.
  NodePtr keepOldRoom = oldRoom->shared_from_this();  // to read its times after its scene is gone
  const double start = engine().time();
  director().replaceScene(next, 1.0f);
  EXPECT_TRUE(director().isInTransition());

  // First half: the old scene still runs, touches go nowhere.
  frames(15);
  engine().touchDown({10, 10});
  engine().touchUp({10, 10});
  frames(15);
  EXPECT_EQ(director().getRunningScene(), next);
  // The exit is the last thing the old room notes, so back() is its time. The half-way point is 30
  // frames in, and the swap may fall one frame to either side.
  const double exitAt = oldRoom->times.back();
  EXPECT_NEAR(exitAt - start, 0.5, kFrame + 1e-9);
  EXPECT_NEAR(newRoom->times.front() - start, 0.5, kFrame + 1e-9);
  auto exitPos = std::find(log->begin(), log->end(), "old exit");
  auto enterPos = std::find(log->begin(), log->end(), "new enter");
  ASSERT_NE(exitPos, log->end());
  EXPECT_LT(exitPos, enterPos) << "the old scene leaves before the new one enters";

  // Second half: still no touches; the old scene is gone with its timers.
  engine().touchDown({10, 10});
  // One frame past the swap is enough for the old scene to be let go.
  frames(1);
  EXPECT_TRUE(oldScene.expired());
  const int oldTicks = count("old tick");
  // 15 + 15 + 1 + 29 = 60 frames, the full second of the fade.
  frames(29);
  EXPECT_EQ(count("old tick"), oldTicks);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(count("old touch") + count("new touch"), 0);
  // The new room has run for about half a second, which makes some five ticks; asking for more
  // than 3 leaves room for rounding.
  EXPECT_GT(count("new tick"), 3) << "the new scene's timers started when it entered";

  engine().touchDown({10, 10});
  EXPECT_EQ(count("new touch"), 1) << "touches work again after the fade";
  EXPECT_EQ(observed, (std::vector<std::string>{"Room", "Room"}));
}

TEST_F(DirectorTest, FadeDrawsBlackOverTheScreenRisingThenFalling) {
  director().runWithScene(Room::sceneWith("old", log));
  director().replaceScene(Room::sceneWith("new", log), 1.0f);
  RectRecorder r;
  struct Moment {
    int frames;
    int alpha;  // -1: no overlay
  } moments[] = {{15, 128}, {15, 255}, {15, 128}, {16, -1}};
  for (const auto& m : moments) {
    frames(m.frames);
    director().render(r);
    if (m.alpha < 0) {
      EXPECT_TRUE(r.rects.empty());
      continue;
    }
    // The rooms draw no rectangles of their own, so the one recorded is the fade's overlay.
    ASSERT_EQ(r.rects.size(), 1u);
    EXPECT_NEAR(r.rects[0].color.a, m.alpha, 1);
    EXPECT_EQ(r.rects[0].color.r, 0);
    EXPECT_EQ(r.rects[0].size, director().getWinSize());
  }
}

TEST_F(DirectorTest, LatestRequestDuringAFadeFollowsIt) {
  director().runWithScene(Room::sceneWith("a", log));
  director().replaceScene(Room::sceneWith("b", log), 1.0f);
  frames(10);
  // A request made during a fade waits for its end, even with a duration of 0. There is room for
  // one: "d" takes the place of "c", which never enters, while "b" still gets its turn.
  director().replaceScene(Room::sceneWith("c", log), 0);
  director().replaceScene(Room::sceneWith("d", log), 0);
  // 10 + 70 = 80 frames, well past the 60 of the fade, so the waiting scene has had time to enter.
  frames(70);
  EXPECT_EQ(count("b enter"), 1);
  EXPECT_EQ(count("c enter"), 0);
  EXPECT_EQ(count("d enter"), 1);
}

TEST_F(DirectorTest, PauseStopsTimersAndTheFade) {
  director().runWithScene(Room::sceneWith("a", log));
  director().replaceScene(Room::sceneWith("b", log), 1.0f);
  frames(6);
  director().pause();
  const size_t lines = log->size();
  // Two seconds, twice the length of the fade: had it gone on, it would be over and "b" would have
  // entered.
  frames(120);
  EXPECT_EQ(log->size(), lines);
  EXPECT_TRUE(director().isInTransition());
  director().resume();
  // With the 6 frames before the pause this makes 66, enough for the 60 that the fade needs.
  frames(60);
  EXPECT_FALSE(director().isInTransition());
}

// A scene paused alone holds its timers and actions where they are, still takes touches, and
// goes on from the very frame it stopped at, as if the pause had never been.
TEST_F(DirectorTest, APausedSceneHoldsItsTimersAndActionsButTakesTouches) {
  // Plays 90 frames in a fresh scene and returns what was seen after each. At frame `pauseAt` it
  // first pauses for `pauseFrames` frames, which are not recorded; -1 matches no frame and gives
  // the run without a pause.
  auto play = [this](int pauseAt, int pauseFrames) {
    Log runLog = newLog();
    director().replaceScene(Room::sceneWith("r", runLog), 0);
    Node* layer = director().getRunningScene()->getChildren()[0].get();
    // 60 units in one second is one unit a frame, so a single frame lost or gained by the pause
    // shows in the position.
    layer->runAction(act::moveBy(1, {60, 0}));
    std::vector<std::pair<float, size_t>> seen;  // per played frame: the layer's x, the ticks so far
    for (int f = 0; f < 90; ++f) {
      if (f == pauseAt) {
        director().pauseScene();
        engine().touchDown({10, 10});
        engine().touchUp({10, 10});
        frames(pauseFrames);
        EXPECT_TRUE(director().isScenePaused());
        // The touch being the last line also shows that no tick came during the paused frames
        // after it.
        EXPECT_EQ(runLog->back(), "r touch") << "touches reach the paused scene";
        director().resumeScene();
      }
      frames(1);
      seen.emplace_back(layer->getPositionX(), size_t(std::count(runLog->begin(), runLog->end(), "r tick")));
    }
    return seen;
  };
  const auto straight = play(-1, 0);
  const auto paused = play(20, 45);
  // Compared exactly, floats included: the paused run has to repeat the same steps, not just come
  // close.
  EXPECT_EQ(paused, straight);
  // Guards against two runs that are equal because nothing ticked in either.
  EXPECT_GT(straight[70].second, straight[10].second) << "the timer ran";
}

TEST_F(DirectorTest, APausedSceneLeavesThroughAFadeAndTheNextOneRuns) {
  director().runWithScene(Room::sceneWith("game", log));
  // Three frames are 0.05 s, half the timer's interval, so the game has not ticked yet and any
  // later tick would come from a pause that does not hold.
  frames(3);
  director().pauseScene();
  frames(30);
  EXPECT_EQ(count("game tick"), 0);
  director().replaceScene(Room::sceneWith("room", log), 1.0f);
  // The swap is due after 30 frames; 35 puts the check safely behind it but still inside the fade.
  frames(35);
  EXPECT_EQ(count("room enter"), 1) << "the fade runs while the game is paused";
  EXPECT_FALSE(director().isScenePaused()) << "the new scene starts unpaused";
  frames(30);
  EXPECT_GT(count("room tick"), 0);
  EXPECT_EQ(count("game tick"), 0) << "the paused game never ran again";
}

// Pausing lifts a finger that is down, as going to the background does: the scene is not left
// waiting for a release that comes to the pause card.
TEST_F(DirectorTest, PausingASceneLiftsTheFingerThatIsDown) {
  director().runWithScene(Scene::create());
  std::vector<std::string> heard;
  auto l = TouchListener::create();
  // The comma notes the touch and then yields true, which claims it so that its end is heard too.
  l->onTouchBegan = [&](Touch*) { return heard.push_back("began"), true; };
  l->onTouchEnded = [&](Touch*) { heard.push_back("ended"); };
  director().getRunningScene()->addTouchListener(l);
  engine().touchDown({5, 5});
  // The touch ends inside this call, before any frame is run.
  director().pauseScene();
  EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended"}));
  engine().touchUp({5, 5});
  EXPECT_EQ(heard.size(), 2u) << "the late release reaches nobody";
}

TEST_F(DirectorTest, CaptureWithoutPixelsReportsFailureOnTheNextFrame) {
  director().runWithScene(Scene::create());
  std::vector<std::pair<bool, std::string>> results;
  director().captureScreen("/sdcard/shot.png", [&](bool ok, const std::string& p) { results.push_back({ok, p}); });
  frames(1);
  EXPECT_TRUE(results.empty()) << "the call-back comes on the frame after the capture";
  frames(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].first);
  // The call-back gets the full path even on failure: "/sdcard/..." stands for a folder inside the
  // data folder.
  EXPECT_EQ(results[0].second, dataDir() + "/sdcard/shot.png");
}

TEST_F(DirectorTest, CaptureWritesTheFrameIntoTheDataFolder) {
  director().runWithScene(Scene::create());
  RectRecorder r;
  r.pixelsReadable = true;
  std::vector<std::pair<bool, std::string>> results;
  auto done = [&](bool ok, const std::string& p) { results.push_back({ok, p}); };
  // The two requests differ in their paths: one under "/sdcard/" is moved into the data folder,
  // any other absolute path, like the next one, is taken as it stands.
  director().captureScreen("/sdcard/shots/RescueMe_CaptureScreen.jpg", done);
  director().captureScreen(tempDir() + "/plain.png", done);
  // Rendering takes the pictures and the following tick calls back. Both are called by hand, so
  // that the recorder, which can hand out pixels, is what gets drawn to. One render serves both
  // requests, and the answers come in the order they were made.
  director().render(r);
  director().tick(kFrame);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].first);
  EXPECT_EQ(results[0].second, dataDir() + "/sdcard/shots/RescueMe_CaptureScreen.jpg");
  EXPECT_TRUE(std::filesystem::file_size(results[0].second) > 0);
  EXPECT_TRUE(results[1].first);
  EXPECT_TRUE(std::filesystem::exists(tempDir() + "/plain.png"));
}

// A link where the phone's storage stands (the "sdcard" folder, or one below it) is not followed:
// the capture fails and nothing, not even a temporary file, lands where the link points.
TEST_F(DirectorTest, CaptureDoesNotFollowALinkOutOfTheDataFolder) {
  director().runWithScene(Scene::create());
  RectRecorder r;
  r.pixelsReadable = true;
  const std::string outside = tempDir() + "/outside";
  std::filesystem::create_directories(outside);
  std::filesystem::create_directories(dataDir() + "/sdcard");
  // First the link stands one level below "sdcard"; further down "sdcard" itself is the link.
  std::filesystem::create_directory_symlink(outside, dataDir() + "/sdcard/shots");
  std::vector<std::pair<bool, std::string>> results;
  auto done = [&](bool ok, const std::string& p) { results.push_back({ok, p}); };
  director().captureScreen("/sdcard/shots/RescueMe_CaptureScreen.jpg", done);
  director().render(r);
  director().tick(kFrame);
  // Removing a link leaves its target alone. The next line removes a real folder and would throw
  // if the capture had left anything in it.
  std::filesystem::remove(dataDir() + "/sdcard/shots");
  std::filesystem::remove(dataDir() + "/sdcard");
  std::filesystem::create_directory_symlink(outside, dataDir() + "/sdcard");
  director().captureScreen("/sdcard/RescueMe_CaptureScreen.jpg", done);
  director().render(r);
  director().tick(kFrame);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_FALSE(results[0].first);
  EXPECT_FALSE(results[1].first);
  EXPECT_TRUE(std::filesystem::is_empty(outside));
}

TEST_F(DirectorTest, CaptureThatCannotBeWrittenReportsFailure) {
  director().runWithScene(Scene::create());
  RectRecorder r;
  r.pixelsReadable = true;
  // A plain file takes the place of a folder in the path, so the target can neither be created nor
  // opened.
  ASSERT_TRUE(writePng(tempDir() + "/file", 1, 1, 0));
  // Both start at the opposite of what is expected, so the call-back has to set them for the test
  // to pass.
  bool reported = false, success = true;
  director().captureScreen(tempDir() + "/file/below-a-file.png", [&](bool ok, const std::string&) {
    reported = true;
    success = ok;
  });
  director().render(r);
  director().tick(kFrame);
  EXPECT_TRUE(reported);
  EXPECT_FALSE(success);
}

}  // namespace
