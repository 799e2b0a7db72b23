// The window loop: the mouse as the finger through the window's scaling, the keys, window
// events, and the recording stamped with the step at which the game handled each event.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "desktop/desktop_window.h"
#include "desktop/options.h"
#include "desktop/recorder.h"
#include "desktop/window_input.h"
#include "desktop/window_run.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/letterbox.h"
#include "engine/touch.h"
#include "shared/temp_folder.h"
#include "window_events.h"

namespace fs = std::filesystem;
namespace ev = window_events;

namespace {

std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A scene layer that notes the back key, the other keys and the loss of the focus.
class NotingLayer : public eng::Layer {
 public:
  void onBackKey() override { ++backKeys; }
  void onKey(const std::string& name) override { keys.push_back(name); }
  void onFocusLost() override { ++focusLosses; }
  int backKeys = 0, focusLosses = 0;
  std::vector<std::string> keys;
};

class NotingApp : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    eng::Scene* scene = eng::Scene::create();
    layer = eng::make<NotingLayer>();
    layer->init();
    scene->addChild(layer);
    auto listener = eng::TouchListener::create();
    listener->onTouchBegan = [this](eng::Touch* t) { return note(t), true; };
    listener->onTouchMoved = [this](eng::Touch* t) { note(t); };
    listener->onTouchEnded = [this](eng::Touch* t) { note(t); };
    layer->addTouchListener(listener);
    eng::director().runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { calls.push_back("background"); }
  void applicationWillEnterForeground() override { calls.push_back("foreground"); }
  void applicationDidChangeMute(bool muted) override { calls.push_back(muted ? "mute" : "unmute"); }
  void note(eng::Touch* t) { touches.push_back(t->getLocation()); }
  NotingLayer* layer = nullptr;
  std::vector<eng::Vec2> touches;
  std::vector<std::string> calls;
};

class WindowSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    dir_ = florbintest::makeTempFolder("florbin-window");
    eng::EngineConfig c;
    c.frameSize = {480, 800};
    c.render = eng::RenderMode::Offscreen;  // a hidden window of the frame's size
    c.dataDir = dir_ + "/data";
    engine_ = std::make_unique<eng::Engine>(c);
    ASSERT_TRUE(engine_->openView("Florbin"));
    ASSERT_NE(desktop::gameWindow(*engine_), nullptr);
    engine_->launch(app_);
    ev::flush();
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(dir_);
  }
  void steps(desktop::WindowSession& s, int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(s.step());
  }

  std::string dir_;
  NotingApp app_;
  std::unique_ptr<eng::Engine> engine_;
};

TEST_F(WindowSessionTest, MouseKeysAndWindowEventsReachTheGameAndTheRecording) {
  desktop::Options o;
  o.recordPath = dir_ + "/rec.txt";
  o.seed = 7;
  desktop::WindowSession session(*engine_, o);
  ASSERT_TRUE(session.start());
  ev::motion(5, 5, false);  // hovering is the pointer, not the finger
  ev::button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
  ev::down(100, 700);
  steps(session, 15);  // handled at step 0
  ev::motion(110, 690);
  steps(session, 1);  // step 15
  ev::up(120, 680);
  ev::key(SDLK_ESCAPE);
  ev::key(SDLK_m);
  steps(session, 1);  // step 16
  ev::key(SDLK_m);
  ev::push(ev::keyEvent(SDLK_m, KMOD_NONE, true));  // a held key acts once
  ev::key(SDLK_m, KMOD_LCTRL);                      // Ctrl+M is not M
  ev::key(SDLK_ESCAPE, KMOD_LALT);
  ev::key(SDLK_LEFT);
  ev::push(ev::keyEvent(SDLK_LEFT, KMOD_NONE, true));  // a held arrow goes on moving
  ev::key(SDLK_p);
  ev::push(ev::keyEvent(SDLK_p, KMOD_NONE, true));
  ev::key(SDLK_F1);
  ev::window(SDL_WINDOWEVENT_FOCUS_LOST);
  steps(session, 1);                     // step 17
  ev::window(SDL_WINDOWEVENT_RESTORED);  // not minimised: nothing to bring back
  ev::window(SDL_WINDOWEVENT_MINIMIZED);
  steps(session, 60);  // step 18
  ev::window(SDL_WINDOWEVENT_RESTORED);
  steps(session, 1);  // step 78
  ev::key(SDLK_q, KMOD_LCTRL);
  ev::down(1, 1);  // after the quit: not part of the session
  EXPECT_FALSE(session.step());
  EXPECT_FALSE(session.step()) << "an ended session stays ended";
  EXPECT_EQ(session.steps(), 79);
  EXPECT_TRUE(engine_->quitRequested());

  EXPECT_EQ(app_.touches, (std::vector<eng::Vec2>{{100, 100}, {110, 110}, {120, 120}}))
      << "window y runs down, the game's y up";
  EXPECT_EQ(app_.layer->backKeys, 1);
  EXPECT_EQ(app_.layer->keys, (std::vector<std::string>{"Left", "Left", "P", "F1"}));
  EXPECT_EQ(app_.layer->focusLosses, 2) << "the focus lost, then the window minimised: the player went away";
  EXPECT_EQ(app_.calls, (std::vector<std::string>{"mute", "unmute", "background", "foreground"}));
  EXPECT_FALSE(engine_->muted());

  const std::string script = readText(o.recordPath);
  EXPECT_EQ(script,
            "# recorded by florbin --record\n# size: 480x800\n# seed: 7\n"
            "0 hover 5 795\n0 down 100 100\n0.25 move 110 110\n0.266 up 120 120\n0.266 back\n0.266 mute\n0.283 unmute\n"
            "0.283 key Left\n0.283 key Left\n0.283 key P\n0.283 key F1\n0.283 unfocus\n"
            "0.3 background\n1.3 foreground\n1.316 quit\n");
  std::vector<eng::ReplayEvent> events;
  std::string error;
  ASSERT_TRUE(eng::parseReplay(script, &events, &error)) << error;
}

