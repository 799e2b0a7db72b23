// What a frame of the runtime costs next to a bare SDL loop drawing the same picture.
//
// Both run headless (SDL's offscreen video) at 1080x1920 on the same SDL renderer, in
// alternating blocks of frames. The runtime frame is Engine::stepFrame: actions, timers, the
// scene-graph walk, drawing and present. The bare loop keeps its own arrays of the same quads
// (520 rotating, gliding sprites in the same textures and order, 500 particles, 10 text
// pictures), moves them with plain arithmetic and draws them with SDL_RenderGeometry, batched by
// texture the way any careful hand-written loop would, and waits for the driver as often as the
// runtime's offscreen frames do. Whole blocks of frames are timed, each ended by waiting for the
// driver to finish, so the figures are real frame costs and not the time to hand frames over.
// It prints each median frame time (wall and CPU of all threads, the software driver's
// included), the start-up time, and last the ratio runtime / bare loop.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kSprites = 520, kRun = 26;  // sprites share a texture in runs of 26
constexpr int kEmitters = 5, kParticlesEach = 100;
constexpr int kLabels = 10;
constexpr int kWarmupFrames = 120, kBlockFrames = 96, kBlocks = 9;
constexpr float kDt = 1.0f / 60;
const char* kTextures[] = {"bench/ball.png", "bench/star.png", "bench/leaf.png", "bench/drop.png"};
const char* kParticleTexture = "bench/spark.png";
const char* kFont = "bench/font.ttf";

// A soft round blob of one colour: enough to make every pixel of a quad go through blending.
void writeBlob(const fs::path& file, int size, SDL_Color c) {
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888);
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
      float a = std::clamp(1.5f - 1.5f * std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, uint8_t(a * 255));
    }
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

// A TrueType font for the labels: the game's own when baked, else the machine's sans font.
std::string findFont() {
  for (const char* folder : {"480x800", "800x1280", "320x480"}) {
    fs::path baked = fs::path(FLORBIN_BENCH_RESOURCES) / folder / "fonts" / "Handlee-Regular.ttf";
    if (fs::exists(baked)) return baked.string();
  }
  std::string found;
  if (FILE* p = popen("fc-match --format=%{file} sans:fontformat=TrueType 2>/dev/null", "r")) {
    char buf[1024];
    while (fgets(buf, sizeof buf, p)) found += buf;
    pclose(p);
  }
  return fs::exists(found) ? found : "";
}

struct SpritePlan {
  int texture;
  float x, y, size, spin, glide;  // spin: degrees per second; glide: pixels per second to the right
};

std::vector<SpritePlan> planSprites() {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> ux(60, kWidth - 60), uy(60, kHeight - 60), us(40, 90);
  std::vector<SpritePlan> plan;
  for (int i = 0; i < kSprites; ++i) plan.push_back({(i / kRun) % 4, ux(rng), uy(rng), us(rng), 180.0f, 40.0f});
  return plan;
}

eng::Vec2 emitterAt(int e) { return {180.0f + 180.0f * e, 300.0f + 260.0f * e}; }

// ---- the runtime's stress scene ----

eng::ParticleConfig sparkConfig() {
  eng::ParticleConfig c = eng::ParticleConfig::fireworks();
  c.texture = kParticleTexture;
  c.totalParticles = kParticlesEach;
  c.emissionRate = kParticlesEach / 1.5f;
  c.life = 1.5f;
  c.lifeVar = 0;
  c.startSize = 24;
  c.startSizeVar = 0;
  return c;
}

void buildStressScene(eng::Scene* scene, const std::vector<SpritePlan>& plan, bool withLabels) {
  using namespace eng::act;
  for (const SpritePlan& p : plan) {
    eng::Sprite* s = eng::Sprite::create(kTextures[p.texture]);
    s->setPosition(p.x, p.y);
    s->setScale(p.size / 64);
    scene->addChild(s);
    s->runAction(repeatForever(seq(rotateTo(1, p.spin), rotateTo(1, 0))));
    s->runAction(repeatForever(seq(moveBy(1, {p.glide, 0}), moveBy(1, {-p.glide, 0}))));
  }
  for (int e = 0; e < kEmitters; ++e) {
    eng::ParticleSystem* ps = eng::ParticleSystem::create(sparkConfig());
    ps->setPosition(emitterAt(e));
    scene->addChild(ps);
  }
  if (!withLabels) return;
  for (int i = 0; i < kLabels; ++i) {
    eng::Label* l = eng::Label::createWithTTF("Tibos says hello " + std::to_string(i), kFont, 48);
    l->setPosition(kWidth / 2.0f, 200.0f + 160.0f * i);
    scene->addChild(l);
  }
}

// ---- the bare SDL loop ----

struct BareParticle {
  float x, y, vx, vy, life;
};

