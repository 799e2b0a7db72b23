// A session recorded in the window and played back headless with the same seed and clock gives
// the same trace, line for line and time for time: the window loop runs the game on the same
// fixed steps as a headless run, and the recording stamps each event with the step that handled
// it. One session of taps, drags and keys in every scene.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/options.h"
#include "desktop/window_run.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "florbin/app_delegate.h"
#include "florbin/scene_table.h"
#include "shared/temp_folder.h"
#include "support/shared_state.h"
#include "window_events.h"

namespace fs = std::filesystem;
namespace ev = window_events;

namespace {

constexpr int kW = 320, kH = 480;
const char* const kClock = "2026-12-22 10:00:00";
constexpr long kSeed = 7;

std::vector<std::string> lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The player's session, as window events queued before each step: a tap in the middle, a long
// diagonal drag, taps over the whole screen, mute and unmute with a tap between, the back key
// and P (a game pauses and goes on), a vertical and a horizontal drag, the moving keys (one held),
// the window losing the focus and P again, and closing the window.
std::map<int, std::function<void()>> session() {
  std::map<int, std::function<void()>> at;
  auto tap = [&at](int step, int x, int y) {
    at[step] = [x, y] { ev::down(x, y); };
    at[step + 3] = [x, y] { ev::up(x, y); };
  };
  auto drag = [&at](int step, int x0, int y0, int x1, int y1) {
    constexpr int kMoves = 10;
    at[step] = [x0, y0] { ev::down(x0, y0); };
    for (int i = 1; i <= kMoves; ++i) {
      const int x = x0 + (x1 - x0) * i / kMoves, y = y0 + (y1 - y0) * i / kMoves;
      at[step + 2 * i] = [x, y] { ev::motion(x, y); };
    }
    at[step + 2 * kMoves + 1] = [x1, y1] { ev::up(x1, y1); };
  };
  tap(10, kW / 2, kH / 2);
  drag(20, kW / 4, kH / 4, 3 * kW / 4, 3 * kH / 4);
  for (int i = 0; i < 12; ++i) tap(50 + 6 * i, kW * (2 * (i % 3) + 1) / 6, kH * (2 * (i / 3) + 1) / 8);
  at[125] = [] { ev::key(SDLK_m); };
  tap(130, kW / 2, kH / 3);
  at[140] = [] { ev::key(SDLK_m); };
  at[150] = [] { ev::key(SDLK_ESCAPE); };
  at[156] = [] { ev::key(SDLK_p); };
  drag(165, kW / 2, kH / 6, kW / 2, 5 * kH / 6);
  drag(190, kW / 8, kH / 2, 7 * kW / 8, kH / 2);
  at[215] = [] { ev::key(SDLK_LEFT); };
  at[216] = [] { ev::push(ev::keyEvent(SDLK_LEFT, KMOD_NONE, true)); };
  at[219] = [] { ev::key(SDLK_d); };
  at[222] = [] { ev::key(SDLK_RIGHT); };
  at[225] = [] { ev::key(SDLK_a); };
  at[228] = [] { ev::window(SDL_WINDOWEVENT_FOCUS_LOST); };
  at[234] = [] { ev::key(SDLK_p); };
  at[240] = [] { ev::window(SDL_WINDOWEVENT_CLOSE); };
  return at;
}

constexpr const char* kLiveDirVariable = "FLORBIN_LIVE_SESSION_DIR";

class RecordingRoundTrip : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    dir_ = ownDir_ = florbintest::makeTempFolder("florbin-roundtrip");
    registerGameScenes();
    resetSharedState();
  }
  void TearDown() override {
    fs::remove_all(ownDir_);  // the live child plays into its parent's folder, not this one
  }

  // The live session in the window loop, recorded, with its trace.
  void playLive(const std::string& scene) {
    eng::EngineConfig c;
    c.frameSize = eng::Size(kW, kH);
    c.render = eng::RenderMode::Offscreen;  // a hidden window: the window loop with the mouse as the finger
    c.drawOnlyCaptured = true;              // what is compared is the trace, which drawing does not change
    c.virtualClock = true;
    time_t start = 0;
    ASSERT_TRUE(eng::parseClockText(kClock, &start));
    c.clockStart = start;
    c.seed = kSeed;
    c.resourceRoot = FLORBIN_TEST_RESOURCES;
    c.dataDir = dir_ + "/live-data";
    c.startScene = scene;
    c.tracePath = dir_ + "/live.trace";
    eng::Engine engine(c);
    desktop::registerDesktopHost(engine.host());
    ASSERT_TRUE(engine.openView("Florbin"));
    AppDelegate app;
    ASSERT_TRUE(engine.launch(app));
    ev::flush();

    desktop::Options o;
    o.size = c.frameSize;
    o.scene = scene;
    o.seed = kSeed;
    o.clock = start;
    o.recordPath = dir_ + "/session.replay";
    desktop::WindowSession window(engine, o);
    ASSERT_TRUE(window.start());
    const auto events = session();
    for (int step = 0; step < 1000; ++step) {
      auto due = events.find(step);
      if (due != events.end()) due->second();
      if (!window.step()) break;
    }
    EXPECT_TRUE(engine.quitRequested()) << "the session ends by closing the window";
  }

  int playBackHeadless(const std::string& scene) {
    const std::string command = std::string("\"") + FLORBIN_PROGRAM + "\" --headless --shots-only --size " +
                                std::to_string(kW) + "x" + std::to_string(kH) + " --scene " + scene + " --replay \"" +
                                dir_ + "/session.replay\" --trace \"" + dir_ + "/replay.trace\" --seed " +
                                std::to_string(kSeed) + " --clock \"" + kClock + "\" --data-dir \"" + dir_ +
                                "/replay-data\" --resources \"" + FLORBIN_TEST_RESOURCES + "\"";
    return std::system(command.c_str());
  }

  std::string dir_, ownDir_;
};

