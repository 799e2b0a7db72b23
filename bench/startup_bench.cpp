// How soon the room's first frame comes, next to a minimal SDL loop that shows the same frame.
//
// For each frame size (480x800 and 1080x1920 unless sizes are named), a first process records the
// room's first frame as it goes to SDL: the files of its pictures, their blending and triangles.
// Then, in alternating rounds, a fresh process each time, forked from this one before anything
// of SDL runs here:
//   game     the runtime and the game started as `florbin --headless` starts them (settings
//            store, the room built and its pictures decoded as the game decodes them), the first
//            frame drawn and presented;
//   minimal  SDL's offscreen video, a window and its renderer, the files of that frame's
//            pictures decoded one after another and uploaded, the recorded triangles drawn and
//            presented;
// each timed from the fork to the end of its first frame, the driver having drawn it. The first
// round of each is a warm-up (the files are then in the page cache, as at a player's second
// start); the others are the figures. It prints the median, smallest and largest milliseconds of
// each, the median of the rounds' ratios (a round's two runs meet the same load on the machine)
// and that of the medians, and last `first-frame-ratio <worst size> <ratio>`.
//
//   startup_bench [--rounds N] [WxH...]
#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "florbin/app_delegate.h"

namespace fs = std::filesystem;

namespace {

constexpr time_t kClockStart = 1798538400;  // 2026-12-30 10:00 UTC, a fixed day
constexpr double kStep = 1.0 / 60;

double monotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- the recorded frame ----

// One batch of the frame: the file of its picture ("" for plain colour, or the pixels of a
// picture of no file, such as a label's), its blending and triangles.
struct Batch {
  std::string file;
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  int blend = 0;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

template <class T>
void put(std::ofstream& out, const std::vector<T>& v) {
  const uint64_t n = v.size();
  out.write(reinterpret_cast<const char*>(&n), sizeof n);
  out.write(reinterpret_cast<const char*>(v.data()), std::streamsize(n * sizeof(T)));
}

template <class T>
void get(std::ifstream& in, std::vector<T>* v) {
  uint64_t n = 0;
  in.read(reinterpret_cast<char*>(&n), sizeof n);
  v->resize(n);
  in.read(reinterpret_cast<char*>(v->data()), std::streamsize(n * sizeof(T)));
}

void save(const std::string& path, const std::vector<Batch>& frame) {
  std::ofstream out(path, std::ios::binary);
  for (const Batch& b : frame) {
    put(out, std::vector<char>(b.file.begin(), b.file.end()));
    const int head[3] = {b.w, b.h, b.blend};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    put(out, b.pixels);
    put(out, b.vertices);
    put(out, b.indices);
  }
}

std::vector<Batch> load(const std::string& path) {
  std::vector<Batch> frame;
  std::ifstream in(path, std::ios::binary);
  for (;;) {
    std::vector<char> file;
    get(in, &file);
    if (!in) break;
    Batch b;
    b.file.assign(file.begin(), file.end());
    int head[3] = {0, 0, 0};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    b.w = head[0];
    b.h = head[1];
    b.blend = head[2];
    get(in, &b.pixels);
    get(in, &b.vertices);
    get(in, &b.indices);
    frame.push_back(std::move(b));
  }
  return frame;
}

// ---- the two first frames ----

struct Run {
  eng::Size size;
  std::string data;  // the game's data folder, kept from round to round as a player's
};

eng::EngineConfig gameConfig(const Run& run) {
  eng::EngineConfig config;
  config.frameSize = run.size;
  config.render = eng::RenderMode::Offscreen;
  config.resourceRoot = FLORBIN_BENCH_RESOURCES;
  config.dataDir = run.data;
  config.clockStart = kClockStart;
  config.seed = 7;
  config.windowTitle = "startup bench";
  return config;
}

struct FrameTap {
  eng::Engine* engine;
  std::vector<Batch> frame;
  static void tap(void* self, const eng::Texture* picture, SDL_Texture*, int blend, const SDL_Vertex* v, int nv,
                  const int* idx, int ni) {
    auto* t = static_cast<FrameTap*>(self);
    Batch b;
    if (picture) {
      b.file = t->engine->files().fullPath(picture->path());
      const SDL_Surface* s = picture->surface();
      if (b.file.empty() && s) {
        b.w = s->w;
        b.h = s->h;
        const auto* p = static_cast<const uint8_t*>(s->pixels);
        b.pixels.assign(p, p + size_t(s->pitch) * size_t(s->h));
      }
    }
    b.blend = blend;
    b.vertices.assign(v, v + nv);
    b.indices.assign(idx, idx + ni);
    t->frame.push_back(std::move(b));
  }
};

// The game as `florbin --headless` starts it; the moment its first frame is drawn (before any of
// it is torn down), or a negative figure when it cannot start. With `tap`, the frame's batches
// are recorded.
double gameFirstFrame(const Run& run, FrameTap* tap) {
  AppDelegate app;
  eng::Engine engine(gameConfig(run));
  if (!engine.openView("startup bench") || !engine.renderer() || !engine.launch(app)) return -1;
  if (tap) {
    tap->engine = &engine;
    engine.renderer()->setBatchTap(&FrameTap::tap, tap);
  }
  engine.stepFrame(kStep);
  engine.renderer()->finish();
  return monotonicSeconds();
}

// A minimal SDL program drawing the recorded frame: its pictures decoded and uploaded in turn.
// The moment the frame is drawn, or a negative figure when SDL cannot draw it.
double minimalFirstFrame(const Run& run, const std::vector<Batch>& frame) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return -1;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const int w = int(run.size.width), h = int(run.size.height);
  SDL_Window* window = SDL_CreateWindow("minimal", 0, 0, w, h, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!r) return -1;
  std::map<std::string, SDL_Texture*> textures;
  std::vector<SDL_Texture*> drawn;
  for (const Batch& b : frame) {
    SDL_Texture* t = nullptr;
    if (!b.file.empty()) {
      auto it = textures.find(b.file);
      if (it == textures.end()) {
        SDL_Surface* s = IMG_Load(b.file.c_str());
        it = textures.emplace(b.file, s ? SDL_CreateTextureFromSurface(r, s) : nullptr).first;
        if (s) SDL_FreeSurface(s);
      }
      t = it->second;
    } else if (!b.pixels.empty()) {
      t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, b.w, b.h);
      SDL_UpdateTexture(t, nullptr, b.pixels.data(), int(b.pixels.size()) / b.h);
    }
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    drawn.push_back(t);
  }
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  for (size_t i = 0; i < frame.size(); ++i) {
    const Batch& b = frame[i];
    if (drawn[i]) SDL_SetTextureBlendMode(drawn[i], SDL_BlendMode(b.blend));
    else SDL_SetRenderDrawBlendMode(r, SDL_BlendMode(b.blend));
    SDL_RenderGeometry(r, drawn[i], b.vertices.data(), int(b.vertices.size()), b.indices.data(), int(b.indices.size()));
  }
  SDL_RenderPresent(r);
  SDL_RenderFlush(r);
  if (auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
  return monotonicSeconds();
}

// Runs `work` in a forked process; the milliseconds from the fork to the moment the work reports,
// or a negative figure when it failed.
double timedInChild(const std::function<double()>& work) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  std::fflush(nullptr);  // nothing buffered here is written twice
  const double start = monotonicSeconds();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const double end = work();
    if (write(fds[1], &end, sizeof end) != sizeof end) _exit(2);
    _exit(0);  // what comes after the first frame is not timed, and not waited for
  }
  close(fds[1]);
  double end = -1;
  const bool got = pid > 0 && read(fds[0], &end, sizeof end) == sizeof end;
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  return got && end > 0 ? (end - start) * 1000 : -1;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

