/*
 * Sets up an engine with a virtual clock, a fixed seed and the named scenes, then lets a test run
 * scenes, touch them and read frames back. Everything after construction goes through the engine's
 * director, so the layer, the touches and the frames read belong to whichever scene runs at that
 * moment.
 */
#include "game_world.h"

#include <cstdlib>
#include <filesystem>

#include "app/screen_class.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/layer.h"
#include "engine/renderer.h"
#include "florbin/scene_table.h"
#include "shared/temp_folder.h"

GameWorld::GameWorld() : GameWorld(Options{}) {}

GameWorld::GameWorld(const Options& o) {
  // The zone is pinned before the clock text is parsed, so that the same text means the same
  // moment on every machine; tzset makes the C library take up the change.
  setenv("TZ", "UTC", 1);
  tzset();
  dataDir_ = o.dataDir;
  if (dataDir_.empty()) {
    dataDir_ = florbintest::makeTempFolder("florbin-test");
    ownsDataDir_ = true;
  }
  eng::EngineConfig c;
  c.frameSize = o.frame;
  c.render = o.draws ? eng::RenderMode::Offscreen : eng::RenderMode::None;
  // Unless every frame is asked for, readFrame draws the frame it reads and the frames played
  // between are not drawn.
  c.drawOnlyCaptured = !o.everyFrame;
  c.virtualClock = true;
  time_t start = 0;
  eng::parseClockText(o.clock.c_str(), &start);
  c.clockStart = start;
  c.seed = o.seed;
  c.resourceRoot = FLORBIN_TEST_RESOURCES;
  c.dataDir = dataDir_;
  c.tracePath = o.tracePath;
  engine_ = std::make_unique<eng::Engine>(c);
  engine_->openView("Florbin");
  registerGameScenes();  // as the game does when it starts, so that scenes can leave by name
}

GameWorld::~GameWorld() {
  // The engine goes first, so that it is no longer there to use the folder when the folder is
  // removed.
  engine_.reset();
  if (ownsDataDir_) {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

void GameWorld::prepareResources() {
  eng::Size frame = engine_->director().getOpenGLView()->getFrameSize();
  ScreenClass sc = chooseScreenClass(frame);
  engine_->files().setSearchPaths({sc.folder});
  engine_->director().setContentScaleFactor(sc.contentScaleFactor);
}

void GameWorld::run(eng::Scene* scene) {
  auto& d = engine_->director();
  if (!d.getRunningScene()) d.runWithScene(scene);
  else d.replaceScene(scene, 0);
  engine_->stepFrame(d.getAnimationInterval());
}

bool GameWorld::readFrame(int* w, int* h, std::vector<uint8_t>* rgba) {
  eng::Renderer* renderer = engine_->renderer();
  if (!renderer) return false;
  auto& d = engine_->director();
  renderer->beginFrame();
  // The scene is visited without stepping a frame, so reading passes no game time; with no scene
  // the frame is still read.
  if (eng::Scene* scene = d.getRunningScene()) scene->visit(*renderer, eng::Affine{}, 255);
  const bool ok = renderer->readPixels(w, h, rgba);
  renderer->endFrame();
  return ok;
}

eng::Scene* GameWorld::runningScene() { return engine_->director().getRunningScene(); }

eng::Node* GameWorld::layer() {
  eng::Scene* s = runningScene();
  if (!s || s->getChildren().empty()) return nullptr;
  return s->getChildren().front().get();
}

void GameWorld::tap(float x, float y, double hold) {
  down(x, y);
  advance(hold);
  up(x, y);
}
