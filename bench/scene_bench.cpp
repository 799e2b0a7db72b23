// What a frame of each game scene costs next to two floors: a minimal SDL loop that draws what
// can be seen of the same frames, and a loop that writes each pixel of the frame once.
//
// Each scene (the room at rest, the room with the food tray up, the diary's history and every
// mini-game of the games table left alone) runs headless at 1080x1920 as `florbin --headless`
// runs it. Its frames are first recorded as they go to SDL after culling (the textures, blend
// modes and triangles of every batch, before any of them is drawn from a composed picture); the
// minimal loop then plays those frames back with nothing but SDL_RenderClear,
// SDL_RenderGeometry and SDL_RenderPresent, on its own copies of the textures. Then, in
// alternating blocks of frames, it times:
//   engine    the runtime as it ships: timers, actions, scene walk, culling, the pieces that stay
//             put drawn from their composed picture, drawing (only where the frame changed, the
//             offscreen back buffer keeping the last one), present, and the driver wait every few
//             frames that keeps headless memory bounded;
//   minimal   the recorded frames played back, with the same driver wait;
//   fill      one unblended quad of a frame-sized picture over the whole frame, presented, with
//             the same driver wait: each pixel written once, the least a whole frame can cost;
//   whole     the runtime drawing every frame whole (the composed picture and the moving pieces);
//   nocomp    the runtime drawing every piece of every frame whole (the frame of before composing);
//   nocull    the runtime drawing everything it is asked to, blended, without composing and
//             without the driver wait (the frame of before culling);
//   nowait    the runtime as it ships but without the driver wait (what the wait costs).
// Every block ends by waiting for the driver to finish, so the figures are whole frame costs,
// not the time to hand the frames over. It prints the median CPU (all threads of the process,
// the software driver's included) and wall milliseconds per frame of each, the ratios, then
// `scene-cost-ratio` of the worst scene against the minimal loop and `fill-ratio` of the
// worst scene against the loop that writes each pixel once (each the larger of the scene's CPU
// and wall ratios).
//
// Then each game is played as a player plays it, by its replay (played_games.h; the finger's
// points brought to the frame's size), from its start on a fresh runtime. A first run, untimed,
// reads every frame back and notes the 16-pixel tiles that differ from the frame before. Then,
// in rounds, it times:
//   engine    the whole play as the runtime ships, every frame drawn;
//   fill      as many frames writing each pixel once (as above);
//   change    as many frames copying only the tiles that changed in the play's own frames, pixel
//             for pixel from a frame-sized picture, into a back buffer that keeps the last frame.
// It prints their medians and ratios, `play-change-ratio` of the worst game against the changed
// pixels and last `play-fill-ratio` of the worst game against each pixel once.
//
//   scene_bench [--size WxH] [--blocks N] [--frames N] [--rounds N] [--frames-in-flight N]
//               [label...]
//       the frame is 1080x1920 unless --size says; labels: room, room-tray, diary-history, the
//       games' names (at rest), rescueme-level1 and rescueme-level60 (RescueMe at rest on its
//       first and 60th level, each cleared into) and <game>-played; --rounds of each played
//       game (3);
//       --frames-in-flight tries another length of the driver's queue than the runtime's own
#include <SDL.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "desktop/replay_player.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/scene_registry.h"
#include "engine/settings.h"
#include "engine/texture.h"
#include "florbin/app_delegate.h"
#include "games/game_table.h"
#include "games/rescueme/rescue_me.h"
#include "games/rescueme/rescue_me_manager.h"
#include "played_games.h"

namespace fs = std::filesystem;

