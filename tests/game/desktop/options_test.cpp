// The desktop program's command line, its replay player and whole headless runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "desktop/desktop_host.h"
#include "desktop/options.h"
#include "desktop/program.h"
#include "desktop/program_names.h"
#include "desktop/replay_player.h"
#include "desktop/watchdog.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/scene_registry.h"
#include "engine/settings.h"
#include "engine/touch.h"
#include "shared/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Gives the whole file as text, or an empty string when the path cannot be opened. The signal test
// relies on this: it polls a trace that its child may not have made yet, and an empty answer only
// means "not there yet".
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// How long a test waits for a child run before it takes it for hung: a guard only, far past any
// run's time on the slowest machine; the tests' results never depend on it.
constexpr double kHangGuardSeconds = 120;

// Waits until `done()` holds, checking every few milliseconds; false once the guard has passed.
bool waitUntil(const std::function<bool()>& done) {
  // The steady clock does not jump when the system time is set, so the guard measures real
  // waiting. The condition is tested before the deadline, so one that already holds returns true
  // without a sleep.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kHangGuardSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Waits for `child` to end and sets its status; false (the child killed) when the guard passed first.
bool childEnded(pid_t child, int* status) {
  // With WNOHANG, waitpid gives 0 while the child runs and the child's id once it has ended. That
  // same call fills in the status and reaps the child, so it must not be waited for again after
  // true is returned.
  if (waitUntil([&] { return waitpid(child, status, WNOHANG) == child; })) return true;
  // SIGKILL cannot be caught, so the blocking wait after it comes back even for a hung child. It
  // also reaps the child, so that no process still uses the temporary folder when TearDown removes
  // it.
  kill(child, SIGKILL);
  waitpid(child, status, 0);
  return false;
}

// A temporary folder holding a good and a bad replay script.
class DesktopTest : public ::testing::Test {
 protected:
  // The zone is fixed because the --clock test expects an exact count of seconds, which a local
  // zone would shift. The folder comes before the script paths and files, as those are built on
  // its name.
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    dir_ = florbintest::makeTempFolder("florbin-desktop");
    good_ = dir_ + "/good.txt";
    bad_ = dir_ + "/bad.txt";
    std::ofstream(good_) << "# tap\n0.5 down 240 400\n0.55 up 240 400\n";
    std::ofstream(bad_) << "0 down 1 2\n0.5 hop 3 4\n";
    // Parsing needs just the scenes' names, so the makers return null and are not meant to be run.
    // This registry reaches parse() alone; run() starts the program without it.
    scenes_.add("home", [] { return static_cast<eng::Scene*>(nullptr); });
    scenes_.add("demo", [] { return static_cast<eng::Scene*>(nullptr); });
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Parses a command line without starting the program. The program name goes in front because
  // argv[0] is not an option. The pointers in argv lead into the strings of args, so args must not
  // change once they are collected.
  desktop::ParseOutcome parse(std::vector<std::string> args, desktop::Options* o) {
    args.insert(args.begin(), "florbin");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return desktop::parseOptions(int(argv.size()), argv.data(), scenes_, o);
  }
  // Runs the program inside the test process and gives back its exit status. Tests that need to
  // signal it, or that expect the watchdog to end it, call this in a forked child instead, since
  // the test process would end too.
  static int run(std::vector<std::string> args) {
    args.insert(args.begin(), "florbin");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    const int status = desktop::runDesktop(int(argv.size()), argv.data());
    eng::setLogPrefix("");  // the program names itself in the log; the tests after it write bare lines
    return status;
  }

  std::string dir_, good_, bad_;
  eng::SceneRegistry scenes_;
};

// Clock and seed are optionals, so "not given" stays apart from a given 0. An empty scene, data
// folder or replay likewise means that the option was absent.
TEST_F(DesktopTest, DefaultsWithoutOptions) {
  desktop::Options o;
  ASSERT_EQ(parse({}, &o).status, desktop::ParseOutcome::Run);
  EXPECT_EQ(o.size, eng::Size(480, 800));
  EXPECT_FALSE(o.headless);
  EXPECT_TRUE(o.scene.empty());
  EXPECT_FALSE(o.clock.has_value());
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_EQ(o.logLevel, eng::LogLevel::Warn);
  EXPECT_EQ(o.seconds, 3);
  EXPECT_TRUE(o.dataDir.empty());
  EXPECT_TRUE(o.replay.empty());
}

TEST_F(DesktopTest, GoodOptionsAreRead) {
  desktop::Options o;
  // Both ways of giving a value are mixed here: as the next argument, and after an equals sign as
  // with --trace. The seed -17 starts with a dash and is still read as a value, whereas the
  // refusal test shows that --headless after --trace is not.
  auto r = parse({"--size",      "800x1280",     "--scene",     "demo",
                  "--headless",  "--replay",     good_,         "--trace=" + dir_ + "/t.txt",
                  "--data-dir",  dir_ + "/data", "--clock",     "2026-12-22 10:00:00",
                  "--seed",      "-17",          "--log-level", "debug",
                  "--resources", dir_,           "--seconds",   "0.5",
                  "--lang",      "pt_BR"},
                 &o);
  ASSERT_EQ(r.status, desktop::ParseOutcome::Run) << r.message;
  EXPECT_EQ(o.size, eng::Size(800, 1280));
  EXPECT_EQ(o.scene, "demo");
  EXPECT_TRUE(o.headless);
  // The good script has three lines, but the one starting with # is a comment, so two events
  // remain.
  ASSERT_EQ(o.replay.size(), 2u);
  EXPECT_EQ(o.replay[0].point, eng::Vec2(240, 400));
  EXPECT_EQ(o.tracePath, dir_ + "/t.txt");
  EXPECT_EQ(o.dataDir, dir_ + "/data");
  // 2026-12-22 is day 20809 after 1970-01-01; 20809 * 86400 + 10 * 3600 = 1797933600. This holds
  // for UTC, which SetUp sets.
  EXPECT_EQ(*o.clock, 1797933600);
  EXPECT_EQ(*o.seed, -17);
  EXPECT_EQ(o.logLevel, eng::LogLevel::Debug);
  EXPECT_EQ(o.resources, dir_);
  EXPECT_EQ(o.seconds, 0.5);
  EXPECT_EQ(o.lang, "pt_BR");

  desktop::Options small;
  // 100 and 4096 are the outermost sizes accepted; the refusal test tries 99 and 4097. A recording
  // is allowed here because the run is neither headless nor a replay.
  ASSERT_EQ(parse({"--size=100x4096", "--record", dir_ + "/rec.txt"}, &small).status, desktop::ParseOutcome::Run);
  EXPECT_EQ(small.size, eng::Size(100, 4096));
  EXPECT_EQ(small.recordPath, dir_ + "/rec.txt");
}

TEST_F(DesktopTest, HelpDocumentsEveryOption) {
  desktop::Options o;
  // A valid option before --help does not keep the help from being chosen, and asking for help
  // counts as success, with exit code 0.
  auto r = parse({"--size", "480x800", "--help"}, &o);
  EXPECT_EQ(r.status, desktop::ParseOutcome::Help);
  EXPECT_EQ(r.exitCode(), 0);
  const std::string help = desktop::helpText();
  for (const char* option : {"--size", "--scene", "--headless", "--replay", "--record", "--trace", "--data-dir",
                             "--clock", "--seed", "--log-level", "--resources", "--seconds", "--watchdog", "--help"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

// The option table is the one place the options are written: --help is made from it, and the
// README's table and the manual page must say the same, row for row.
std::string readmeRow(const desktop::OptionHelp& row) { return "| `" + row.option + "` | " + row.meaning + " |"; }

// "--size WxH" as the manual page writes it: the names bold, the value italic, dashes escaped.
std::string manRow(const desktop::OptionHelp& row) {
  // In roff a bare dash may be printed as a hyphen, so each one is written as \- to stay a minus
  // that can be copied into a command. Backticks are Markdown's marks for code and are dropped.
  auto roff = [](const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '-') out += "\\-";
      else if (c != '`') out += c;
    }
    return out;
  };
  // At first the whole option text counts as names, which is right for an option without a value.
  // The step below splits a value off only when the text after the last space does not start with
  // a dash.
  std::string names = row.option, value;
  const size_t space = row.option.rfind(' ');
  if (space != std::string::npos && row.option[space + 1] != '-') {
    // The cut is the first space after the long name, not the last space, so a value with spaces
    // in it stays whole. For "--size WxH" that space is at 6, giving the names "--size" and the
    // value "WxH".
    names = row.option.substr(0, row.option.find(' ', row.option.find("--")));
    value = row.option.substr(names.size() + 1);
  }
  std::string shown;
  // Each name is set in bold by itself, so the comma between two names stays plain: "-h, --help"
  // becomes \fB\-h\fR, \fB\-\-help\fR. For the last name no comma is found; substr then runs to
  // the end and the loop stops.
  for (size_t at = 0; at < names.size();) {
    const size_t comma = names.find(", ", at);
    shown += (shown.empty() ? "" : ", ") + std::string("\\fB") + roff(names.substr(at, comma - at)) + "\\fR";
    at = comma == std::string::npos ? names.size() : comma + 2;
  }
  if (!value.empty()) shown += " \\fI" + roff(value) + "\\fR";
  // The .TP request takes the next line as the tag and the text after it as the indented
  // description, so the line breaks here matter.
  return ".TP\n" + shown + "\n" + roff(row.meaning) + "\n";
}

TEST_F(DesktopTest, TheHelpTheReadmeAndTheManualPageShowTheOptionTable) {
  const std::string help = desktop::helpText();
  const std::string readme = readFile(std::string(FLORBIN_SOURCE_DIR) + "/README.md");
  const std::string man = readFile(std::string(FLORBIN_SOURCE_DIR) + "/dist/linux/florbin.6");
  std::string readmeRows, manRows;
  for (const desktop::OptionHelp& row : desktop::optionHelp()) {
    // An option must begin its own line, indented by two spaces. It may be followed by a space, or
    // by a line break where the meaning starts on the next line.
    const bool listed = help.find("\n  " + row.option + " ") != std::string::npos ||
                        help.find("\n  " + row.option + "\n") != std::string::npos;
    EXPECT_TRUE(listed) << row.option;
    readmeRows += readmeRow(row) + "\n";
    manRows += manRow(row);
  }
  // The rows are searched for as one block, so the README must have them in the table's order with
  // nothing in between. On a failure the expected block is printed in full; the manual page is
  // checked in the same way.
  EXPECT_NE(readme.find(readmeRows), std::string::npos) << "the README's option rows should be:\n" << readmeRows;
  EXPECT_NE(man.find(manRows), std::string::npos) << "the manual page's OPTIONS should be:\n" << manRows;
}

TEST_F(DesktopTest, VersionAndTheShortHelp) {
  desktop::Options o;
  EXPECT_EQ(parse({"-h"}, &o).status, desktop::ParseOutcome::Help);
  EXPECT_EQ(parse({"--version"}, &o).status, desktop::ParseOutcome::Version);
  EXPECT_EQ(desktop::versionText(), std::string("florbin ") + FLORBIN_VERSION_TEXT + "\n");
  // The version is compared with standard output as a whole, so any extra line there would fail
  // the test.
  testing::internal::CaptureStdout();
  EXPECT_EQ(run({"--version"}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), desktop::versionText());
}

// Without resources the game cannot run: it says where it looked, before anything is stored.
TEST_F(DesktopTest, NoResourcesIsAFatalErrorNamingTheFolder) {
  // The folder exists but is empty. A missing one would be refused earlier, as a bad option with
  // status 2, and would not reach the search for resources that ends with status 1.
  const std::string empty = dir_ + "/no-resources", data = dir_ + "/fresh-data";
  fs::create_directories(empty);
  testing::internal::CaptureStderr();
  const int status = run({"--headless", "--resources", empty, "--data-dir", data});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1) << err;
  EXPECT_NE(err.find("florbin: the game's resources were not found: \"" + empty + "\" has no 480x800 folder"),
            std::string::npos)
      << err;
  // The data folder is made only after the resources are found, so a failed start leaves nothing
  // behind.
  EXPECT_FALSE(fs::exists(data));
}

TEST_F(DesktopTest, BadOptionsAreRefusedNamingThem) {
  ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0600), 0);  // a script that would never end
  struct Case {
    std::vector<std::string> args;
    std::string message;  // a part of the message
  };
  // Each case is a command line and a part of the message it must give; where only the option's
  // name stands, the wording is left open. Spellings such as "/./good.txt" and "/data/.." show
  // that output paths are compared by the place they lead to, not letter by letter. A file that
  // never ends, like /dev/zero or the FIFO, has to be refused by its kind, because reading it
  // would not return.
  const std::vector<Case> cases = {
      {{"--size", "99x800"}, "--size: \"99x800\""},
      {{"--size", "480x4097"}, "--size"},
      {{"--size", "480"}, "--size"},
      {{"--size", "x800"}, "--size"},
      {{"--size", "480x800x2"}, "--size"},
      {{"--size", "+480x800"}, "--size"},
      {{"--size", " 480x800"}, "--size"},
      {{"--size"}, "--size needs a value"},
      {{"--scene", "nowhere"}, "there is no scene \"nowhere\"; the scenes are: demo, home"},
      {{"--seed", "1.5"}, "--seed: \"1.5\""},
      {{"--seed", "99999999999999999999999"}, "--seed"},
      {{"--seed", ""}, "--seed"},
      {{"--clock", "2026-13-01 00:00:00"}, "--clock"},
      {{"--clock", "yesterday"}, "--clock"},
      {{"--log-level", "loud"}, "--log-level: \"loud\""},
      {{"--lang", "it"}, "--lang: there are no texts in \"it\"; the languages are: en, de, fr, es, pt_BR, ja"},
      {{"--seconds", "0"}, "--seconds"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--seconds", "nan"}, "--seconds"},
      {{"--seconds", "1e9"}, "--seconds"},
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"stray"}, "unexpected argument \"stray\""},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--trace", "--headless"}, "--trace needs a value"},
      {{"--replay", "/nonexistent/script.txt"}, "--replay: cannot read \"/nonexistent/script.txt\""},
      {{"--replay", "/tmp"}, "it is a folder"},
      {{"--record", "r.txt", "--headless"}, "--record"},
      {{"--record", "r.txt", "--replay", "x"}, "--record and --replay"},
      {{"--trace", "/nonexistent/folder/t.txt"}, "--trace: the folder \"/nonexistent/folder\" does not exist"},
      {{"--trace", "/tmp"}, "--trace: \"/tmp\" is a folder"},
      {{"--record", "/nonexistent/r.txt"}, "--record: the folder \"/nonexistent\" does not exist"},
      {{"--resources", "/nonexistent/resources"}, "--resources: \"/nonexistent/resources\" is not a folder"},
      {{"--watchdog", "0"}, "--watchdog: \"0\""},
      {{"--shots-only"}, "--shots-only leaves out frames of a headless run; it needs --headless"},
      {{"--replay", "/dev/zero"}, "--replay: cannot read \"/dev/zero\": it is a character device, not a regular file"},
      {{"--replay", dir_ + "/fifo"}, "--replay: cannot read \"" + dir_ + "/fifo\": it is a FIFO, not a regular file"},
      // An output never overwrites the script being played or the settings store.
      {{"--replay", good_, "--trace", good_}, "--trace: \"" + good_ + "\" is the replay script being played"},
      {{"--replay", good_, "--trace", dir_ + "/./good.txt"}, "is the replay script being played"},
      {{"--data-dir", dir_, "--trace", dir_ + "/settings.sqlite"},
       "--trace: \"" + dir_ + "/settings.sqlite\" is the settings store"},
      {{"--data-dir", dir_ + "/", "--record", dir_ + "/settings.sqlite-journal"},
       "--record: \"" + dir_ + "/settings.sqlite-journal\" is the settings store's journal"},
      {{"--data-dir", dir_ + "/data/..", "--trace", dir_ + "/settings.sqlite"}, "is the settings store"},
      {{"--trace", dir_ + "/t.txt", "--record", dir_ + "/t.txt"}, "--trace and --record name the same file"},
  };
  for (const Case& c : cases) {
    // Fresh options for each case keep values read by one command line from reaching the next.
    desktop::Options o;
    auto r = parse(c.args, &o);
    EXPECT_EQ(r.status, desktop::ParseOutcome::Error) << c.args[0];
    EXPECT_EQ(r.exitCode(), 2) << c.args[0];
    EXPECT_NE(r.message.find(c.message), std::string::npos) << "message: " << r.message;
  }
  // The good script serves here as an existing regular file, which cannot be a data folder.
  desktop::Options notFolder;
  auto data = parse({"--data-dir", good_}, &notFolder);
  EXPECT_EQ(data.status, desktop::ParseOutcome::Error);
  EXPECT_NE(data.message.find("--data-dir"), std::string::npos) << data.message;

  desktop::Options o;
  auto r = parse({"--replay", bad_}, &o);
  EXPECT_EQ(r.status, desktop::ParseOutcome::Error);
  // The message carries the script's own line number and the unknown word, so the reader can find
  // the mistake.
  EXPECT_NE(r.message.find("line 2: unknown event \"hop\""), std::string::npos) << r.message;
}

