// A gamepad button does what its key does: the same game played once by the pad and once by the
// keys, from the same seed and clock, each in a fresh run of the program (so that no run sees
// what another left in the game's shared statics), leaves the same trace and the same last
// picture (a held d-pad direction repeats its arrow as a held arrow key would); and pulling the
// pad out while a game plays pauses it under its card with a notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/pad_driver.h"
#include "desktop/replay_player.h"
#include "engine/clock.h"
#include "engine/control_device.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/replay.h"
#include "florbin/app_delegate.h"
#include "florbin/scene_table.h"
#include "shared/temp_folder.h"
#include "support/shared_state.h"

namespace fs = std::filesystem;

namespace {

constexpr double kStep = 1.0 / 60;

std::vector<eng::ReplayEvent> script(const std::string& text) {
  std::vector<eng::ReplayEvent> events;
  std::string error;
  EXPECT_TRUE(eng::parseReplay(text, &events, &error)) << error;
  return events;
}

class PadPlaysAsKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = florbintest::makeTempFolder("florbin-pad");
    registerGameScenes();
  }
  void TearDown() override {
    resetSharedState();
    fs::remove_all(dir_);
  }
  // What a game played showed: its trace, the picture of its last frame (from the program), and
  // at the end whether the scene is paused and the notice shown (in this process).
  struct Played {
    std::string trace, picture;
    bool paused = false;
    std::string notice;
  };
  // The game started in `scene` and played in this process for `seconds` with `events` as its
  // input.
  Played play(const std::string& scene, const std::vector<eng::ReplayEvent>& events, double seconds) {
    resetSharedState();
    const std::string name = "run" + std::to_string(runs_++);
    eng::EngineConfig c;
    c.frameSize = {320, 480};
    time_t start = 0;
    eng::parseClockText("2026-12-22 10:00:00", &start);
    c.clockStart = start;
    c.seed = 7;
    c.resourceRoot = FLORBIN_TEST_RESOURCES;
    c.dataDir = dir_ + "/" + name;
    c.startScene = scene;
    c.tracePath = dir_ + "/" + name + ".trace";
    Played played;
    {
      eng::Engine engine(c);
      desktop::registerDesktopHost(engine.host());
      AppDelegate app;
      EXPECT_TRUE(engine.launch(app));
      desktop::ReplayPlayer player(engine, events);
      for (long frame = 0; double(frame) * kStep < seconds; ++frame) {
        player.feedDue(double(frame) * kStep);
        engine.stepFrame(kStep);
      }
      played.paused = engine.director().isScenePaused();
      played.notice = engine.notices().showing();
    }
    played.trace = fileText(c.tracePath);
    return played;
  }
  static std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The same game played by the program itself, headless, from a script: its trace and last
  // picture.
  Played run(const std::string& scene, const std::string& script, double seconds) {
    const std::string name = dir_ + "/program" + std::to_string(runs_++);
    std::ofstream(name + ".replay") << script << seconds - 0.5 << " shot " << name << ".png\n" << seconds << " quit\n";
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \"") + FLORBIN_PROGRAM +
                                "\" --headless --shots-only --size 320x480 --scene " + scene + " --replay \"" + name +
                                ".replay\" --trace \"" + name + ".trace\" --seed 7 --clock \"2026-12-22 10:00:00\" " +
                                "--data-dir \"" + name + "-data\" --resources \"" + FLORBIN_TEST_RESOURCES + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Played played;
    played.trace = fileText(name + ".trace");
    played.picture = fileText(name + ".png");
    EXPECT_FALSE(played.picture.empty()) << "the last frame was captured";
    return played;
  }
  std::string dir_;
  int runs_ = 0;
};