class BareLoop {
 public:
  BareLoop(SDL_Renderer* r, const fs::path& art, const std::vector<SpritePlan>& plan, const std::string& font)
      : r_(r), plan_(plan) {
    for (const char* t : kTextures) textures_.push_back(IMG_LoadTexture(r, (art / t).string().c_str()));
    spark_ = IMG_LoadTexture(r, (art / kParticleTexture).string().c_str());
    for (SDL_Texture* t : textures_) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureScaleMode(spark_, SDL_ScaleModeLinear);
    if (!font.empty() && (TTF_WasInit() || TTF_Init() == 0)) {
      TTF_Font* f = TTF_OpenFont(font.c_str(), 48);
      for (int i = 0; f && i < kLabels; ++i) {
        std::string text = "Tibos says hello " + std::to_string(i);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), {255, 255, 255, 255});
        labels_.push_back({SDL_CreateTextureFromSurface(r, s), float(s->w), float(s->h)});
        SDL_FreeSurface(s);
      }
      if (f) TTF_CloseFont(f);
    }
    particles_.resize(kEmitters * kParticlesEach);
    for (size_t i = 0; i < particles_.size(); ++i) respawn(i, float(i % kParticlesEach) / kParticlesEach * 1.5f);
  }
  ~BareLoop() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    SDL_DestroyTexture(spark_);
    for (auto& l : labels_) SDL_DestroyTexture(l.tex);
  }

  // One frame; with `shot`, the frame is also written there before it is presented.
  void frame(const std::string& shot = "") {
    t_ += kDt;
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    drawSprites();
    drawParticles();
    drawLabels();
    flush();
    if (!shot.empty()) save(shot);
    SDL_RenderPresent(r_);
  }

 private:
  struct LabelTex {
    SDL_Texture* tex;
    float w, h;
  };

  void save(const std::string& file) {
    std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4);
    if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), kWidth * 4) == 0)
      eng::saveImageFile(file, kWidth, kHeight, rgba);
  }

  void respawn(size_t i, float age) {
    std::uniform_real_distribution<float> angle(70, 110), speed(130, 230);
    float a = angle(rng_) * float(M_PI) / 180, v = speed(rng_);
    eng::Vec2 at = emitterAt(int(i / kParticlesEach));
    particles_[i] = {at.x, at.y, std::cos(a) * v, std::sin(a) * v, 1.5f - age};
  }

  // Triangle-wave phase of a 2 s back-and-forth, 0..1..0.
  float swing() const {
    float ph = std::fmod(t_, 2.0f);
    return ph < 1 ? ph : 2 - ph;
  }

  void quad(SDL_Texture* tex, float cx, float cy, float w, float h, float degrees, SDL_Color c) {
    if (tex != batchTex_) {
      flush();
      batchTex_ = tex;
    }
    float a = -degrees * float(M_PI) / 180, ca = std::cos(a), sa = std::sin(a);
    const float ox[4] = {-w / 2, w / 2, w / 2, -w / 2}, oy[4] = {-h / 2, -h / 2, h / 2, h / 2};
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    int base = int(verts_.size());
    for (int k = 0; k < 4; ++k) {
      float x = cx + ox[k] * ca - oy[k] * sa, y = cy + ox[k] * sa + oy[k] * ca;
      verts_.push_back({{x, kHeight - y}, c, uv[k]});
    }
    for (int k : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + k);
  }

  void flush() {
    if (verts_.empty()) return;
    SDL_SetTextureBlendMode(batchTex_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, batchTex_, verts_.data(), int(verts_.size()), idx_.data(), int(idx_.size()));
    verts_.clear();
    idx_.clear();
  }

  void drawSprites() {
    float s = swing();
    for (const SpritePlan& p : plan_)
      quad(textures_[p.texture], p.x + p.glide * s, p.y, p.size, p.size, p.spin * s, {255, 255, 255, 255});
  }

  void drawParticles() {
    for (size_t i = 0; i < particles_.size(); ++i) {
      BareParticle& p = particles_[i];
      p.life -= kDt;
      if (p.life <= 0) respawn(i, 0);
      p.vy -= 90 * kDt;
      p.x += p.vx * kDt;
      p.y += p.vy * kDt;
      uint8_t alpha = uint8_t(std::clamp(p.life / 1.5f, 0.0f, 1.0f) * 255);
      quad(spark_, p.x, p.y, 24, 24, 0, {200, 200, 200, alpha});
    }
  }

  void drawLabels() {
    for (size_t i = 0; i < labels_.size(); ++i)
      quad(labels_[i].tex, kWidth / 2.0f, 200.0f + 160.0f * float(i), labels_[i].w, labels_[i].h, 0,
           {255, 255, 255, 255});
  }

  SDL_Renderer* r_;
  std::vector<SpritePlan> plan_;
  std::vector<SDL_Texture*> textures_;
  SDL_Texture* spark_ = nullptr;
  std::vector<LabelTex> labels_;
  std::vector<BareParticle> particles_;
  std::mt19937 rng_{99};
  float t_ = 0;
  SDL_Texture* batchTex_ = nullptr;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> idx_;
};

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Milliseconds per frame of a block of `frames` frames, ended by waiting for the driver; the
// CPU milliseconds per frame go to `cpuMs`.
template <class F>
double blockMillis(int frames, F&& frame, eng::Renderer& renderer, std::vector<double>* cpuMs) {
  const auto t0 = Clock::now();
  const double c0 = cpuSeconds();
  for (int i = 0; i < frames; ++i) frame();
  renderer.finish();
  cpuMs->push_back((cpuSeconds() - c0) * 1000 / frames);
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

}  // namespace