// A bad option or script stops the program before the data folder or the trace is made.
TEST_F(DesktopTest, RefusedRunsTouchNoData) {
  const std::string data = dir_ + "/fresh-data", trace = dir_ + "/trace.txt";
  testing::internal::CaptureStderr();
  // The three runs are refused for different reasons: a size out of range, a script that does not
  // parse and an unknown scene. One capture covers them all, so the messages are looked for after
  // the last run.
  EXPECT_EQ(run({"--headless", "--data-dir", data, "--trace", trace, "--size", "5x5"}), 2);
  EXPECT_EQ(run({"--headless", "--data-dir", data, "--trace", trace, "--replay", bad_}), 2);
  EXPECT_EQ(run({"--headless", "--data-dir", data, "--scene", "no-such-scene"}), 2);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("florbin: --size: \"5x5\""), std::string::npos) << err;
  EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(data));
  EXPECT_FALSE(fs::exists(trace));
}

// A refusal quoting a name with a newline in it stays the program's two lines.
TEST_F(DesktopTest, ARefusalQuotingAControlCharacterStaysTwoLines) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"--headless", "--scene", "x\nflorbin: error: fake"}), 2);
  const std::string err = testing::internal::GetCapturedStderr();
  // The name holds a real line break. Printed raw it would add a third line that looks like a
  // message of the program; printed as a backslash and an n it leaves the count at 2.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_NE(err.find("there is no scene \"x\\nflorbin: error: fake\""), std::string::npos) << err;
}

