#include "desktop/program.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppDelegate.h"
#include "app/SceneTable.h"
#include "desktop/demo_scene.h"
#include "desktop/desktop_host.h"
#include "desktop/headless_run.h"
#include "desktop/options.h"
#include "desktop/window_run.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_registry.h"

namespace desktop {

namespace {

const char* kHeadlessHint = "Run headless instead: florbin --headless [--replay FILE]";

bool isSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Why no window can open, or "" when one can. Asked before anything is stored. When the named
// display cannot be reached, SDL would quietly fall back to drawing offscreen, which is no window.
std::string noDisplayReason() {
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return "DISPLAY is not set";
  std::string driver, failure;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    failure = SDL_GetError();
  } else {
    const char* current = SDL_GetCurrentVideoDriver();
    driver = current ? current : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // Nothing else of SDL runs yet: shut it down whole, so that no helper it started lingers.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  if (!failure.empty()) return failure;
  if ((driver == "offscreen" || driver == "dummy") && !isSet("SDL_VIDEODRIVER")) {
    const char* display = std::getenv("DISPLAY");
    return std::string("cannot open the display \"") + (display ? display : "") + "\"";
  }
  return "";
}

eng::EngineConfig engineConfig(const Options& o) {
  eng::EngineConfig c;
  c.frameSize = o.size;
  c.render = o.headless ? eng::RenderMode::Offscreen : eng::RenderMode::Window;
  // Headless runs and replays follow virtual time, so that they come out the same every time.
  c.virtualClock = o.headless || o.clock.has_value() || !o.replayPath.empty();
  c.clockStart = o.clock;
  c.seed = o.seed;
  c.resourceRoot = o.resources.empty() ? defaultResourceDir() : o.resources;
  c.dataDir = o.dataDir;
  c.startScene = o.scene;
  c.realAudio = !o.headless;
  c.tracePath = o.tracePath;
  return c;
}

}  // namespace

int runDesktop(int argc, const char* const* argv) {
  registerGameScenes();
  registerDemoScene();
  Options options;
  ParseOutcome parsed = parseOptions(argc, argv, eng::SceneRegistry::instance(), &options);
  if (parsed.status == ParseOutcome::Help) {
    std::fputs(helpText().c_str(), stdout);
    return 0;
  }
  if (parsed.status == ParseOutcome::Error) {
    std::fprintf(stderr, "florbin: %s\nRun \"florbin --help\" to see the options.\n", parsed.message.c_str());
    return parsed.exitCode();
  }
  eng::setLogLevel(options.logLevel);
  if (!options.headless) {
    const std::string why = noDisplayReason();
    if (!why.empty()) {
      std::fprintf(stderr, "florbin: no display found (%s). %s\n", why.c_str(), kHeadlessHint);
      return 1;
    }
  }

  eng::Engine engine(engineConfig(options));
  registerDesktopHost(engine.host());
  if (!engine.openView(engine.config().windowTitle)) {
    if (options.headless) {
      std::fprintf(stderr, "florbin: cannot draw offscreen: %s\n", SDL_GetError());
    } else {
      std::fprintf(stderr, "florbin: no display found (%s). %s\n", SDL_GetError(), kHeadlessHint);
    }
    return 1;
  }
  AppDelegate app;
  if (!engine.launch(app)) {
    eng::logLine(eng::LogLevel::Error, "the game could not start");
    return 1;
  }
  return options.headless ? runHeadless(engine, options) : runWindow(engine, options);
}

}  // namespace desktop