// Both sessions run in fresh processes, so that neither sees what earlier tests left in the
// game's shared statics: the live one in this test program started again for this test only.

int playLiveInFreshProcess(const std::string& dir) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string command = std::string(kLiveDirVariable) + "=\"" + dir + "\" \"/proc/" + std::to_string(getpid()) +
                              "/exe\" --gtest_filter=\"" + test->test_suite_name() + "." + test->name() + "\" > \"" +
                              dir + "/live.log\" 2>&1";
  return std::system(command.c_str());
}

TEST_P(RecordingRoundTrip, ReplayedHeadlessGivesTheLiveTrace) {
  const std::string scene = GetParam();
  if (const char* liveDir = std::getenv(kLiveDirVariable)) {
    dir_ = liveDir;
    playLive(scene);
    return;
  }
  ASSERT_EQ(playLiveInFreshProcess(dir_), 0) << lines(dir_ + "/live.log").size() << " lines of log in " << dir_;
  const std::vector<std::string> script = lines(dir_ + "/session.replay");
  int downs = 0;
  for (const std::string& line : script) downs += line.find(" down ") != std::string::npos;
  EXPECT_EQ(downs, 17) << "every press of the session is in the recording";
  int keys = 0, unfocus = 0;
  for (const std::string& line : script) {
    keys += line.find(" key ") != std::string::npos;
    unfocus += line.find(" unfocus") != std::string::npos;
  }
  EXPECT_EQ(keys, 7) << "every key the game was handed (the held one twice)";
  EXPECT_EQ(unfocus, 1);
  EXPECT_EQ(script.back().substr(script.back().find(' ')), " quit");

  ASSERT_EQ(playBackHeadless(scene), 0);
  const std::vector<std::string> live = lines(dir_ + "/live.trace"), replayed = lines(dir_ + "/replay.trace");
  ASSERT_FALSE(live.empty());
  EXPECT_NE(
      std::find_if(live.begin(), live.end(), [](const std::string& l) { return l.rfind("0.000 scene ", 0) == 0; }),
      live.end());
  EXPECT_EQ(replayed, live);
}

// Every scene of the game's scene table, a mini-game added to the games table included.
std::vector<std::string> everyGameScene() {
  std::vector<std::string> names;
  for (const NamedScene& scene : namedScenes()) names.push_back(scene.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RecordingRoundTrip, ::testing::ValuesIn(everyGameScene()),
                         [](const auto& info) { return info.param; });

}  // namespace