TEST_F(DesktopTest, WindowWithoutDisplaySaysHowToRunHeadless) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // The values are copied before the variables are removed, because a pointer from getenv may not
  // outlast a change to the environment. Afterwards the pointers serve only to tell whether a
  // variable had been set.
  std::string savedDisplay = display ? display : "", savedWayland = wayland ? wayland : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const std::string data = dir_ + "/fresh-data";
  testing::internal::CaptureStderr();
  int status = run({"--data-dir", data});
  std::string err = testing::internal::GetCapturedStderr();
  // The environment is put back before the results are checked, and a variable that was not set
  // before stays unset.
  if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("florbin: no display found (DISPLAY is not set). Run headless instead: florbin --headless "
                     "[--replay FILE]"),
            std::string::npos)
      << err;
  // The missing display is noticed before the data folder is made.
  EXPECT_FALSE(fs::exists(data));
}

// A display that is named but cannot be reached is no display either.
TEST_F(DesktopTest, UnreachableDisplaySaysHowToRunHeadless) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "DBUS_SESSION_BUS_ADDRESS",
                         "DBUS_SYSTEM_BUS_ADDRESS"};
  // An empty optional marks a variable that was not set, so it can be unset again later instead of
  // being left as an empty string. The entries follow the order of names, and the restoring loop
  // pairs them by index.
  std::vector<std::optional<std::string>> saved;
  for (const char* n : names)
    saved.push_back(std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);
  setenv("DISPLAY", ":4321", 1);
  unsetenv("WAYLAND_DISPLAY");
  // Naming the x11 driver keeps SDL from choosing another one, such as Wayland or offscreen, that
  // might open without the display named above.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // The machine's message buses are no business of this test (SDL would ask them about input methods).
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/florbin-test-bus", 1);
  setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/florbin-test-bus", 1);
  const std::string data = dir_ + "/fresh-data";
  testing::internal::CaptureStderr();
  int status = run({"--data-dir", data});
  std::string err = testing::internal::GetCapturedStderr();
  for (size_t i = 0; i < std::size(names); ++i) {
    if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
    else unsetenv(names[i]);
  }
  EXPECT_EQ(status, 1);
  // The reason in the brackets is not checked; only the start of the line and the advice to run
  // headless are fixed.
  EXPECT_NE(err.find("florbin: no display found ("), std::string::npos) << err;
  EXPECT_NE(err.find("Run headless instead: florbin --headless [--replay FILE]"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(data));
}

