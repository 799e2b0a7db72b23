/*
 * Turns the command line into an Options, stopping with a message at the first problem. One table
 * of rules serves both the parsing and the help text; its functions write through a pointer into
 * the Options being filled. parseOptions first has readOptions judge the arguments, then, for an
 * ordinary run, has checkOptionFiles look at the disk and load the replay script. It changes the
 * caller's Options only when the outcome is not an error.
 */
#include "desktop/options.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "app/game_language.h"
#include "desktop/program_names.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/replay.h"
#include "engine/scene_registry.h"

namespace desktop {

namespace {

// The help and the error message of --size spell these limits out, so they have to change
// together.
constexpr int kMinSide = 100;
constexpr int kMaxSide = 4096;
// The texts of --seconds and --watchdog write their limit as a number, so a change here has to
// reach them too.
constexpr double kMaxSeconds = eng::kLongestRunSeconds;

// A whole decimal number in [lo, hi], nothing before or after it.
bool parseInteger(const std::string& text, long lo, long hi, long* out) {
  // strtol skips leading space and reads an empty text as 0, so both are refused beforehand.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  // strtol reports overflow through errno but never clears it, so an older error would look like a
  // failure of this call.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  // The end test refuses trailing text, as in "12a". `out` is written only after all the tests
  // pass.
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// Splits at the first "x": "480x800" gives 480 and 800, while "480x800x2" leaves "800x2" as the
// height, which is refused for its letter.
bool parseSize(const std::string& text, eng::Size* out) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  std::string w = text.substr(0, x), h = text.substr(x + 1);
  long width, height;
  // parseInteger would let a sign through, so "+480x800" is stopped here.
  auto digitsOnly = [](const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digitsOnly(w) || !digitsOnly(h)) return false;
  if (!parseInteger(w, kMinSide, kMaxSide, &width) || !parseInteger(h, kMinSide, kMaxSide, &height)) return false;
  *out = eng::Size(float(width), float(height));
  return true;
}

// The character test keeps out signs, exponents, hexadecimal, "inf" and "nan", all of which strtod
// would read.
bool parseSeconds(const std::string& text, double* out) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // "1.2.3" stops at its second point and "." converts nothing, so both leave `end` on a
  // character. A very long row of digits becomes infinite and is refused too.
  if (*end != '\0' || !std::isfinite(v) || v <= 0 || v > kMaxSeconds) return false;
  *out = v;
  return true;
}

// stat follows links, so a link to a folder counts as a folder.
bool isFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A link whose target is gone counts as missing, and so does a path that cannot be looked at.
bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// An empty list reads "(none)", so that a message ending in the list still makes sense.
std::string joinNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "(none)" : out;
}

// One option: its names, the value it takes ("" for none), what it means (for --help, the
// README and the manual page), and what it does with the value.
struct OptionRule {
  const char* name;
  const char* value;
  const char* meaning;
  // Stores the value and returns true, or returns false to refuse it. A rule may put its reason in
  // `why` before testing, because readOptions reads it only after a refusal; a rule that leaves it
  // alone gets the caller's general reason.
  std::function<bool(const std::string& value, std::string* why)> apply;
  // Null when the option has no short form.
  const char* shortName = nullptr;
  bool takesValue() const { return *value != '\0'; }
};