// Each recorded time brings a replay's event back to the very step the game handled it at: a
// replay hands an event over at the first step whose time is at or after the event's.
TEST(RecordedTime, PlaysBackAtTheStepItWasHandled) {
  const double step = 1.0 / 60;
  for (long n : {0L, 1L, 2L, 3L, 59L, 60L, 61L, 599L, 3600L, 216001L}) {
    const double t = desktop::recordedTime(n, step);
    EXPECT_EQ(t, std::floor(t * 1000 + 0.5) / 1000) << "whole milliseconds";
    EXPECT_LE(t, double(n) * step + 1e-6) << n;
    EXPECT_GT(t, double(n - 1) * step + 1e-6) << n;
  }
}

// With a script playing, the script is the finger and the keys: the mouse and Esc are not heard,
// closing the window still ends the run.
TEST_F(WindowSessionTest, AScriptInTheWindowIgnoresTheMouseAndKeys) {
  desktop::Options o;
  o.replayPath = "script";
  ASSERT_TRUE(eng::parseReplay("0.1 down 10 10\n0.2 up 10 10\n", &o.replay, nullptr));
  desktop::WindowSession session(*engine_, o);
  ASSERT_TRUE(session.start());
  ev::down(200, 200);
  ev::key(SDLK_ESCAPE);
  ev::key(SDLK_m);
  ev::key(SDLK_p);
  ev::window(SDL_WINDOWEVENT_FOCUS_LOST);
  steps(session, 30);
  EXPECT_EQ(app_.touches, (std::vector<eng::Vec2>{{10, 10}, {10, 10}}));
  EXPECT_EQ(app_.layer->backKeys, 0);
  EXPECT_TRUE(app_.layer->keys.empty());
  EXPECT_EQ(app_.layer->focusLosses, 0);
  EXPECT_FALSE(engine_->muted());
  ev::window(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(session.step());
}

TEST(WindowInput, KeysMeanWhatADesktopPlayerExpects) {
  using K = eng::ReplayEvent;
  desktop::WindowInputReader reader([](int x, int y) { return eng::Vec2(float(x), float(y)); });
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    bool repeat, muted;
    desktop::WindowInput::Kind kind;
    K::Kind event;
    const char* name;  // for K::Key: the name the game hears
  };
  const auto G = desktop::WindowInput::Game, N = desktop::WindowInput::None, F = desktop::WindowInput::ToggleFullscreen;
  const Case cases[] = {
      {SDLK_ESCAPE, KMOD_NONE, false, false, G, K::Back, ""},
      {SDLK_ESCAPE, KMOD_NONE, true, false, N, K::Down, ""},
      {SDLK_ESCAPE, KMOD_LCTRL, false, false, N, K::Down, ""},
      {SDLK_m, KMOD_NONE, false, false, G, K::Mute, ""},
      {SDLK_m, KMOD_NONE, false, true, G, K::Unmute, ""},
      {SDLK_m, KMOD_LSHIFT, false, false, G, K::Mute, ""},
      {SDLK_m, KMOD_RALT, false, false, N, K::Down, ""},
      {SDLK_q, KMOD_LCTRL, false, false, G, K::Quit, ""},
      {SDLK_q, KMOD_RCTRL, false, false, G, K::Quit, ""},
      {SDLK_q, KMOD_NONE, false, false, N, K::Down, ""},
      {SDLK_F11, KMOD_NONE, false, false, F, K::Down, ""},
      {SDLK_F11, KMOD_NONE, true, false, N, K::Down, ""},
      {SDLK_RETURN, KMOD_LALT, false, false, F, K::Down, ""},
      {SDLK_KP_ENTER, KMOD_RALT, false, false, F, K::Down, ""},
      // The keyboard focus's keys: Tab moves on while held, Shift+Tab back; Return (either
      // Enter) and Space press once.
      {SDLK_RETURN, KMOD_NONE, false, false, G, K::Key, "Return"},
      {SDLK_KP_ENTER, KMOD_NONE, false, false, G, K::Key, "Return"},
      {SDLK_RETURN, KMOD_NONE, true, false, N, K::Down, ""},
      {SDLK_SPACE, KMOD_NONE, false, false, G, K::Key, "Space"},
      {SDLK_SPACE, KMOD_NONE, true, false, N, K::Down, ""},
      {SDLK_TAB, KMOD_NONE, false, false, G, K::Key, "Tab"},
      {SDLK_TAB, KMOD_NONE, true, false, G, K::Key, "Tab"},
      {SDLK_TAB, KMOD_LSHIFT, false, false, G, K::Key, "BackTab"},
      {SDLK_TAB, KMOD_RSHIFT, true, false, G, K::Key, "BackTab"},
      {SDLK_TAB, KMOD_LALT, false, false, N, K::Down, ""},  // the desktop's own window switch
      // The game's keys, by SDL's names; the moving keys repeat while held, P and F1 act once.
      {SDLK_LEFT, KMOD_NONE, false, false, G, K::Key, "Left"},
      {SDLK_RIGHT, KMOD_NONE, true, false, G, K::Key, "Right"},
      {SDLK_UP, KMOD_LSHIFT, false, false, G, K::Key, "Up"},
      {SDLK_DOWN, KMOD_NONE, false, false, G, K::Key, "Down"},
      {SDLK_w, KMOD_NONE, false, false, G, K::Key, "W"},
      {SDLK_a, KMOD_NONE, true, false, G, K::Key, "A"},
      {SDLK_s, KMOD_CAPS, false, false, G, K::Key, "S"},
      {SDLK_d, KMOD_NONE, false, false, G, K::Key, "D"},
      {SDLK_p, KMOD_NONE, false, false, G, K::Key, "P"},
      {SDLK_p, KMOD_NONE, true, false, N, K::Down, ""},
      {SDLK_F1, KMOD_NONE, false, false, G, K::Key, "F1"},
      {SDLK_F1, KMOD_NONE, true, false, N, K::Down, ""},
      {SDLK_a, KMOD_LCTRL, false, false, N, K::Down, ""},
      {SDLK_LEFT, KMOD_LALT, false, false, N, K::Down, ""},
      {SDLK_p, KMOD_LGUI, false, false, N, K::Down, ""},
      {SDLK_x, KMOD_NONE, false, false, N, K::Down, ""},
  };
  for (const Case& c : cases) {
    desktop::WindowInput in = reader.read(window_events::keyEvent(c.key, c.mod, c.repeat), c.muted);
    EXPECT_EQ(in.kind, c.kind) << SDL_GetKeyName(c.key) << " mod " << c.mod << (c.repeat ? " repeat" : "");
    if (c.kind == G) {
      ASSERT_EQ(in.events.size(), 1u) << SDL_GetKeyName(c.key);
      EXPECT_EQ(in.events[0].kind, c.event) << SDL_GetKeyName(c.key);
      EXPECT_EQ(in.events[0].key, c.name) << SDL_GetKeyName(c.key);
      if (c.event == K::Key) {
        EXPECT_TRUE(eng::isReplayKey(c.name)) << c.name << " can be replayed";
      }
    }
  }
}