TEST(DesktopHost, RegistersTheFourMethods) {
  eng::HostRegistry host;
  desktop::registerDesktopHost(host);
  // A method is found by its name together with its JNI signature: (Ljava/lang/String;II)V takes a
  // string and two ints and returns nothing, and ()Z returns a boolean.
  EXPECT_TRUE(host.has("showAd", "()V"));
  EXPECT_TRUE(host.has("showLocalNotification", "(Ljava/lang/String;II)V"));
  EXPECT_TRUE(host.has("openShare", "(Ljava/lang/String;)V"));
  auto network = host.call("isNetworkAvailable", "()Z");
  ASSERT_TRUE(network.has_value());
  // The answer is compared with the machine's actual state, so the test holds with or without a
  // network.
  EXPECT_EQ(std::get<bool>(*network), desktop::networkInterfaceUp());

  // The advertisement line is logged at info level, which the Warn level set again below would
  // hide. Level and prefix are shared by the whole process, so both are put back before the
  // checks.
  eng::setLogLevel(eng::LogLevel::Info);
  eng::setLogPrefix(desktop::kProgramName);  // as the program names itself at start
  testing::internal::CaptureStderr();
  host.call("showAd", "()V");
  host.call("showLocalNotification", "(Ljava/lang/String;II)V", {std::string("I miss you so much! :("), 2, 1});
  // This path is expected not to be usable here, so the call has to answer with a warning that the
  // picture could not be saved.
  host.call("openShare", "(Ljava/lang/String;)V", {std::string("/sdcard/RescueMe_CaptureScreen.jpg")});
  std::string err = testing::internal::GetCapturedStderr();
  eng::setLogLevel(eng::LogLevel::Warn);
  eng::setLogPrefix("");
  EXPECT_NE(err.find("florbin: info: advertisement requested\n"), std::string::npos) << err;
  EXPECT_NE(err.find("I miss you so much! :("), std::string::npos) << err;
  EXPECT_NE(err.find("2, 1"), std::string::npos) << err;
  EXPECT_NE(err.find("florbin: warn: Could not save the picture: "), std::string::npos) << err;
}