// With a folder argument, one frame of each loop is saved there as engine.png and minimal.png.
int main(int argc, char** argv) {
  const std::string shots = argc > 1 ? argv[1] : "";
  std::string tmpl = (fs::temp_directory_path() / "florbin-bench-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) {
    std::perror("frame_bench: temporary folder");
    return 1;
  }
  const fs::path root = tmpl, art = root / "art";
  writeBlob(art / kTextures[0], 64, {250, 120, 80, 255});
  writeBlob(art / kTextures[1], 64, {250, 230, 90, 255});
  writeBlob(art / kTextures[2], 64, {90, 220, 120, 255});
  writeBlob(art / kTextures[3], 64, {90, 160, 250, 255});
  writeBlob(art / kParticleTexture, 32, {255, 255, 255, 255});
  std::string font = findFont();
  if (!font.empty()) fs::copy_file(font, art / kFont);
  else std::printf("note: no TrueType font found; the 10 labels are left out of both loops\n");

  std::vector<SpritePlan> plan = planSprites();
  int rc = 0;
  {
    eng::EngineConfig config;
    config.frameSize = {kWidth, kHeight};
    config.render = eng::RenderMode::Offscreen;
    config.resourceRoot = root.string();
    config.dataDir = (root / "data").string();
    config.clockStart = 1700000000;
    eng::Engine engine(config);
    if (!engine.openView("frame bench") || !engine.renderer()) {
      std::fprintf(stderr, "frame_bench: no offscreen renderer\n");
      return 1;
    }
    engine.files().setSearchPaths({"art"});
    eng::Scene* scene = eng::Scene::create();
    buildStressScene(scene, plan, !font.empty());
    engine.director().runWithScene(scene);
    engine.stepFrame(kDt);
    std::printf("startup-to-first-frame-ms %.2f\n", engine.startupMillis());

    SDL_Renderer* sdl = engine.renderer()->sdl();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    std::printf("renderer: %s (%s), frame %dx%d\n", info.name ? info.name : "?",
                info.flags & SDL_RENDERER_ACCELERATED ? "accelerated" : "software", kWidth, kHeight);
    BareLoop bare(sdl, art, plan, font.empty() ? "" : (art / kFont).string());
    for (int i = 0; i < kWarmupFrames; ++i) {
      engine.stepFrame(kDt);
      bare.frame();
    }
    eng::Renderer& renderer = *engine.renderer();
    auto bareFrame = [&] {
      bare.frame();
      renderer.paceFrame();  // the driver's queue kept as short as the runtime keeps it
    };
    std::vector<double> engineMs, bareMs, engineCpu, bareCpu;
    for (int b = 0; b < kBlocks; ++b) {
      engineMs.push_back(blockMillis(
          kBlockFrames, [&] { engine.stepFrame(kDt); }, renderer, &engineCpu));
      bareMs.push_back(blockMillis(kBlockFrames, bareFrame, renderer, &bareCpu));
    }
    if (!shots.empty()) {
      engine.director().captureScreen(shots + "/engine.png", [](bool, const std::string&) {});
      engine.stepFrame(kDt);
      engine.stepFrame(kDt);
      bare.frame(shots + "/minimal.png");
    }
    size_t quads = kSprites + kEmitters * kParticlesEach + (font.empty() ? 0 : kLabels);
    std::printf("scene: %d sprites with running actions, %d emitters x %d particles, %d labels (%zu quads)\n", kSprites,
                kEmitters, kParticlesEach, font.empty() ? 0 : kLabels, quads);
    std::printf("frames timed: %d each, in alternating blocks of %d\n", kBlocks * kBlockFrames, kBlockFrames);
    double e = median(engineMs), m = median(bareMs);
    std::printf("engine-median-frame-cpu-ms %.3f\n", median(engineCpu));
    std::printf("minimal-median-frame-cpu-ms %.3f\n", median(bareCpu));
    std::printf("engine-median-frame-ms %.3f\n", e);
    std::printf("minimal-median-frame-ms %.3f\n", m);
    if (m <= 0) rc = 1;
    std::printf("frame-cost-ratio %.3f\n", m > 0 ? e / m : 0.0);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return rc;
}