// The functions in the table keep both pointers, so what they point to must outlive it. `scenes`
// may be null only while nobody applies the --scene rule, which is how optionHelp uses it.
std::vector<OptionRule> optionTable(Options* o, const eng::SceneRegistry* scenes) {
  return {
      {"--size", "WxH", "frame size in pixels, each side 100..4096 (default 480x800)",
       [o](const std::string& v, std::string* why) {
         *why = "\"" + v + "\" is not WIDTHxHEIGHT with each side from 100 to 4096 (for example 480x800)";
         return parseSize(v, &o->size);
       }},
      {"--scene", "NAME",
       "start at a named scene (home, statistic, touchme, ..., demo) instead of the game's first scene",
       [o, scenes](const std::string& v, std::string* why) {
         *why = "there is no scene \"" + v + "\"; the scenes are: " + joinNames(scenes->names());
         // Stored before it is tested; a refused name goes no further, since readOptions then
         // returns without copying its Options out.
         o->scene = v;
         return scenes->has(v);
       }},
      {"--headless", "", "no window, no display needed: offscreen frames at a fixed 1/60 s step, as fast as possible",
       [o](const std::string&, std::string*) { return o->headless = true; }},
      {"--replay", "FILE", "play a script of timed input (format below)",
       [o](const std::string& v, std::string*) { return !(o->replayPath = v).empty(); }},
      {"--record", "FILE", "write the input of a live session to FILE in the same format",
       [o](const std::string& v, std::string*) { return !(o->recordPath = v).empty(); }},
      {"--trace", "FILE", "write one line per observable event (scene, effect, music, set, host)",
       [o](const std::string& v, std::string*) { return !(o->tracePath = v).empty(); }},
      {"--data-dir", "DIR",
       "where settings and captures are kept (default `$XDG_DATA_HOME/florbin`, else `~/.local/share/florbin`)",
       [o](const std::string& v, std::string*) { return !(o->dataDir = v).empty(); }},
      {"--clock", "\"YYYY-MM-DD HH:MM:SS\"", "start the virtual clock at that local time",
       [o](const std::string& v, std::string* why) {
         *why = "\"" + v + "\" is not a moment written \"YYYY-MM-DD HH:MM:SS\"";
         // Parsed into a local first, so o->clock is set only from a text that was understood.
         time_t t;
         if (!eng::parseClockText(v.c_str(), &t)) return false;
         o->clock = t;
         return true;
       }},
      {"--seed", "N", "fix the random seed the game would otherwise take from the time",
       [o](const std::string& v, std::string* why) {
         *why = "\"" + v + "\" is not a whole number";
         long seed;
         // The whole range of long is allowed, negative seeds included; a number beyond it is
         // caught by the errno test in parseInteger.
         if (!parseInteger(v, LONG_MIN, LONG_MAX, &seed)) return false;
         o->seed = seed;
         return true;
       }},
      {"--log-level", "LEVEL", "debug, info, warn, error or off (default warn)",
       [o](const std::string& v, std::string* why) {
         *why = "\"" + v + "\" is not one of debug, info, warn, error, off";
         return eng::parseLogLevel(v.c_str(), &o->logLevel);
       }},
      {"--resources", "DIR",
       "the folder holding the screen-class folders (default: the installed game's, else the build's `resources/`)",
       [o](const std::string& v, std::string*) { return !(o->resources = v).empty(); }},
      {"--lang", "CODE",
       "show the texts in that language: en, de, fr, es, pt_BR or ja (default: the one chosen in the game, else "
       "the environment's `LANGUAGE`, `LC_ALL`, `LC_MESSAGES` or `LANG`)",
       [o](const std::string& v, std::string* why) {
         *why = "there are no texts in \"" + v + "\"; the languages are: en, " +
                joinNames(gameLanguage::shippedCodes());
         o->lang = v;
         return gameLanguage::knownCode(v);
       }},
      {"--seconds", "S", "length of a headless run without a replay (default 3, at most 86400)",
       [o](const std::string& v, std::string* why) {
         *why = "\"" + v + "\" is not a number of seconds above 0 (at most 86400)";
         return parseSeconds(v, &o->seconds);
       }},
      {"--watchdog", "S", "stop a headless run that draws no frame for S seconds of wall time (status 3)",
       [o](const std::string& v, std::string* why) {
         *why = "\"" + v + "\" is not a number of seconds above 0 (at most 86400)";
         return parseSeconds(v, &o->watchdogSeconds);
       }},
      {"--shots-only", "",
       "headless: draw only the frames that a shot or the game's own capture reads; the others are played but "
       "not drawn (the same pictures, faster)",
       [o](const std::string&, std::string*) { return o->shotsOnly = true; }},
      {"--export-progress", "FILE",
       "write everything the player has earned or set into FILE (a progress file, see docs/progress-file.md) and exit",
       [o](const std::string& v, std::string*) { return !(o->exportProgress = v).empty(); }},
      {"--import-progress", "FILE",
       "read a progress file into the data folder, keeping the progress it replaces as a dated copy, and exit",
       [o](const std::string& v, std::string*) { return !(o->importProgress = v).empty(); }},
      {"--list-scenes", "",
       "print the scenes --scene can start, one a line with its kind (room, diary, screen, demo, game or result), "
       "and exit",
       [o](const std::string&, std::string*) { return o->listScenes = true; }},
      {"--version", "", "print the version and exit",
       [o](const std::string&, std::string*) { return o->version = true; }},
      {"--help", "", "print the options and exit", [o](const std::string&, std::string*) { return o->help = true; },
       "-h"},
  };
}