// The player hands each event to the runtime once its time has come, in order.
TEST_F(DesktopTest, ReplayPlayerFeedsEventsAtTheirTimes) {
  eng::EngineConfig c;
  c.render = eng::RenderMode::None;
  c.clockStart = 1797933600;
  c.dataDir = dir_ + "/data";
  eng::Engine engine(c);
  engine.openView("Florbin");
  eng::Scene* scene = eng::Scene::create();
  eng::Layer* layer = eng::Layer::create();
  scene->addChild(layer);
  std::vector<std::string> touches;
  auto listener = eng::TouchListener::create();
  // The three listener functions write through this one helper into a single list, so the checks
  // see the order of the touches as well as their places.
  auto note = [&](const char* what, eng::Touch* t) {
    touches.push_back(std::string(what) + " " + std::to_string(int(t->getLocation().x)) + "," +
                      std::to_string(int(t->getLocation().y)));
  };
  listener->onTouchBegan = [&](eng::Touch* t) {
    note("began", t);
    return true;
  };
  listener->onTouchMoved = [&](eng::Touch* t) { note("moved", t); };
  listener->onTouchEnded = [&](eng::Touch* t) { note("ended", t); };
  layer->addTouchListener(listener);
  engine.director().runWithScene(scene);

  std::vector<eng::ReplayEvent> events;
  std::string error;
  ASSERT_TRUE(
      eng::parseReplay("0 down 10 20\n0.25 move 30 40\n0.5 up 30 41\n1 background\n2 foreground\n3 quit\n"
                       "4 down 1 1\n",
                       &events, &error))
      << error;
  desktop::ReplayPlayer player(engine, events);
  // The quit at 3 sets the end, although the script has a later event at 4.
  EXPECT_EQ(player.endTime(), 3);
  // An event is due when its time equals the given moment, so the one at 0 is fed by the first
  // call.
  player.feedDue(0);
  EXPECT_EQ(touches, std::vector<std::string>{"began 10,20"});
  // The next event is at 0.25, so nothing is added at 0.2.
  player.feedDue(0.2);
  EXPECT_EQ(touches.size(), 1u);
  // One call can feed several events: the move at 0.25 and the release at 0.5 are both due now and
  // arrive in the script's order.
  player.feedDue(0.5);
  EXPECT_EQ(touches, (std::vector<std::string>{"began 10,20", "moved 30,40", "ended 30,41"}));
  player.feedDue(1.0 / 60 * 60);  // frame 60 of 1/60 s is the moment 1
  EXPECT_TRUE(engine.inBackground());
  player.feedDue(2);
  EXPECT_FALSE(engine.inBackground());
  EXPECT_FALSE(player.quitReached());
  // Moment 10 lies past the quit at 3 and the touch at 4. The player stops at the quit, so the
  // touch is not fed and the count stays at 3.
  player.feedDue(10);
  EXPECT_TRUE(player.quitReached());
  EXPECT_EQ(touches.size(), 3u);  // nothing after the quit
}

