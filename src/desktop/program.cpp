#include "desktop/program.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/game_language.h"
#include "app/screen_class.h"
#include "desktop/demo_scene.h"
#include "desktop/desktop_host.h"
#include "desktop/desktop_window.h"
#include "desktop/headless_run.h"
#include "desktop/locale_folder.h"
#include "desktop/options.h"
#include "desktop/program_names.h"
#include "desktop/progress_folder.h"
#include "desktop/progress_option.h"
#include "desktop/resource_folder.h"
#include "desktop/watchdog.h"
#include "desktop/window_run.h"
#include "desktop/x_server.h"
#include "engine/engine.h"
#include "engine/escaped_text.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/scene_registry.h"
#include "engine/trace.h"
#include "florbin/app_delegate.h"
#include "florbin/scene_table.h"

namespace desktop {

namespace {

const char* kHeadlessHint = "Run headless instead: florbin --headless [--replay FILE]";

bool isSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Why no window can open ("" when one can), and whether a display was there but refused us.
struct DisplayTrouble {
  std::string why;
  bool refused = false;
};

// SDL's own words when it is made to use the X server of DISPLAY (which an earlier try may
// have quietly passed over for drawing offscreen).
std::string x11Error() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  std::string error;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) error = SDL_GetError();
  else SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return error;
}

// An X server that answers on its socket but will not let the game in: it asks for an
// authorisation (the cookie of XAUTHORITY) that this user does not hold.
std::optional<std::string> refusedBy(const char* display) {
  if (!display || !*display) return std::nullopt;
  const std::optional<XServerAddress> address = xServerAddress(display);
  if (!address || !xServerAnswers(*address)) return std::nullopt;
  const std::string error = x11Error();
  if (error.empty()) return std::nullopt;
  return std::string("the display \"") + display + "\" refused the connection (" + error +
         "): the X server wants an authorisation this user does not have (see XAUTHORITY)";
}

// Asked before anything is stored. When the named display cannot be reached, SDL would quietly
// fall back to drawing offscreen, which is no window.
DisplayTrouble displayTrouble() {
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return {"DISPLAY is not set"};
  std::string driver, failure;
  // The driver the environment names, not one an earlier offscreen run in this process chose.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    failure = SDL_GetError();
  } else {
    const char* current = SDL_GetCurrentVideoDriver();
    driver = current ? current : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  const bool fellBack = (driver == "offscreen" || driver == "dummy") && !isSet("SDL_VIDEODRIVER");
  std::optional<std::string> refused;
  if (!failure.empty() || fellBack) refused = refusedBy(std::getenv("DISPLAY"));
  // Nothing else of SDL runs yet: shut it down whole, so that no helper it started lingers.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  if (refused) return {*refused, true};
  if (!failure.empty()) return {failure};
  if (fellBack) {
    const char* display = std::getenv("DISPLAY");
    return {std::string("cannot open the display \"") + (display ? display : "") + "\""};
  }
  return {};
}

// A fatal error: the line on the terminal and, for a windowed run, a message box the player
// sees (not under SDL's offscreen or dummy video, where nobody would).
int fatal(const Options& o, const std::string& message, SDL_Window* window = nullptr) {
  std::fprintf(stderr, "florbin: %s\n", eng::escapeControls(message).c_str());
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const bool unseen = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
  if (!o.headless && !unseen) {
    std::string sentence = message;
    sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Florbin cannot start", (sentence + ".").c_str(), window);
  }
  return 1;
}

// The resource folder for this run, or "" (with `why` said) when none holds the art the frame
// size needs.
std::string resourceRoot(const Options& o, std::string* why) {
  const std::string folder = chooseScreenClass(o.size).folder;
  if (!o.resources.empty()) {
    if (holdsResources(o.resources, folder)) return o.resources;
    *why = "the game's resources were not found: \"" + o.resources + "\" has no " + folder + " folder";
    return "";
  }
  std::string found = findResources(folder);
  if (found.empty()) {
    *why = "the game's resources were not found (a " + folder + " folder in any of:";
    for (const std::string& c : resourceCandidates()) *why += " " + c;
    *why += "); reinstall the game or name the folder with --resources";
  }
  return found;
}

// A command line that cannot run: the reason, the hint, status 2.
int refused(const ParseOutcome& parsed) {
  std::fprintf(stderr, "florbin: %s\nRun \"florbin --help\" to see the options.\n",
               eng::escapeControls(parsed.message).c_str());
  return parsed.exitCode();
}

