// Shared pieces of the runtime tests: a headless engine on a temporary data folder with a fixed
// clock, tiny PNG files made on the spot, a renderer that records what it is asked to draw, and
// nodes that write down when they are drawn, entered and left.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "shared/temp_folder.h"

namespace enginetest {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir : public florbintest::TempFolder {
 public:
  TempDir() : TempFolder("florbin-core") {}
};

// Writes a w x h PNG of one colour; true when written.
inline bool writePng(const std::string& path, int w, int h, uint8_t r, uint8_t g = 0, uint8_t b = 0) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// A headless engine (nothing drawn) at virtual time, its data and resources in temporary folders.
class HeadlessEngine {
 public:
  // `tweak` may change the configuration; it gets the temporary folder (not the data folder).
  using Tweak = std::function<void(eng::EngineConfig&, const std::string& tempDir)>;
  explicit HeadlessEngine(eng::Size frame = {480, 800}, Tweak tweak = nullptr) {
    eng::EngineConfig c;
    c.frameSize = frame;
    c.render = eng::RenderMode::None;
    c.virtualClock = true;
    c.clockStart = 1798192800;  // a fixed moment: tests never read the real time
    c.seed = 7;
    c.resourceRoot = resources_.path();
    c.dataDir = data_.path() + "/data";
    if (tweak) tweak(c, data_.path());
    engine_ = std::make_unique<eng::Engine>(c);
    engine_->openView("Florbin");
  }
  virtual ~HeadlessEngine() { engine_.reset(); }

  eng::Engine& engine() { return *engine_; }
  eng::Director& director() { return engine_->director(); }
  const std::string& resourceDir() const { return resources_.path(); }
  const std::string& dataDir() const { return engine_->config().dataDir; }
  const std::string& tempDir() const { return data_.path(); }
  // A scene running at once, as the first scene.
  eng::Scene* runScene() {
    eng::Scene* s = eng::Scene::create();
    director().runWithScene(s);
    return s;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->stepFrame(kFrame);
  }
  static constexpr double kFrame = 1.0 / 60;

 private:
  TempDir resources_, data_;
  std::unique_ptr<eng::Engine> engine_;
};

// One frame of the headless runtime's virtual time.
inline constexpr double kFrame = HeadlessEngine::kFrame;

// Records every coloured rectangle and texture it is asked to draw, in order.
class RectRecorder : public eng::Renderer {
 public:
  struct Rect {
    eng::Affine toWorld;
    eng::Size size;
    eng::Color4B color;
  };
  void drawTexture(eng::Texture*, const eng::Affine&, eng::Size, eng::Color4B, eng::BlendMode, bool, bool) override {
    ++drawCalls_;
  }
  void drawRect(const eng::Affine& t, eng::Size s, eng::Color4B c) override {
    ++drawCalls_;
    rects.push_back({t, s, c});
  }
  void drawPolyline(const eng::Affine&, const std::vector<eng::Vec2>&, eng::Color4F, float) override { ++drawCalls_; }
  void beginFrame() override {
    drawCalls_ = 0;
    rects.clear();
    ++frames;
  }
  void endFrame() override {}
  bool readPixels(int* w, int* h, std::vector<uint8_t>* rgba) override {
    if (!pixelsReadable) return false;
    *w = 2;
    *h = 2;
    rgba->assign(16, 200);
    return true;
  }
  std::vector<Rect> rects;
  int frames = 0;
  bool pixelsReadable = false;
};

// A node that writes its name into a shared log when drawn, entered or left.
class Marker : public eng::Node {
 public:
  static Marker* create(const std::string& name, std::shared_ptr<std::vector<std::string>> log) {
    Marker* m = eng::make<Marker>();
    m->name_ = name;
    m->log_ = std::move(log);
    return m;
  }
  void draw(eng::Renderer& r, const eng::Affine& t) override { log_->push_back(name_); }
  void onEnter() override {
    Node::onEnter();
    log_->push_back("enter " + name_);
  }
  void onExit() override {
    Node::onExit();
    log_->push_back("exit " + name_);
  }

 private:
  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

using Log = std::shared_ptr<std::vector<std::string>>;
inline Log newLog() { return std::make_shared<std::vector<std::string>>(); }

}  // namespace enginetest