namespace {

int kWidth = 1080, kHeight = 1920;  // --size
constexpr double kStep = 1.0 / 60;
constexpr time_t kClockStart = 1798538400;  // 2026-12-30 10:00 UTC, a fixed day

// ---- the scenes ----

// A tap at a place given as fractions of the screen (from the lower left).
struct Tap {
  double at;  // seconds after the scene started
  float x, y;
};

struct BenchScene {
  std::string label, scene;
  std::vector<Tap> taps;
  double settle = 2.0;  // seconds of play before recording
  bool diaryMonth = false;
  int rescueLevel = 0;  // RescueMe: the level cleared into, its board risen and ready, before recording
};

// The room's top bar and the diary's history button, where the replays tap them at 480x800.
std::vector<BenchScene> benchScenes() {
  std::vector<BenchScene> list = {
      {"room", "home", {}, 2.0},
      {"room-tray", "home", {{1.0, 200 / 480.0f, 764 / 800.0f}}, 2.5},
      {"diary-history", "statistic", {{1.0, 455 / 480.0f, 25 / 800.0f}}, 2.5, true},
  };
  for (const MiniGame& game : miniGames()) list.push_back({game.name, game.name, {}, 2.0});
  // RescueMe's first level and its 60th (22 angels to rescue instead of 4), each reached the
  // game's way: a level cleared into it.
  for (int level : {1, 60})
    list.push_back({"rescueme-level" + std::to_string(level), "rescueme", {}, 2.0, false, level});
  return list;
}

// A month of moods before the benchmark's day, so the history has a curve to draw.
void writeDiaryMonth(eng::Engine& engine) {
  time_t day = kClockStart;
  std::tm date{};
  localtime_r(&day, &date);
  for (int k = 1; k <= 31; ++k) {
    GameManager::DatePlusDays(&date, -1);
    engine.settings().setFloat(GameManager::moodKeyForDay(&date), float(k % 11) - 5.0f);
  }
}

// ---- measuring ----

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Cost {
  double cpuMs = 0, wallMs = 0;  // per frame
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

struct Samples {
  std::vector<double> cpu, wall;
  void add(double cpuS, double wallS, int frames) {
    cpu.push_back(cpuS * 1000 / frames);
    wall.push_back(wallS * 1000 / frames);
  }
  Cost cost() const { return {median(cpu), median(wall)}; }
};

// Times one block of frames, ended by waiting for the driver.
template <class F>
void timeBlock(Samples* out, int frames, F&& frame, const std::function<void()>& finish) {
  const double c0 = cpuSeconds(), w0 = wallSeconds();
  for (int i = 0; i < frames; ++i) frame();
  finish();
  out->add(cpuSeconds() - c0, wallSeconds() - w0, frames);
}

// ---- the minimal loop ----

struct Batch {
  SDL_Texture* texture;  // the loop's own copy, or null for plain colour
  SDL_BlendMode blend;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};
using RecordedFrame = std::vector<Batch>;

// Records the batches of the frames drawn while it listens, on copies of their textures.
class Recorder {
 public:
  explicit Recorder(SDL_Renderer* r) : r_(r) {}
  ~Recorder() {
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy);
  }
  static void tap(void* self, const eng::Texture* picture, SDL_Texture*, int blend, const SDL_Vertex* v, int nv,
                  const int* idx, int ni) {
    auto* rec = static_cast<Recorder*>(self);
    if (!rec->listening_) return;
    rec->frames_.back().push_back({rec->copyOf(picture), SDL_BlendMode(blend), std::vector<SDL_Vertex>(v, v + nv),
                                   std::vector<int>(idx, idx + ni)});
  }
  void startFrame() {
    listening_ = true;
    frames_.emplace_back();
  }
  void clearFrames() { frames_.clear(); }
  void stop() { listening_ = false; }
  const std::vector<RecordedFrame>& frames() const { return frames_; }

 private:
  // A picture is known by its address and its pixels' address: labels get new pictures when
  // their text changes.
  SDL_Texture* copyOf(const eng::Texture* picture) {
    if (!picture || !picture->surface()) return nullptr;
    auto key = std::make_pair(picture, picture->surface());
    auto it = copies_.find(key);
    if (it != copies_.end()) return it->second;
    SDL_Texture* copy = SDL_CreateTextureFromSurface(r_, const_cast<SDL_Surface*>(picture->surface()));
    if (copy) SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    copies_[key] = copy;
    return copy;
  }
  SDL_Renderer* r_;
  bool listening_ = false;
  std::vector<RecordedFrame> frames_;
  std::map<std::pair<const eng::Texture*, const SDL_Surface*>, SDL_Texture*> copies_;
};

void playFrame(SDL_Renderer* r, const RecordedFrame& frame) {
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  for (const Batch& b : frame) {
    if (b.texture) SDL_SetTextureBlendMode(b.texture, b.blend);
    else SDL_SetRenderDrawBlendMode(r, b.blend);
    SDL_RenderGeometry(r, b.texture, b.vertices.data(), int(b.vertices.size()), b.indices.data(),
                       int(b.indices.size()));
  }
  SDL_RenderPresent(r);
}

// One frame that writes each pixel once: a frame-sized picture drawn unblended over the whole
// frame, pixel for pixel, and presented.
class FillLoop {
 public:
  explicit FillLoop(SDL_Renderer* r) : r_(r), picture_(floorPicture(r, kWidth, kHeight)) {}
  ~FillLoop() {
    if (picture_) SDL_DestroyTexture(picture_);
  }
  void frame() {
    const SDL_Color white{255, 255, 255, 255};
    const float w = kWidth, h = kHeight;
    const SDL_Vertex v[4] = {
        {{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, picture_, v, 4, indices, 6);
    SDL_RenderPresent(r_);
  }

 private:
  SDL_Renderer* r_;
  SDL_Texture* picture_ = nullptr;
};

// ---- one scene ----

struct SceneResult {
  std::string label;
  Cost engine, minimal, fill, whole, nocomp, nocull, nowait;
  size_t quadsAsked = 0, quadsDrawn = 0;
  static double against(const Cost& a, const Cost& b) {
    double cpu = b.cpuMs > 0 ? a.cpuMs / b.cpuMs : 0;
    double wall = b.wallMs > 0 ? a.wallMs / b.wallMs : 0;
    return std::max(cpu, wall);
  }
  double ratio() const { return against(engine, minimal); }
  double fillRatio() const { return against(engine, fill); }
};

void settle(eng::Engine& engine, const BenchScene& s) {
  double t = 0;
  size_t next = 0;
  while (t < s.settle) {
    while (next < s.taps.size() && s.taps[next].at <= t) {
      eng::Vec2 p{s.taps[next].x * kWidth, s.taps[next].y * kHeight};
      engine.touchDown(p);
      engine.stepFrame(kStep);
      engine.touchUp(p);
      ++next;
    }
    engine.stepFrame(kStep);
    t += kStep;
  }
  if (s.rescueLevel <= 0) return;
  eng::Scene* scene = engine.director().getRunningScene();
  auto* game = scene && !scene->getChildren().empty() ? dynamic_cast<RescueMe*>(scene->getChildren()[0].get())
                                                      : nullptr;
  if (!game) return;
  RescueMeManager::playingLevel = s.rescueLevel - 1;
  game->levelClear();
  // The bursts, the banner, the new background, the board rising and the ready sign.
  for (int frame = 0; frame < 12 * 60; ++frame) engine.stepFrame(kStep);
}

size_t quadsOf(const RecordedFrame& f) {
  size_t n = 0;
  for (const Batch& b : f) n += b.indices.size() / 6;
  return n;
}

bool runScene(const BenchScene& s, int blocks, int frames, int perFinish, SceneResult* out) {
  const fs::path data = fs::temp_directory_path() / ("florbin-scene-bench-" + std::to_string(getpid()));
  fs::remove_all(data);
  eng::EngineConfig config;
  config.frameSize = {float(kWidth), float(kHeight)};
  config.render = eng::RenderMode::Offscreen;
  config.resourceRoot = FLORBIN_BENCH_RESOURCES;
  config.dataDir = data.string();
  config.clockStart = kClockStart;
  config.seed = 7;
  config.startScene = s.scene;
  bool ok = false;
  {
    eng::Engine engine(config);
    if (s.diaryMonth) writeDiaryMonth(engine);
    AppDelegate app;
    if (engine.openView(config.windowTitle) && engine.renderer() && engine.launch(app)) {
      eng::Renderer& renderer = *engine.renderer();
      if (perFinish > 0) renderer.setFramesInFlight(perFinish);
      SDL_Renderer* sdl = renderer.sdl();
      settle(engine, s);

      // One frame as asked and as drawn, to count the quads culling leaves out.
      Recorder recorder(sdl), everything(sdl);
      renderer.setCulling(false);
      renderer.setBatchTap(&Recorder::tap, &everything);
      everything.startFrame();
      engine.stepFrame(kStep);
      everything.stop();
      renderer.setCulling(true);

      auto finish = [&] { renderer.finish(); };
      auto step = [&] { engine.stepFrame(kStep); };
      // The frames the minimal loop plays are recorded (untimed) just before each engine block,
      // so both draw the scene as it is at that moment (games change as they go on).
      auto record = [&] {
        recorder.clearFrames();
        renderer.setBatchTap(&Recorder::tap, &recorder);
        for (int i = 0; i < frames; ++i) {
          recorder.startFrame();
          engine.stepFrame(kStep);
        }
        recorder.stop();
        renderer.setBatchTap(nullptr, nullptr);
        finish();
      };
      // The two loops keep the driver's queue as short as a headless run does.
      const int framesInFlight = renderer.framesInFlight();
      size_t played = 0;
      auto play = [&] {
        playFrame(sdl, recorder.frames()[played++ % recorder.frames().size()]);
        renderer.paceFrame();
      };
      FillLoop filler(sdl);
      size_t filled = 0;
      auto fill = [&] {
        filler.frame();
        renderer.paceFrame();
      };
      Samples eng, min, fills, whole, nocomp, nocull, nowait;
      for (int b = 0; b < blocks; ++b) {
        record();
        played = filled = 0;
        timeBlock(&eng, frames, step, finish);
        timeBlock(&min, frames, play, finish);
        timeBlock(&fills, frames, fill, finish);
        renderer.setPartialRedraws(false);
        timeBlock(&whole, frames, step, finish);
        renderer.setComposing(false);
        timeBlock(&nocomp, frames, step, finish);
        renderer.setCulling(false);
        renderer.setFramesInFlight(1 << 20);
        timeBlock(&nocull, frames, step, finish);
        renderer.setCulling(true);
        renderer.setComposing(true);
        renderer.setPartialRedraws(true);
        timeBlock(&nowait, frames, step, finish);
        renderer.setFramesInFlight(framesInFlight);
      }
      out->quadsDrawn = quadsOf(recorder.frames().front());
      out->quadsAsked = quadsOf(everything.frames().front());
      out->label = s.label;
      out->engine = eng.cost();
      out->minimal = min.cost();
      out->fill = fills.cost();
      out->whole = whole.cost();
      out->nocomp = nocomp.cost();
      out->nocull = nocull.cost();
      out->nowait = nowait.cost();
      ok = true;
    }
  }
  std::error_code ec;
  fs::remove_all(data, ec);
  return ok;
}

// ---- the games played ----

struct PlayResult {
  std::string label;
  Cost engine, fill, change;
  size_t frames = 0;
  double changedShare = 0;  // of the frames' pixels, in the tiles that differ from the frame before
  static double against(const Cost& a, const Cost& b) { return SceneResult::against(a, b); }
  double fillRatio() const { return against(engine, fill); }
  double changeRatio() const { return against(engine, change); }
};

eng::EngineConfig playConfig(const PlayedGame& game, const PlayScript& script, const fs::path& data) {
  eng::EngineConfig config;
  config.frameSize = {float(kWidth), float(kHeight)};
  config.render = eng::RenderMode::Offscreen;
  config.resourceRoot = FLORBIN_BENCH_RESOURCES;
  config.dataDir = data.string();
  config.clockStart = script.clock;
  config.seed = script.seed;
  config.startScene = game.scene;
  return config;
}

// Plays the script from the game's start on a fresh runtime: `frame(engine)` after each frame,
// once every picture of the scene is decoded. False when the runtime cannot run headless.
template <class F>
bool playThrough(const PlayedGame& game, const PlayScript& script, F&& afterLaunch, const std::function<void()>& each) {
  const fs::path data = fs::temp_directory_path() / ("florbin-scene-bench-" + std::to_string(getpid()));
  fs::remove_all(data);
  bool ok = false;
  {
    const eng::EngineConfig config = playConfig(game, script, data);
    eng::Engine engine(config);
    AppDelegate app;
    if (engine.openView(config.windowTitle) && engine.renderer() && engine.launch(app)) {
      engine.textures().finishDecoding();
      engine.renderer()->finish();
      desktop::ReplayPlayer player(engine, script.input);
      afterLaunch(engine);
      for (long frame = 0;; ++frame) {
        const double now = double(frame) * kStep;
        player.feedDue(now);
        if (now >= script.end || engine.quitRequested()) break;
        engine.stepFrame(kStep);
        each();
      }
      ok = true;
    }
  }
  std::error_code ec;
  fs::remove_all(data, ec);
  return ok;
}

bool runPlayed(const PlayedGame& game, int rounds, PlayResult* out) {
  PlayScript script;
  std::string error;
  if (!loadPlay(game, kWidth, kHeight, &script, &error)) {
    std::fprintf(stderr, "scene_bench: %s: %s\n", game.label.c_str(), error.c_str());
    return false;
  }
  // The frames the game shows, read back as they are presented (untimed), and their changed tiles.
  std::vector<ChangedTiles> changes;
  size_t changedPixels = 0;
  std::vector<uint8_t> last, now(size_t(kWidth) * size_t(kHeight) * 4);
  SDL_Renderer* sdl = nullptr;
  auto readBack = [&] {
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, now.data(), kWidth * 4);
    size_t pixels = 0;
    changes.push_back(changedTiles(last, now, kWidth, kHeight, &pixels));
    changedPixels += pixels;
    last.swap(now);
    now.resize(last.size());
  };
  auto rendererOf = [&](eng::Engine& engine) { sdl = engine.renderer()->sdl(); };
  if (!playThrough(game, script, rendererOf, readBack) || changes.empty()) return false;

  Samples eng, fills, copies;
  for (int round = 0; round < rounds; ++round) {
    double c0 = 0, w0 = 0;
    eng::Renderer* renderer = nullptr;
    auto start = [&](eng::Engine& engine) {
      renderer = engine.renderer();
      c0 = cpuSeconds();
      w0 = wallSeconds();
    };
    size_t frames = 0;
    // The floors are drawn on the same renderer, once the game's run is timed.
    auto timeFloors = [&] {
      if (++frames < changes.size()) return;
      renderer->finish();
      eng.add(cpuSeconds() - c0, wallSeconds() - w0, int(frames));
      FillLoop filler(renderer->sdl());
      timeBlock(
          &fills, int(frames), [&] { filler.frame(), renderer->paceFrame(); }, [&] { renderer->finish(); });
      TileCopyLoop copier(renderer->sdl(), kWidth, kHeight);
      size_t k = 0;
      timeBlock(
          &copies, int(frames), [&] { copier.frame(changes[k++]), renderer->paceFrame(); },
          [&] { renderer->finish(); });
    };
    if (!playThrough(game, script, start, timeFloors)) return false;
  }
  out->label = game.label;
  out->frames = changes.size();
  out->changedShare = double(changedPixels) / (double(kWidth) * double(kHeight) * double(changes.size()));
  out->engine = eng.cost();
  out->fill = fills.cost();
  out->change = copies.cost();
  return true;
}

void print(const PlayResult& r) {
  auto line = [&](const char* what, const Cost& c) {
    std::printf("%-16s %-8s cpu-ms %7.3f  wall-ms %7.3f\n", r.label.c_str(), what, c.cpuMs, c.wallMs);
  };
  line("engine", r.engine);
  line("fill", r.fill);
  line("change", r.change);
  auto q = [](double a, double b) { return b > 0 ? a / b : 0.0; };
  std::printf(
      "%-16s %zu frames, %.1f %% of their pixels changed | engine/fill cpu %.3f wall %.3f | engine/change cpu %.3f "
      "wall %.3f\n",
      r.label.c_str(), r.frames, r.changedShare * 100, q(r.engine.cpuMs, r.fill.cpuMs),
      q(r.engine.wallMs, r.fill.wallMs), q(r.engine.cpuMs, r.change.cpuMs), q(r.engine.wallMs, r.change.wallMs));
  std::fflush(stdout);
}

void print(const SceneResult& r) {
  auto line = [&](const char* what, const Cost& c) {
    std::printf("%-14s %-8s cpu-ms %7.3f  wall-ms %7.3f\n", r.label.c_str(), what, c.cpuMs, c.wallMs);
  };
  line("engine", r.engine);
  line("minimal", r.minimal);
  line("fill", r.fill);
  line("whole", r.whole);
  line("nocomp", r.nocomp);
  line("nocull", r.nocull);
  line("nowait", r.nowait);
  auto q = [](double a, double b) { return b > 0 ? a / b : 0.0; };
  std::printf("%-14s quads drawn %zu of %zu asked\n", r.label.c_str(), r.quadsDrawn, r.quadsAsked);
  std::printf(
      "%-14s ratio engine/minimal cpu %.3f wall %.3f | engine/fill cpu %.3f wall %.3f | whole/fill cpu %.3f wall "
      "%.3f | engine/nocomp cpu %.3f wall %.3f | engine/nocull cpu %.3f wall %.3f | engine/nowait wall %.3f\n",
      r.label.c_str(), q(r.engine.cpuMs, r.minimal.cpuMs), q(r.engine.wallMs, r.minimal.wallMs),
      q(r.engine.cpuMs, r.fill.cpuMs), q(r.engine.wallMs, r.fill.wallMs), q(r.whole.cpuMs, r.fill.cpuMs),
      q(r.whole.wallMs, r.fill.wallMs), q(r.engine.cpuMs, r.nocomp.cpuMs), q(r.engine.wallMs, r.nocomp.wallMs),
      q(r.engine.cpuMs, r.nocull.cpuMs), q(r.engine.wallMs, r.nocull.wallMs), q(r.engine.wallMs, r.nowait.wallMs));
  std::fflush(stdout);
}

}  // namespace

void printIdle(const std::vector<SceneResult>& results);

int main(int argc, char** argv) {
  int blocks = 7, frames = 48, perFinish = 0;  // 0: the runtime's own length of the driver's queue
  int rounds = 3;
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--blocks") && i + 1 < argc) blocks = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &kWidth, &kHeight) != 2 || kWidth < 100 || kHeight < 100 || kWidth > 4096 ||
          kHeight > 4096) {
        std::fprintf(stderr, "scene_bench: --size WxH, each side 100..4096\n");
        return 2;
      }
    } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::max(4, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--frames-in-flight") && i + 1 < argc) perFinish = std::max(1, std::atoi(argv[++i]));
    else wanted.push_back(argv[i]);
  }
  eng::setLogLevel(eng::LogLevel::Error);
  AppDelegate registersTheScenes;
  (void)registersTheScenes;
  std::printf("frame %dx%d headless, %d blocks of %d frames per kind%s\n", kWidth, kHeight, blocks, frames,
              perFinish > 0 ? (", " + std::to_string(perFinish) + " frames in flight").c_str() : "");
  std::vector<SceneResult> results;
  for (const BenchScene& s : benchScenes()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), s.label) == wanted.end()) continue;
    if (!eng::SceneRegistry::instance().has(s.scene)) {
      std::printf("%-14s no scene named \"%s\"; left out\n", s.label.c_str(), s.scene.c_str());
      continue;
    }
    SceneResult r;
    if (!runScene(s, blocks, frames, perFinish, &r)) {
      std::fprintf(stderr, "scene_bench: %s cannot run headless\n", s.label.c_str());
      return 1;
    }
    print(r);
    results.push_back(r);
  }
  std::vector<PlayResult> played;
  for (const PlayedGame& game : playedGames()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), game.label) == wanted.end()) continue;
    PlayResult r;
    if (!runPlayed(game, rounds, &r)) {
      std::fprintf(stderr, "scene_bench: %s cannot be played headless\n", game.label.c_str());
      return 1;
    }
    print(r);
    played.push_back(r);
  }
  if (results.empty() && played.empty()) return 1;
  if (!results.empty()) printIdle(results);
  if (played.empty()) return 0;
  auto worstChange = std::max_element(played.begin(), played.end(), [](const PlayResult& a, const PlayResult& b) {
    return a.changeRatio() < b.changeRatio();
  });
  auto worstPlayFill = std::max_element(played.begin(), played.end(), [](const PlayResult& a, const PlayResult& b) {
    return a.fillRatio() < b.fillRatio();
  });
  std::printf("play-change-ratio %s %.3f\n", worstChange->label.c_str(), worstChange->changeRatio());
  std::printf("play-fill-ratio %s %.3f\n", worstPlayFill->label.c_str(), worstPlayFill->fillRatio());
  return 0;
}

void printIdle(const std::vector<SceneResult>& results) {
  auto worst = std::max_element(results.begin(), results.end(),
                                [](const SceneResult& a, const SceneResult& b) { return a.ratio() < b.ratio(); });
  auto worstFill = std::max_element(results.begin(), results.end(), [](const SceneResult& a, const SceneResult& b) {
    return a.fillRatio() < b.fillRatio();
  });
  std::printf("worst scene: %s\n", worst->label.c_str());
  std::printf("scene-cost-ratio %.3f\n", worst->ratio());
  std::printf("fill-ratio %s %.3f\n", worstFill->label.c_str(), worstFill->fillRatio());
}
