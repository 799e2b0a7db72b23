// The command line of the desktop program: every option read and checked (including the replay
// script, which is read and parsed here) before anything runs or any data is stored.
#pragma once
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/log.h"
#include "engine/replay.h"

namespace eng {
class SceneRegistry;
}

namespace desktop {

struct Options {
  eng::Size size{480, 800};
  std::string scene;  // empty: the game's own first scene
  bool headless = false;
  std::string replayPath;  // with `replay` holding its events
  std::vector<eng::ReplayEvent> replay;
  std::string recordPath;
  std::string tracePath;
  std::string dataDir;          // empty: the user's data folder
  std::optional<time_t> clock;  // start of the virtual clock
  std::optional<long> seed;
  eng::LogLevel logLevel = eng::LogLevel::Warn;
  std::string resources;                       // empty: the default resource folder
  std::string lang;                            // empty: the stored choice, else the environment's language
  double seconds = 3;                          // headless run length without a replay
  double watchdogSeconds = 0;                  // headless: stop (status 3) after this long without a frame
  bool shotsOnly = false;                      // headless: draw only the frames that shots and captures read
  std::string exportProgress, importProgress;  // a progress file to write or read instead of a run
  bool help = false;
  bool version = false;
  bool listScenes = false;
};

// What the command line asks for: run, print the help, the version or the scenes, or stop with a
// message.
struct ParseOutcome {
  enum Status { Run, Help, Version, ListScenes, Error } status = Run;
  std::string message;  // for Error: what is wrong, naming the option
  int exitCode() const { return status == Error ? 2 : 0; }
};

// Reads argv[1..] alone: each option's value (scene names checked against `scenes`) and how the
// options fit together. Looks at no file.
ParseOutcome readOptions(int argc, const char* const* argv, const eng::SceneRegistry& scenes, Options* out);
// Looks at the files and folders read options name, without creating any, and reads and parses
// the replay script (only a regular file is read: never a FIFO or a device).
ParseOutcome checkOptionFiles(Options* o);
// readOptions, then (when it asks for a run) checkOptionFiles.
ParseOutcome parseOptions(int argc, const char* const* argv, const eng::SceneRegistry& scenes, Options* out);

// One row of the option table as the help, the README and the manual page show it: the
// option with its value (for example "--size WxH") and its meaning.
struct OptionHelp {
  std::string option, meaning;
};
// Every option, in the order --help lists them; the one place their texts are written.
std::vector<OptionHelp> optionHelp();

// The text of --help, made from the option table.
std::string helpText();
// The text of --version: "florbin <project version>".
std::string versionText();

}  // namespace desktop