eng::EngineConfig engineConfig(const Options& o, const std::string& resources) {
  eng::EngineConfig c;
  c.frameSize = o.size;
  c.render = o.headless ? eng::RenderMode::Offscreen : eng::RenderMode::Window;
  // Headless runs and replays follow virtual time, so that they come out the same every time.
  c.virtualClock = o.headless || o.clock.has_value() || !o.replayPath.empty();
  c.clockStart = o.clock;
  c.seed = o.seed;
  c.resourceRoot = resources;
  c.dataDir = o.dataDir.empty() ? eng::defaultDataDir(kDataFolderName) : o.dataDir;
  c.startScene = o.scene;
  c.realAudio = !o.headless;
  c.tracePath = o.tracePath;
  c.windowTitle = kWindowTitle;
  c.drawOnlyCaptured = o.headless && o.shotsOnly;
  return c;
}

// Writes an answer (the help, the version, the scenes) on the standard output; status 0.
int printed(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  return 0;
}

// What --list-scenes prints: each of the game's named scenes and its kind, then the runtime's
// show-case scene that this program adds.
std::string sceneListText() {
  std::string text;
  for (const NamedScene& scene : namedScenes()) text += scene.name + " " + sceneKindName(scene.kind) + "\n";
  return text + kDemoSceneName + " " + sceneKindName(SceneKind::Demo) + "\n";
}

}  // namespace

int runDesktop(int argc, const char* const* argv) {
  eng::setLogPrefix(kProgramName);
  registerGameScenes();
  registerDemoScene();
  Options options;
  ParseOutcome parsed = readOptions(argc, argv, eng::SceneRegistry::instance(), &options);
  if (parsed.status == ParseOutcome::Help) return printed(helpText());
  if (parsed.status == ParseOutcome::Version) return printed(versionText());
  if (parsed.status == ParseOutcome::ListScenes) return printed(sceneListText());
  // Armed before any file is opened: a start that never ends (a trace named on a FIFO nobody
  // reads, a disk that stopped answering) is a hang like a frame that never comes.
  Watchdog watchdog(options.headless ? options.watchdogSeconds : 0);
  if (parsed.status == ParseOutcome::Run) parsed = checkOptionFiles(&options);
  if (parsed.status == ParseOutcome::Error) return refused(parsed);
  eng::setLogLevel(options.logLevel);
  if (asksToMoveProgress(options)) return moveProgress(options);
  if (!options.headless) {
    const DisplayTrouble display = displayTrouble();
    const std::string why = eng::escapeControls(display.why);
    if (display.refused) {
      std::fprintf(stderr, "florbin: %s. %s\n", why.c_str(), kHeadlessHint);
      return 1;
    }
    if (!display.why.empty()) {
      std::fprintf(stderr, "florbin: no display found (%s). %s\n", why.c_str(), kHeadlessHint);
      return 1;
    }
  }

  std::string why;
  const std::string resources = resourceRoot(options, &why);
  if (resources.empty()) return fatal(options, why);
  eng::logLine(eng::LogLevel::Info, "resources from %s", resources.c_str());

  eng::Engine engine(engineConfig(options, resources));
  if (!options.tracePath.empty() && !engine.trace()) return 1;  // the runtime said why
  registerDesktopHost(engine.host());
  registerProgressHost(engine.host());
  gameLanguage::startLanguage(localeFolderFor(resources), options.lang);
  if (!engine.openView(engine.config().windowTitle)) {
    if (options.headless) return fatal(options, std::string("cannot draw offscreen: ") + SDL_GetError());
    return fatal(options,
                 std::string("no window could be opened to draw in (") + SDL_GetError() + "). " + kHeadlessHint);
  }
  const std::string icon = windowIconFor(resources);
  if (!options.headless && !setWindowIcon(gameWindow(engine), icon))
    eng::logLine(eng::LogLevel::Info, "no window icon (%s)", icon.empty() ? "not installed" : SDL_GetError());
  AppDelegate app;
  if (!engine.launch(app)) {
    eng::logLine(eng::LogLevel::Error, "the game could not start");
    return fatal(options, "the game could not start", gameWindow(engine));
  }
  const int status = options.headless ? runHeadless(engine, options, watchdog) : runWindow(engine, options);
  // A trace that lost lines is a failed run, like a shot that could not be written.
  if (engine.trace() && engine.trace()->failed()) return std::max(status, 1);
  return status;
}

}  // namespace desktop