TEST_F(DesktopTest, ScriptWithoutQuitEndsOneSecondAfterItsLastEvent) {
  eng::EngineConfig c;
  c.dataDir = dir_ + "/data";
  eng::Engine engine(c);
  std::vector<eng::ReplayEvent> events;
  std::string error;
  ASSERT_TRUE(eng::parseReplay("0.5 down 1 1\n2.25 up 1 1\n", &events, &error));
  // The last event is at 2.25, so the end is 2.25 + 1 = 3.25. With no events the count starts from
  // 0 and the end is 1. These numbers are exact in binary, so they can be compared with plain
  // equality.
  EXPECT_EQ(desktop::ReplayPlayer(engine, events).endTime(), 3.25);
  EXPECT_EQ(desktop::ReplayPlayer(engine, {}).endTime(), 1);
}

// A whole headless run of the game: the trace names the first scene at time 0, the shot is
// written, and the run ends cleanly.
TEST_F(DesktopTest, HeadlessReplayRunTracesAndShoots) {
  // The shots folder does not exist yet; the run has to make it for the picture.
  const std::string script = dir_ + "/run.txt", trace = dir_ + "/trace.txt", shot = dir_ + "/shots/room.png";
  std::ofstream(script) << "0.5 shot " << shot << "\n1 quit\n";
  int status = run({"--headless", "--size", "320x480", "--replay", script, "--trace", trace, "--data-dir",
                    dir_ + "/data", "--clock", "2026-12-22 10:00:00", "--seed", "7", "--resources",
                    FLORBIN_TEST_RESOURCES});
  EXPECT_EQ(status, 0);
  std::string lines = readFile(trace);
  EXPECT_NE(lines.find("0.000 scene Home\n"), std::string::npos) << lines;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    size_t space = line.find(' ');
    ASSERT_NE(space, std::string::npos) << line;
    // In "0.000 scene Home" the space is at 5 and the dot at 1, so a distance of 4 means three
    // decimals. This first space also ends the number read by the next check.
    EXPECT_EQ(line.find('.'), space - 4) << line;  // seconds with three decimals
    // The script quits at 1, so no line may carry a later time.
    EXPECT_LE(std::stod(line.substr(0, space)), 1.0) << line;
  }
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 100u);
  EXPECT_TRUE(fs::is_directory(dir_ + "/data"));
}