ParseOutcome error(const std::string& message) { return {ParseOutcome::Error, message}; }

// An output file the program will write: its folder must be there, and it must not be a folder.
std::string outputFileProblem(const std::string& path) {
  if (isFolder(path)) return "\"" + path + "\" is a folder";
  size_t slash = path.rfind('/');
  // "out/run.txt" gives "out", "run.txt" gives the current folder, and "/run.txt" keeps the slash
  // itself, where cutting at position 0 would leave an empty name.
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  if (!isFolder(folder)) return "the folder \"" + folder + "\" does not exist";
  return "";
}

// True when both paths name one file: the same file on disk, or the same place once "." and
// ".." are resolved (for a file not made yet).
bool sameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  // Device and inode together identify a file, so two links to one file count as the same. This
  // needs both files to exist.
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  std::error_code ec1, ec2;
  // Resolves the part of the path that exists and tidies the rest: with a folder "out" present,
  // "out/./run.txt" and "out/run.txt" come out equal before the file is made.
  const std::filesystem::path pa = std::filesystem::weakly_canonical(a, ec1),
                              pb = std::filesystem::weakly_canonical(b, ec2);
  return !ec1 && !ec2 && pa == pb;
}

// Files an output of the run must never overwrite: the script being played and the settings
// store (with its journal), each named for the message.
std::vector<std::pair<std::string, std::string>> protectedFiles(const Options& o) {
  // Must follow the folder the run will use: --data-dir when given, else the default. With
  // --data-dir /tmp/d the store is /tmp/d/settings.sqlite.
  const std::string store = (o.dataDir.empty() ? eng::defaultDataDir(kDataFolderName) : o.dataDir) + "/settings.sqlite";
  std::vector<std::pair<std::string, std::string>> files = {{store, "the settings store"},
                                                            {store + "-journal", "the settings store's journal"}};
  if (!o.replayPath.empty()) files.emplace_back(o.replayPath, "the replay script being played");
  return files;
}

// Folders and files named on the command line, looked at without creating anything.
ParseOutcome checkPaths(const Options& o) {
  // Both options name files to be written, so they share the same tests; one that was not given is
  // skipped.
  for (const auto& [option, path] : {std::pair{"--trace", o.tracePath}, std::pair{"--record", o.recordPath}}) {
    if (path.empty()) continue;
    std::string problem = outputFileProblem(path);
    if (!problem.empty()) return error(std::string(option) + ": " + problem);
    // Compared with sameFile rather than as text, so another spelling of the path, or a link to
    // the file, is caught as well.
    for (const auto& [file, what] : protectedFiles(o))
      if (sameFile(path, file))
        return error(std::string(option) + ": \"" + path + "\" is " + what + "; it is not overwritten");
  }
  // Each output is tested alone above; this catches the pair, which would write over each other.
  if (!o.tracePath.empty() && !o.recordPath.empty() && sameFile(o.tracePath, o.recordPath))
    return error("--trace and --record name the same file \"" + o.tracePath + "\"");
  if (!o.resources.empty() && !isFolder(o.resources))
    return error("--resources: \"" + o.resources + "\" is not a folder");
  // A data folder that does not exist yet is accepted, unlike a missing resource folder; only
  // something else under that name is refused.
  if (!o.dataDir.empty() && exists(o.dataDir) && !isFolder(o.dataDir))
    return error("--data-dir: \"" + o.dataDir + "\" is not a folder");
  return {};
}

// Options that do not fit together.
ParseOutcome checkTogether(const Options& o) {
  // An empty path means the option was not given, since the table refuses empty values for the
  // file options tested here.
  if (!o.recordPath.empty() && o.headless)
    return error("--record records a live session; it cannot be used with --headless");
  if (!o.recordPath.empty() && !o.replayPath.empty()) return error("--record and --replay cannot be used together");
  if (o.shotsOnly && !o.headless) return error("--shots-only leaves out frames of a headless run; it needs --headless");
  if (!o.exportProgress.empty() && !o.importProgress.empty())
    return error("--export-progress and --import-progress cannot be used together");
  return {};
}

}  // namespace

