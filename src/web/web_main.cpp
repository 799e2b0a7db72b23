// florbin in a web browser. The page first asks which screen class its size calls for, fetches
// that class's resources alone, then starts the game with the frame size (and, for the tests, a
// headless replay's options, as the desktop program takes them).
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/game_language.h"
#include "app/screen_class.h"
#include "desktop/demo_scene.h"
#include "desktop/desktop_host.h"
#include "desktop/locale_folder.h"
#include "desktop/options.h"
#include "desktop/program_names.h"
#include "desktop/progress_folder.h"
#include "engine/engine.h"
#include "engine/escaped_text.h"
#include "engine/log.h"
#include "engine/scene_registry.h"
#include "florbin/app_delegate.h"
#include "florbin/scene_table.h"
#include "web/page.h"
#include "web/web_host.h"
#include "web/web_run.h"

namespace {

// Where the page puts the resources it fetched, and the folder it keeps in IndexedDB.
constexpr const char* kResourceRoot = "/resources";
constexpr const char* kDataDir = "/data";

eng::EngineConfig engineConfig(const desktop::Options& o) {
  eng::EngineConfig c;
  c.frameSize = o.size;
  // The page's canvas is the window; a test's run (--headless) draws offscreen frames in it and
  // follows virtual time as a headless run on the desktop does, and plays no sound.
  c.render = o.headless ? eng::RenderMode::Offscreen : eng::RenderMode::Window;
  c.virtualClock = o.headless || o.clock.has_value() || !o.replayPath.empty();
  c.clockStart = o.clock;
  c.seed = o.seed;
  c.resourceRoot = o.resources.empty() ? kResourceRoot : o.resources;
  c.dataDir = o.dataDir.empty() ? kDataDir : o.dataDir;
  c.startScene = o.scene;
  c.drawOnlyCaptured = o.headless && o.shotsOnly;
  c.realAudio = !o.headless;
  c.tracePath = o.tracePath;
  c.windowTitle = desktop::kWindowTitle;
  return c;
}

int start(int argc, char** argv) {
  eng::setLogPrefix(desktop::kProgramName);
  registerGameScenes();
  registerDemoScene();
  desktop::Options options;
  desktop::ParseOutcome parsed = desktop::readOptions(argc, argv, eng::SceneRegistry::instance(), &options);
  if (parsed.status == desktop::ParseOutcome::Run) parsed = desktop::checkOptionFiles(&options);
  if (parsed.status != desktop::ParseOutcome::Run) {
    std::fprintf(stderr, "florbin: %s\n", eng::escapeControls(parsed.message).c_str());
    return 2;
  }
  eng::setLogLevel(options.logLevel);
  auto engine = std::make_unique<eng::Engine>(engineConfig(options));
  if (!options.tracePath.empty() && !engine->trace()) return 1;
  // A test's run shares as a headless desktop run does (a copy in its data folder), so that its
  // trace and pictures are the desktop's; a player's share is a download. Whether the network is
  // there is the browser's word in both (the page sees no network interfaces).
  if (options.headless) {
    desktop::registerDesktopHost(engine->host());
    desktop::registerProgressHost(engine->host());
    web::registerBrowserNetwork(engine->host());
  } else {
    web::registerWebHost(engine->host());
  }
  gameLanguage::startLanguage(desktop::localeFolderFor(engine->config().resourceRoot), options.lang);
  if (!engine->openView(engine->config().windowTitle)) {
    eng::logLine(eng::LogLevel::Error, "no canvas to draw in (WebGL is missing or off)");
    return 1;
  }
  auto app = std::make_unique<AppDelegate>();
  if (!engine->launch(*app)) {
    eng::logLine(eng::LogLevel::Error, "the game could not start");
    return 1;
  }
  web::runInBrowser(std::move(engine), std::move(app), options);
  return 0;
}

}  // namespace

// The folder of the screen class a frame of w x h pixels is drawn with: the resources the page
// fetches before it starts the game.
extern "C" EMSCRIPTEN_KEEPALIVE const char* florbin_screen_folder(int w, int h) {
  static std::string folder;
  folder = chooseScreenClass({float(w), float(h)}).folder;
  return folder.c_str();
}

int main(int argc, char** argv) {
  const int status = start(argc, argv);
  if (status != 0) web::tellRunEnded(status);
  return status;
}