struct Figures {
  std::vector<double> ms;
  double median() const { return ::median(ms); }
};

bool parseSize(const char* text, eng::Size* size) {
  int w = 0, h = 0;
  if (std::sscanf(text, "%dx%d", &w, &h) != 2 || w < 100 || h < 100) return false;
  *size = {float(w), float(h)};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 11;
  std::vector<eng::Size> sizes;
  for (int i = 1; i < argc; ++i) {
    eng::Size size;
    if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::max(2, std::atoi(argv[++i]));
    else if (parseSize(argv[i], &size)) sizes.push_back(size);
    else {
      std::fprintf(stderr, "usage: startup_bench [--rounds N] [WxH...]\n");
      return 2;
    }
  }
  if (sizes.empty()) sizes = {{480, 800}, {1080, 1920}};
  eng::setLogLevel(eng::LogLevel::Error);
  const fs::path work = fs::temp_directory_path() / ("florbin-startup-bench-" + std::to_string(getpid()));
  fs::create_directories(work);
  std::printf("first frame of the room, headless, %d rounds per kind (the first a warm-up)\n", rounds);
  std::string worstSize;
  double worst = 0;
  for (const eng::Size& size : sizes) {
    const std::string label = std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
    Run run{size, (work / ("data-" + label)).string()};
    const std::string recorded = (work / ("frame-" + label)).string();
    if (timedInChild([&] {
          FrameTap tap;
          const double end = gameFirstFrame(run, &tap);
          save(recorded, tap.frame);
          return end;
        }) < 0) {
      std::fprintf(stderr, "startup_bench: the game cannot start headless at %s\n", label.c_str());
      return 1;
    }
    const std::vector<Batch> frame = load(recorded);
    Figures game, minimal;
    std::vector<double> pairs;  // each round's game over its minimal: steady while the machine's speed drifts
    for (int round = 0; round < rounds; ++round) {
      const double g = timedInChild([&] { return gameFirstFrame(run, nullptr); });
      const double m = timedInChild([&] { return minimalFirstFrame(run, frame); });
      if (g < 0 || m < 0) {
        std::fprintf(stderr, "startup_bench: a first frame failed at %s\n", label.c_str());
        return 1;
      }
      if (round == 0) continue;
      game.ms.push_back(g);
      minimal.ms.push_back(m);
      pairs.push_back(g / m);
    }
    auto line = [&](const char* what, const Figures& f) {
      std::printf("%-10s %-8s first-frame-ms median %7.1f  min %7.1f  max %7.1f\n", label.c_str(), what, f.median(),
                  *std::min_element(f.ms.begin(), f.ms.end()), *std::max_element(f.ms.begin(), f.ms.end()));
    };
    line("game", game);
    line("minimal", minimal);
    const double ratio = median(pairs);
    std::vector<std::string> files;
    for (const Batch& b : frame)
      if (!b.file.empty() && std::find(files.begin(), files.end(), b.file) == files.end()) files.push_back(b.file);
    std::printf(
        "%-10s ratio game/minimal %.3f (median of the rounds' ratios; of the medians %.3f; the frame: %zu "
        "picture files, %zu batches)\n",
        label.c_str(), ratio, game.median() / minimal.median(), files.size(), frame.size());
    std::fflush(stdout);
    if (ratio > worst) {
      worst = ratio;
      worstSize = label;
    }
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  std::printf("first-frame-ratio %s %.3f\n", worstSize.c_str(), worst);
  return 0;
}
