// Shared pieces of the drawing tests: a temporary resource folder with generated pictures, a
// headless runtime over it, and a renderer that records what nodes ask it to draw.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/layer.h"
#include "engine/renderer.h"
#include "shared/temp_folder.h"

namespace drawtest {

namespace fs = std::filesystem;

// The screen-class folder the tests put their pictures in.
inline const char* kClassFolder = "480x800";

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir : public florbintest::TempFolder {
 public:
  TempDir() : TempFolder("florbin-draw") {}
};

// Writes a w x h PNG of one colour.
inline void writePng(const std::string& file, int w, int h, SDL_Color c) {
  fs::create_directories(fs::path(file).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

inline void writeText(const std::string& file, const std::string& text) {
  fs::create_directories(fs::path(file).parent_path());
  std::ofstream(file) << text;
}

// A runtime over a temporary resource root, with a running empty scene.
class World {
 public:
  explicit World(eng::RenderMode mode = eng::RenderMode::None, eng::Size frame = {480, 800}) {
    eng::EngineConfig config;
    config.frameSize = frame;
    config.render = mode;
    config.resourceRoot = dir_.path();
    config.dataDir = dir_.path() + "/data";
    config.clockStart = 1700000000;
    config.seed = 7;
    engine_ = std::make_unique<eng::Engine>(config);
    viewOpen_ = engine_->openView("drawing test");
    engine_->files().setSearchPaths({kClassFolder});
    scene_ = eng::Scene::create();
    engine_->director().runWithScene(scene_);
  }
  ~World() { engine_.reset(); }

  // Path of a resource inside the screen-class folder.
  std::string resource(const std::string& relative) const { return dir_.path() + "/" + kClassFolder + "/" + relative; }
  void picture(const std::string& relative, int w, int h, SDL_Color c = {255, 255, 255, 255}) {
    writePng(resource(relative), w, h, c);
  }
  eng::Engine& engine() { return *engine_; }
  eng::Scene* scene() { return scene_; }
  bool viewOpen() const { return viewOpen_; }
  const std::string& root() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::unique_ptr<eng::Engine> engine_;
  eng::Scene* scene_ = nullptr;
  bool viewOpen_ = false;
};

// Remembers every draw request; draws nothing.
class RecordingRenderer : public eng::Renderer {
 public:
  struct TextureDraw {
    eng::Texture* texture;
    eng::Affine toWorld;
    eng::Size size;
    eng::Color4B tint;
    eng::BlendMode blend;
  };
  struct QuadDraw {
    eng::Texture* texture;
    std::vector<eng::TexturedQuad> quads;
    eng::BlendMode blend;
  };
  void drawTexture(eng::Texture* tex, const eng::Affine& toWorld, eng::Size size, eng::Color4B tint,
                   eng::BlendMode blend, bool, bool) override {
    ++drawCalls_;
    textures.push_back({tex, toWorld, size, tint, blend});
  }
  void drawTextureQuads(eng::Texture* tex, const std::vector<eng::TexturedQuad>& q, eng::BlendMode blend) override {
    ++drawCalls_;
    quads.push_back({tex, q, blend});
  }
  void drawRect(const eng::Affine&, eng::Size, eng::Color4B) override { ++drawCalls_; }
  void drawPolyline(const eng::Affine&, const std::vector<eng::Vec2>& points, eng::Color4F, float) override {
    ++drawCalls_;
    polylines.push_back(points);
  }
  void beginFrame() override { clear(); }
  void endFrame() override {}
  bool readPixels(int*, int*, std::vector<uint8_t>*) override { return false; }
  void clear() {
    drawCalls_ = 0;
    textures.clear();
    quads.clear();
    polylines.clear();
  }
  std::vector<TextureDraw> textures;
  std::vector<QuadDraw> quads;
  std::vector<std::vector<eng::Vec2>> polylines;
};

// Collects what the runtime writes to standard error while it lives.
class StderrCapture {
 public:
  StderrCapture() { ::testing::internal::CaptureStderr(); }
  ~StderrCapture() {
    if (!taken_) ::testing::internal::GetCapturedStderr();
  }
  std::string take() {
    taken_ = true;
    return ::testing::internal::GetCapturedStderr();
  }

 private:
  bool taken_ = false;
};

inline size_t countLines(const std::string& text, const std::string& containing) {
  size_t n = 0, start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (text.substr(start, end - start).find(containing) != std::string::npos) ++n;
    start = end + 1;
  }
  return n;
}

}  // namespace drawtest