// Does the checks that need the disk. The paths come first, so that a bad output is reported
// before the script is read. On success o->replay holds the parsed script, if one was named.
ParseOutcome checkOptionFiles(Options* o) {
  ParseOutcome paths = checkPaths(*o);
  if (paths.status == ParseOutcome::Error) return paths;
  if (!o->replayPath.empty()) {
    std::string text, why;
    // Only a regular file is read: a FIFO would block the start for good, a device never end.
    if (!eng::readRegularFile(o->replayPath, eng::kLargestReplayBytes, &text, &why))
      return error("--replay: cannot read \"" + o->replayPath + "\": " + why);
    // The parser's reason follows the quoted file name with no colon, so it has to read as the
    // rest of that sentence.
    if (!eng::parseReplay(text, &o->replay, &why)) return error("--replay: \"" + o->replayPath + "\" " + why);
  }
  return {};
}

// Fills a local Options and hands it over only on success, so an error leaves `out` as it was. An
// option given twice keeps its last value: "--seed 1 --seed 2" runs with 2.
ParseOutcome readOptions(int argc, const char* const* argv, const eng::SceneRegistry& scenes, Options* out) {
  Options o;
  // The table's functions write into this very `o`, so it has to stay in place until the loop is
  // done.
  std::vector<OptionRule> table = optionTable(&o, &scenes);
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i], value;
    bool inlineValue = false;
    size_t eq = arg.find('=');
    // "--size=480x800" becomes "--size" and "480x800". Only the first "=" splits, so a value may
    // hold more of them; a short option is not split.
    if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    const OptionRule* rule = nullptr;
    // Names must match in full; a shortened long option is unknown.
    for (const OptionRule& s : table) {
      if (arg == s.name || (s.shortName && arg == s.shortName)) rule = &s;
    }
    // A leading dash decides the wording: "--foo" is an unknown option, "foo" an unexpected
    // argument.
    if (!rule)
      return error(std::string(arg.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") + "\"" + arg +
                   "\"");
    if (!rule->takesValue() && inlineValue) return error(arg + " takes no value");
    if (rule->takesValue() && !inlineValue) {
      // A next word starting with two dashes is taken for another option, so "--trace --headless"
      // reports the missing value. One dash is let through, which "--seed -5" needs; a value that
      // does start with two dashes must be joined with "=".
      if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) return error(arg + " needs a value");
      // Moves past the value, so that the loop does not read it as an option.
      value = argv[++i];
    }
    // The reason for rules that refuse only an empty value, as in "--trace=".
    std::string why = "needs a value";
    if (!rule->apply(value, &why)) return error(arg + ": " + why);
  }
  // Tested after the loop, so a bad argument is an error even beside --help. Options that do not
  // fit together are not looked at for these requests. When several are given, help comes before
  // version and version before the scene list.
  if (o.help || o.version || o.listScenes) {
    *out = o;
    return {o.help ? ParseOutcome::Help : o.version ? ParseOutcome::Version : ParseOutcome::ListScenes, ""};
  }
  ParseOutcome together = checkTogether(o);
  if (together.status == ParseOutcome::Error) return together;
  *out = std::move(o);
  return {};
}

// Help, version and the scene list skip the disk checks, so a missing replay file does not stop
// them, yet their options still reach the caller.
ParseOutcome parseOptions(int argc, const char* const* argv, const eng::SceneRegistry& scenes, Options* out) {
  Options o;
  ParseOutcome outcome = readOptions(argc, argv, scenes, &o);
  if (outcome.status == ParseOutcome::Run) outcome = checkOptionFiles(&o);
  if (outcome.status != ParseOutcome::Error) *out = std::move(o);
  return outcome;
}