TEST_F(DesktopTest, HeadlessRunWithAFailingShotReportsFailure) {
  const std::string script = dir_ + "/run.txt";
  // A regular file stands where the shot's folder would have to be, so the picture cannot be
  // written whatever rights the user has.
  std::ofstream(dir_ + "/blocker") << "a file where a folder should be";
  std::ofstream(script) << "0.1 shot " << dir_ << "/blocker/shot.png\n0.2 quit\n";
  testing::internal::CaptureStderr();
  int status = run(
      {"--headless", "--replay", script, "--data-dir", dir_ + "/data", "--resources", FLORBIN_TEST_RESOURCES});
  std::string err = testing::internal::GetCapturedStderr();
  // The failed shot decides the exit status even though the script itself ends with an ordinary
  // quit.
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("blocker/shot.png"), std::string::npos) << err;
}

// A trace that cannot be written fails the run (status 1) like a failed shot: a full disk
// (/dev/full) while writing, or a file that cannot be made at all.
TEST_F(DesktopTest, TraceThatCannotBeWrittenFailsTheRun) {
  fs::create_directories(dir_ + "/locked");
  testing::internal::CaptureStderr();
  // /dev/full can be opened, but writing to it fails as on a full disk, so the error appears only
  // once trace text is really written out.
  EXPECT_EQ(run({"--headless", "--seconds", "0.2", "--trace", "/dev/full", "--data-dir", dir_ + "/data", "--resources",
                 FLORBIN_TEST_RESOURCES}),
            1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("the trace file /dev/full cannot be written"), std::string::npos) << err;
  // The capture has ended, so this second run is judged by its status alone.
  EXPECT_EQ(run({"--headless", "--seconds", "0.2", "--trace", "/proc/version", "--data-dir", dir_ + "/data",
                 "--resources", FLORBIN_TEST_RESOURCES}),
            1);
}