TEST_F(PadPlaysAsKeys, EachButtonLeavesTheTraceItsKeyLeaves) {
  const struct Case {
    const char* scene;
    const char* pad;   // the pad's script
    const char* keys;  // the keys it stands for
    // The same picture too (the key-help card the pad opens names the pad's buttons instead).
    bool sameLook = true;
  } cases[] = {
      {"spiderdrop", "1 pad dpleft\n", "1 key Left\n"},
      {"spiderdrop", "1 pad start\n2 pad start\n", "1 key P\n2 key P\n"},
      {"spiderdrop", "1 pad b\n", "1 key Escape\n"},
      {"spiderdrop", "1 pad back\n", "1 key F1\n", false},
      {"swipeme", "1 pad dpup\n1.5 pad dpright\n2 pad dpdown\n", "1 key Up\n1.5 key Right\n2 key Down\n"},
      {"touchme", "1 pad start\n", "1 key P\n"},
      {"rescueme", "1 pad b\n", "1 key Escape\n"},
      {"statistic", "1 pad b\n", "1 key Escape\n"},
      // The keyboard focus: the d-pad moves it, A and X press the button it is on.
      {"home", "3 pad dpright\n3.5 pad dpdown\n4 pad a\n", "3 key Right\n3.5 key Down\n4 key Return\n"},
      {"statistic", "1 pad dpleft\n1.5 pad x\n", "1 key Left\n1.5 key Space\n"},
      // Y held runs the room's shower as H held does: the top bar's shower button by the focus, then
      // the water on while it is held.
      {"home",
       "3 pad rightshoulder\n3.1 pad rightshoulder\n3.2 pad rightshoulder\n3.3 pad rightshoulder\n"
       "3.4 pad rightshoulder\n3.5 pad a\n3.8 pad y down\n4.5 pad y up\n",
       "3 key Tab\n3.1 key Tab\n3.2 key Tab\n3.3 key Tab\n3.4 key Tab\n3.5 key Return\n"
       "3.8 key H\n4.2 key H\n4.32 key H\n4.44 key H\n"},
      // The shoulders step the focus in reading order.
      {"home", "3 pad rightshoulder\n3.3 pad rightshoulder\n3.6 pad leftshoulder\n4 pad a\n",
       "3 key Tab\n3.3 key Tab\n3.6 key BackTab\n4 key Return\n"},
      // Held: the first press, then every 0.12 s from 0.4 s on, until it is let go.
      {"spiderdrop", "1 pad dpright down\n2 pad dpright up\n",
       "1 key Right\n1.4 key Right\n1.52 key Right\n1.64 key Right\n1.76 key Right\n1.88 key Right\n"},
      // The window losing the focus lets go of a held direction (its release would not come).
      {"spiderdrop", "1 pad dpright down\n1.45 unfocus\n1.6 pad start\n",
       "1 key Right\n1.4 key Right\n1.45 unfocus\n1.6 key P\n"},
      // A button that is down already does not go down again.
      {"spiderdrop", "1 pad dpleft down\n1.1 pad dpleft down\n1.2 pad dpleft up\n", "1 key Left\n"},
  };
  for (const Case& c : cases) {
    const Played quiet = run(c.scene, "", 5), byKeys = run(c.scene, c.keys, 5);
    ASSERT_TRUE(byKeys.trace != quiet.trace || byKeys.picture != quiet.picture)
        << c.scene << ": the keys do something there:\n"
        << c.keys;
    const Played byPad = run(c.scene, c.pad, 5);
    EXPECT_EQ(byPad.trace, byKeys.trace) << c.scene << ", by the pad:\n" << c.pad;
    EXPECT_TRUE(!c.sameLook || byPad.picture == byKeys.picture) << c.scene << ": the last frames differ, by the pad:\n"
                                                                << c.pad;
  }
}

// The buttons the game has no key for do nothing.
TEST_F(PadPlaysAsKeys, AButtonWhoseKeyTheSceneDoesNotUseDoesNothing) {
  const Played quiet = run("spiderdrop", "", 2);
  const Played unused = run("spiderdrop", "1 pad y\n1.1 pad y down\n1.5 pad y up\n", 2);  // (the room's shower)
  EXPECT_EQ(unused.trace, quiet.trace);
  EXPECT_TRUE(unused.picture == quiet.picture);
}

TEST_F(PadPlaysAsKeys, PullingThePadOutPausesAGameThatPlaysWithANotice) {
  for (const char* game : {"touchme", "spiderdrop", "swipeme", "rescueme"}) {
    const Played played = play(game, script("0.5 pad plug\n1 pad dpleft down\n1.5 pad unplug\n"), 2);
    EXPECT_TRUE(played.paused) << game;
    EXPECT_EQ(played.notice, desktop::padUnpluggedText()) << game;
    EXPECT_NE(played.trace.find("notice \"" + desktop::padUnpluggedText() + "\""), std::string::npos) << game << ":\n"
                                                                                                      << played.trace;
  }
  // Not in a game: only the notice.
  const Played home = play("home", script("1 pad unplug\n"), 2);
  EXPECT_FALSE(home.paused);
  EXPECT_EQ(home.notice, desktop::padUnpluggedText());
}

// The trace less its notices.
std::string withoutNotices(const std::string& trace) {
  std::istringstream in(trace);
  std::string line, kept;
  while (std::getline(in, line))
    if (line.find(" notice ") == std::string::npos) kept += line + "\n";
  return kept;
}

// The held direction is let go with the pad: after the unplug it repeats no more, also once the
// game goes on; the unplug is otherwise the window's loss of the focus.
TEST_F(PadPlaysAsKeys, AHeldDirectionStopsWithThePad) {
  // (The last picture is taken once the notice has gone.)
  const Played byPad = run("spiderdrop", "1 pad dpleft down\n1.45 pad unplug\n1.6 pad start\n", 4.5);
  const Played byKeys = run("spiderdrop", "1 key Left\n1.4 key Left\n1.45 unfocus\n1.6 key P\n", 4.5);
  EXPECT_EQ(withoutNotices(byPad.trace), withoutNotices(byKeys.trace));
  EXPECT_TRUE(byPad.picture == byKeys.picture) << "the face went as far as the two presses took it";
}

}  // namespace