namespace {

// The column where the meanings start, and the widest line allowed.
constexpr size_t kHelpColumn = 22, kHelpWidth = 96;

// Words of `text` in lines of at most kHelpWidth columns, the later ones indented to `column`.
std::string wrapped(const std::string& text, size_t column) {
  std::string out, word;
  // The column reached so far; the caller has already filled the line up to `column`.
  size_t at = column;
  std::istringstream words(text);
  while (words >> word) {
    // Breaks only when a word already stands on the line, so an overlong word gets a line to
    // itself without an empty one before it. The 1 is the space between words: at column 90 a word
    // of five letters ends at 96 and fits, one of six moves down.
    if (at > column && at + 1 + word.size() > kHelpWidth) {
      out += "\n" + std::string(column, ' ');
      at = column;
    } else if (at > column) {
      out += ' ';
      ++at;
    }
    out += word;
    at += word.size();
  }
  return out;
}

}  // namespace

// Builds the table just to read its texts. None of its functions is called, so the null scene
// registry and the unused Options are never touched.
std::vector<OptionHelp> optionHelp() {
  Options unused;
  std::vector<OptionHelp> rows;
  for (const OptionRule& rule : optionTable(&unused, nullptr)) {
    std::string shown = std::string(rule.name) + (rule.takesValue() ? std::string(" ") + rule.value : "");
    // The short name goes in front, as in "-h, --help"; an option with a value shows it, as in
    // "--size WxH".
    rows.push_back({rule.shortName ? std::string(rule.shortName) + ", " + shown : shown, rule.meaning});
  }
  return rows;
}

// The option rows come from the table, and the key and button lists from the replay code. The
// other paragraphs are written out by hand and have to be kept in step with the program.
std::string helpText() {
  std::string text =
      "Usage: florbin [options]\n"
      "Florbin: look after Tibos, the pet on the sofa. The left mouse button is the finger; Esc is\n"
      "the back key, M mutes and unmutes, F11 or Alt+Enter switches to fullscreen and back, and\n"
      "Ctrl+Q or closing the window quits. Minimising the window sends the game to the background.\n"
      "In the mini-games Esc or P pauses and resumes the game, and going to another window pauses\n"
      "it; SwipeMe swipes with the arrow keys or W/A/S/D, SpiderDrop slides with Left/Right or A/D,\n"
      "and in TouchMe and RescueMe the arrows move a cursor and Return or Space taps there.\n"
      "F1 shows every key.\n"
      "\n"
      "Options:\n";
  for (const OptionHelp& row : optionHelp()) {
    std::string meaning = row.meaning;
    // The backquotes are markup with no use on a terminal; each pass removes one until none is
    // left.
    for (size_t tick; (tick = meaning.find('`')) != std::string::npos;) meaning.erase(tick, 1);
    std::string line = "  " + row.option;
    // The meaning starts on the same line only if at least two spaces fit before it. "  --size
    // WxH" has 12 characters and gets 10 spaces; an option that takes more than 20 puts its
    // meaning on the next line.
    line += line.size() + 1 < kHelpColumn ? std::string(kHelpColumn - line.size(), ' ')
                                          : "\n" + std::string(kHelpColumn, ' ');
    text += line + wrapped(meaning, kHelpColumn) + "\n";
  }
  text +=
      "\n"
      "Replay scripts hold one event a line (blank lines and lines starting with # are skipped):\n"
      "  <seconds> down|move|up <x> <y>   <seconds> shot <file.png>\n"
      "  <seconds> background             <seconds> foreground       <seconds> quit\n"
      "  <seconds> back                   <seconds> mute             <seconds> unmute\n"
      "  <seconds> key <name>             <seconds> unfocus            <seconds> hover <x> <y>\n"
      "  <seconds> pad <button> [down|up] <seconds> pad plug|unplug\n"
      "A key is named as SDL names it: " +
      eng::replayKeyList() +
      ".\n"
      "A gamepad button too (pressed and released, or held down and let go up): " +
      eng::replayPadButtonList() +
      ".\n"
      "Seconds count from the first frame and never decrease; x and y are screen pixels with the\n"
      "origin at the lower left. A headless run without quit stops one second after its last event.\n"
      "\n"
      "Exit status: 0 on a clean quit, 1 when the game cannot run or an output failed (no display,\n"
      "no resources, a shot or the trace not written), 2 for a bad option or replay script, 3 for a\n"
      "headless run the watchdog stopped; a headless run stopped by SIGTERM or SIGINT ends cleanly\n"
      "with 128 + the signal's number.\n";
  return text;
}

std::string versionText() { return std::string("florbin ") + FLORBIN_VERSION + "\n"; }

}  // namespace desktop