// SIGTERM (timeout) or SIGINT (Ctrl-C) ends a headless run cleanly after the frame it is in:
// status 128 + signal, and the store holds what the game wrote, in a file that opens clean.
TEST_F(DesktopTest, HeadlessRunEndsCleanlyOnTermAndInt) {
  for (int signal : {SIGTERM, SIGINT}) {
    // Each signal gets its own trace and data folder. Otherwise the second round could find the
    // first one's start line in the trace and send its signal too early.
    const std::string trace = dir_ + "/trace-" + std::to_string(signal) + ".txt";
    const std::string data = dir_ + "/data-" + std::to_string(signal);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child leaves by _exit, so it neither goes on with the parent's tests nor runs the
      // cleanup that belongs to the parent. A length of 86400 s, a whole day, leaves the signal as
      // what ends the run.
      _exit(run({"--headless", "--size", "320x480", "--seconds", "86400", "--trace", trace, "--data-dir", data,
                 "--clock", "2026-12-22 10:00:00", "--seed", "7", "--resources", FLORBIN_TEST_RESOURCES}));
    }
    // Wait until the room has started (its first start is stored), then stop the run.
    const bool started = waitUntil([&] { return readFile(trace).find("set Tibos_LastStartAt") != std::string::npos; });
    int status = 0;
    if (!started) {
      // FAIL returns from the test, so the child is killed and reaped first; otherwise it would
      // run on in a folder that TearDown removes.
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      FAIL() << "the room did not store its start within " << kHangGuardSeconds << " s of wall time";
    }
    kill(child, signal);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of ending cleanly: " << status;
    // SIGTERM is 15 and SIGINT is 2, so the expected codes are 143 and 130, as a shell reports
    // them.
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    eng::Settings store;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(store.open(data + "/settings.sqlite"));
    // Opening the store must print nothing: a repair or a warning about damage would show here
    // even if open() returned true.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(store.has("Tibos_LastStartAt"));
  }
}

// The watchdog covers the start too: a trace named on a FIFO that nobody reads would block the
// run before its first frame for good; the watchdog ends it with status 3.
TEST_F(DesktopTest, TheWatchdogCoversTheStart) {
  const std::string fifo = dir_ + "/trace-fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Opening a FIFO for writing waits until somebody reads it. The run would last just 1 s and
    // give another status if it got past that point, so the hang status shows that the watchdog
    // was already running when the trace was opened.
    _exit(run({"--headless", "--watchdog", "0.3", "--seconds", "1", "--trace", fifo, "--data-dir", dir_ + "/data",
               "--resources", FLORBIN_TEST_RESOURCES}));
  }
  int status = 0;
  ASSERT_TRUE(childEnded(child, &status)) << "the run blocked on the trace and the watchdog did not end it within "
                                          << kHangGuardSeconds << " s of wall time";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), desktop::kHangStatus);
}

// The watchdog ends a run that stops drawing frames: one line, status 3. The run waits for
// nothing but signals after its one frame, so nothing but the watchdog ends it.
TEST(DesktopWatchdog, StopsARunWithoutFrames) {
  florbintest::TempFolder dir("florbin-watchdog");
  const std::string said = dir.path() + "/stderr.txt";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Standard error goes to a file because the parent cannot capture a child's output in its own
    // process. Status 99 sets a failed redirection apart from the watchdog's own status.
    if (!std::freopen(said.c_str(), "w", stderr)) _exit(99);
    desktop::Watchdog watchdog(0.2);
    // One frame is reported and then no more, so the limit of 0.2 s runs out after a normal start.
    watchdog.frameDone();
    // pause() comes back after a handled signal, so it is called in an endless loop; the child
    // cannot leave this block by itself.
    for (;;) pause();
  }
  int status = 0;
  ASSERT_TRUE(childEnded(child, &status))
      << "the watchdog did not end a run without frames within " << kHangGuardSeconds << " s of wall time";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), desktop::kHangStatus);
  // The whole file is compared, so the watchdog may print this line only once and nothing else may
  // reach standard error. The limit is printed as it was given, 0.2.
  EXPECT_EQ(readFile(said), "florbin: no frame for 0.2 s of wall time (a hang); stopping\n");
}

}  // namespace
