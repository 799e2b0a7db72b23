#include "desktop/program.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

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

bool displayNamed() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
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
  if (!options.headless && !displayNamed()) {
    std::fprintf(stderr, "florbin: no display found (DISPLAY is not set). %s\n", kHeadlessHint);
    return 1;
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
