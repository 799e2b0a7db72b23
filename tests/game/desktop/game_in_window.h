// The game launched in a hidden window (SDL's offscreen video, or with RenderMode::Window a real
// one on the display there is) on a data folder that outlives one run, with the window loop
// driving it, for tests of what the window's events do.
#pragma once
#include <memory>
#include <string>

#include "desktop/desktop_host.h"
#include "desktop/options.h"
#include "desktop/window_run.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/scene_registry.h"
#include "florbin/app_delegate.h"
#include "window_events.h"

class GameInWindow {
 public:
  GameInWindow(const std::string& dataDir, const std::string& scene,
               eng::RenderMode render = eng::RenderMode::Offscreen) {
    eng::EngineConfig c;
    c.frameSize = {320, 480};
    c.render = render;
    time_t start = 0;
    eng::parseClockText("2026-12-22 10:00:00", &start);
    c.clockStart = start;
    c.seed = 7;
    c.resourceRoot = FLORBIN_TEST_RESOURCES;
    c.dataDir = dataDir;
    c.startScene = scene;
    engine = std::make_unique<eng::Engine>(c);
    desktop::registerDesktopHost(engine->host());
    engine->openView("Florbin");
    engine->launch(app);
    window_events::flush();
    window = std::make_unique<desktop::WindowSession>(*engine, options);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) window->step();
  }
  std::string layerClass() {
    eng::Scene* scene = engine->director().getRunningScene();
    return scene && !scene->getChildren().empty() ? eng::nodeClassName(scene->getChildren().front().get()) : "";
  }

  AppDelegate app;
  desktop::Options options;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<desktop::WindowSession> window;
};