// Losing the focus tells the game the player went away. A press whose release goes to another
// window (the focus left with the button held) ends first where the finger last was; the lost
// release is ignored and the next press is a touch again.
TEST(WindowInput, LosingTheFocusWithTheButtonHeldLiftsTheFinger) {
  using K = eng::ReplayEvent;
  desktop::WindowInputReader reader([](int x, int y) { return eng::Vec2(float(x), float(y)); });
  auto read = [&](void (*push)()) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    push();
    SDL_Event e;
    if (SDL_PollEvent(&e) != 1) return desktop::WindowInput{};
    return reader.read(e, false);
  };
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  // What each event hands the game: nothing, or its events' kinds (and the point of the first).
  const struct Step {
    void (*push)();
    std::vector<K::Kind> events;
    eng::Vec2 at;
  } steps[] = {
      {[] { window_events::window(SDL_WINDOWEVENT_FOCUS_LOST); }, {K::Unfocus}, {}},
      {[] { window_events::down(10, 20); }, {K::Down}, {10, 20}},
      {[] { window_events::motion(14, 22); }, {K::Move}, {14, 22}},
      {[] { window_events::window(SDL_WINDOWEVENT_FOCUS_LOST); }, {K::Up, K::Unfocus}, {14, 22}},
      {[] { window_events::up(30, 20); }, {}, {}},
      {[] { window_events::window(SDL_WINDOWEVENT_FOCUS_GAINED); }, {}, {}},
      {[] { window_events::down(40, 20); }, {K::Down}, {40, 20}},
      {[] { window_events::up(41, 20); }, {K::Up}, {41, 20}},
  };
  int n = 0;
  for (const Step& s : steps) {
    desktop::WindowInput in = read(s.push);
    EXPECT_EQ(in.kind, s.events.empty() ? desktop::WindowInput::None : desktop::WindowInput::Game) << "step " << n;
    std::vector<K::Kind> kinds;
    for (const eng::ReplayEvent& e : in.events) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, s.events) << "step " << n;
    if (!in.events.empty()) {
      EXPECT_EQ(in.events[0].point, s.at) << "step " << n;
    }
    ++n;
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The frame keeps its aspect ratio in any window: centred, bars where it does not fill, and the
// mouse mapped through the same scaling (also on a HiDPI screen, whose window has more pixels
// than coordinates), so the finger lands where the player points.
TEST(Letterbox, TouchesLandWhereThePlayerPoints) {
  const eng::Size frame(480, 800);
  struct Case {
    const char* what;
    int windowW, windowH, pixelW, pixelH;
    float scale, left, top;
    int mouseX, mouseY;
    eng::Vec2 lands;
  };
  const Case cases[] = {
      {"the frame's own size", 480, 800, 480, 800, 1, 0, 0, 100, 700, {100, 100}},
      {"a small window", 240, 400, 240, 400, 0.5f, 0, 0, 50, 350, {100, 100}},
      {"a wide window: bars left and right", 960, 800, 960, 800, 1, 240, 0, 340, 700, {100, 100}},
      {"a tall window: bars above and below", 480, 1000, 480, 1000, 1, 0, 100, 100, 800, {100, 100}},
      {"fullscreen on 1920x1080", 1920, 1080, 1920, 1080, 1.35f, 636, 0, 771, 945, {100, 100}},
      {"a HiDPI screen at twice the pixels", 480, 800, 960, 1600, 2, 0, 0, 100, 700, {100, 100}},
      {"a wide HiDPI window", 960, 800, 1920, 1600, 2, 480, 0, 290, 700, {50, 100}},
      {"the frame's top right corner", 960, 800, 960, 800, 1, 240, 0, 720, 0, {480, 800}},
  };
  for (const Case& c : cases) {
    const eng::Letterbox box = eng::fitFrame(frame, c.pixelW, c.pixelH);
    EXPECT_FLOAT_EQ(box.scale, c.scale) << c.what;
    EXPECT_EQ(box.left, c.left) << c.what;
    EXPECT_EQ(box.top, c.top) << c.what;
    const eng::Vec2 p = desktop::mouseToFrame(frame, c.windowW, c.windowH, c.pixelW, c.pixelH, c.mouseX, c.mouseY);
    EXPECT_NEAR(p.x, c.lands.x, 1e-3) << c.what;
    EXPECT_NEAR(p.y, c.lands.y, 1e-3) << c.what;
    // Drawing goes through the same box: the point comes back to the pixel it was read from.
    const eng::Vec2 back = box.toOutput(p, frame);
    EXPECT_NEAR(back.x, float(c.mouseX) * float(c.pixelW) / float(c.windowW), 1e-3) << c.what;
  }
  const eng::Vec2 inBar = desktop::mouseToFrame(frame, 960, 800, 960, 800, 100, 400);
  EXPECT_LT(inBar.x, 0) << "a press on a bar is outside the frame";
}

// A window opens at the frame's size when the screen has room, else smaller at the same aspect.
TEST(Letterbox, TheWindowOpensNoTallerThanTheScreen) {
  struct Case {
    eng::Size frame, room, opens;
  };
  const Case cases[] = {
      {{480, 800}, {1920, 1040}, {480, 800}}, {{480, 800}, {1366, 705}, {423, 705}},
      {{800, 1280}, {1280, 720}, {450, 720}}, {{480, 800}, {300, 2000}, {300, 500}},
      {{480, 800}, {480, 800}, {480, 800}},   {{480, 800}, {0, 0}, {480, 800}},
  };
  for (const Case& c : cases) {
    const eng::Size s = eng::fitWindow(c.frame, c.room);
    EXPECT_EQ(s, c.opens) << c.frame.width << "x" << c.frame.height << " in " << c.room.width << "x" << c.room.height;
  }
}

}  // namespace
