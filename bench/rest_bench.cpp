// What the room at rest costs in a window, next to a bare SDL window presenting as often; with
// --play, what each game costs played by its replay in a window, next to a bare window copying a
// whole frame-sized picture as often as the game presented.
//
// Needs a display; a virtual one large enough for a true 1080x1920 window does:
//
//   xvfb-run -a -s "-screen 0 1280x2100x24" build/bench/rest_bench [--play]
//
// For each frame size (480x800 and 1080x1920 unless sizes are named), in alternating rounds:
//   game  the florbin program as a player starts it, in a window, the room left alone (a script
//         that only quits after the run's seconds, on a fixed clock and seed);
//   bare  a bare SDL window of the same size and renderer that clears and presents as many
//         frames a second as the game presented, and does nothing else;
// each a fresh process, its CPU time (all threads) read from /proc from the settle seconds on to
// the end. It prints per size the median cores used by each (CPU seconds per second), the frames
// the game presented a second, and last `rest-cores <worst size> <game cores> <bare cores>`.
//
// Played (--play), a game's run is its replay (played_games.h: its points brought to the size, its
// shots left out) from its own scene, measured from a second in to its end, and the bare window
// draws one unblended frame-sized picture over the whole frame each frame; the last line is
// `play-cores <worst game> <size> <game cores> <bare cores>`.
//
//   rest_bench [--play] [--seconds S] [--settle S] [--rounds N] [WxH...]
#include <SDL.h>
#include <signal.h>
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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/replay.h"
#include "played_games.h"

namespace fs = std::filesystem;

namespace {

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The CPU seconds a process has used so far (user and system, all its threads).
double cpuSecondsOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  const size_t close = text.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) {
      stime = std::stoull(field);
      break;
    }
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// Cores a running process uses from `settle` seconds after `started` until `end`.
double coresUsed(pid_t pid, double started, double settle, double end) {
  std::this_thread::sleep_for(std::chrono::duration<double>(started + settle - wallSeconds()));
  const double c0 = cpuSecondsOf(pid), w0 = wallSeconds();
  std::this_thread::sleep_for(std::chrono::duration<double>(started + end - wallSeconds()));
  const double c1 = cpuSecondsOf(pid), w1 = wallSeconds();
  return c0 >= 0 && c1 >= c0 && w1 > w0 ? (c1 - c0) / (w1 - w0) : -1;
}

struct GameRun {
  double cores = -1, framesPerSecond = 0;
};

// What a window run plays: its scene, seed and clock, and its script.
struct WindowScript {
  std::string scene = "home", seed = "7", clock = "2026-12-22 10:00:00";
  std::string text;
};

WindowScript restScript(double seconds) {
  WindowScript w;
  w.text = "# the room left alone\n" + std::to_string(seconds) + " quit\n";
  return w;
}

// The game's replay at w x h, ending in a quit; `seconds` is set to its length.
bool playScript(const PlayedGame& game, int w, int h, WindowScript* out, double* seconds) {
  PlayScript play;
  std::string error;
  if (!loadPlay(game, w, h, &play, &error)) {
    std::fprintf(stderr, "rest_bench: %s: %s\n", game.label.c_str(), error.c_str());
    return false;
  }
  out->scene = game.scene;
  out->seed = std::to_string(play.seed);
  char clock[32];
  std::strftime(clock, sizeof clock, "%Y-%m-%d %H:%M:%S", std::localtime(&play.clock));
  out->clock = clock;
  out->text.clear();
  for (const eng::ReplayEvent& e : play.input) out->text += eng::formatReplayEvent(e) + "\n";
  *seconds = play.end + 1;
  out->text += std::to_string(*seconds) + " quit\n";
  return true;
}

// The florbin program in a window playing `script` for `seconds`.
GameRun runGame(const std::string& size, const WindowScript& played, double seconds, double settle,
                const fs::path& work) {
  const fs::path script = work / "window.replay", log = work / "game.log", data = work / "data";
  std::ofstream(script) << played.text;
  std::fflush(nullptr);  // nothing buffered here is written twice
  const double started = wallSeconds();
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(log.c_str(), "w", stderr)) _exit(126);
    execl(FLORBIN_BENCH_PROGRAM, FLORBIN_BENCH_PROGRAM, "--scene", played.scene.c_str(), "--size", size.c_str(),
          "--replay", script.c_str(), "--clock", played.clock.c_str(), "--seed", played.seed.c_str(), "--data-dir",
          data.c_str(), "--log-level", "info", static_cast<char*>(nullptr));
    _exit(127);
  }
  GameRun run;
  if (pid < 0) return run;
  run.cores = coresUsed(pid, started, settle, seconds - 0.5);
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    long steps = 0;
    size_t frames = 0;
    const size_t at = line.find("the window ran ");
    if (at != std::string::npos &&
        std::sscanf(line.c_str() + at, "the window ran %ld steps and presented %zu frames", &steps, &frames) == 2)
      run.framesPerSecond = double(frames) / seconds;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.framesPerSecond <= 0) run.cores = -1;
  return run;
}

// A bare SDL window that presents `fps` frames a second for `seconds`, each cleared or, with
// `copies`, each a whole frame-sized picture drawn unblended pixel for pixel.
[[noreturn]] void bareWindow(int w, int h, double fps, double seconds, bool copies) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) _exit(1);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                           : nullptr;
  if (!r) _exit(1);
  SDL_Texture* picture = copies ? floorPicture(r, w, h) : nullptr;
  if (copies && !picture) _exit(1);
  const SDL_Color white{255, 255, 255, 255};
  const float fw = float(w), fh = float(h);
  const SDL_Vertex whole[4] = {
      {{0, 0}, white, {0, 0}}, {{fw, 0}, white, {1, 0}}, {{fw, fh}, white, {1, 1}}, {{0, fh}, white, {0, 1}}};
  const int quad[6] = {0, 1, 2, 0, 2, 3};
  const double start = wallSeconds();
  for (long frame = 0; wallSeconds() - start < seconds; ++frame) {
    const double due = start + double(frame) / fps;
    if (due > wallSeconds()) std::this_thread::sleep_for(std::chrono::duration<double>(due - wallSeconds()));
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    if (picture) SDL_RenderGeometry(r, picture, whole, 4, quad, 6);
    else SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  _exit(0);
}

double runBare(int w, int h, double fps, double seconds, double settle, bool copies) {
  std::fflush(nullptr);
  const double started = wallSeconds();
  const pid_t pid = fork();
  if (pid == 0) bareWindow(w, h, fps, seconds, copies);
  if (pid < 0) return -1;
  const double cores = coresUsed(pid, started, settle, seconds - 0.5);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? cores : -1;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// Each game played in a window at each size against a bare window copying whole pictures as often.
int playInWindows(const std::vector<std::pair<int, int>>& sizes, int rounds, const fs::path& work) {
  constexpr double kSettle = 1.0;
  std::printf("every game played by its replay in a window, measured from %g s on, %d rounds\n", kSettle, rounds);
  std::string worst = "none";
  double worstGame = 0, worstBare = 1, worstRatio = 0;
  for (const PlayedGame& game : playedGames())
    for (const auto& [w, h] : sizes) {
      const std::string size = std::to_string(w) + "x" + std::to_string(h);
      WindowScript script;
      double seconds = 0;
      if (!playScript(game, w, h, &script, &seconds)) return 1;
      std::vector<double> cores, bare, rates, ratios;
      for (int round = 0; round < rounds; ++round) {
        fs::remove_all(work);
        fs::create_directories(work);
        const GameRun g = runGame(size, script, seconds, kSettle, work);
        const double b = g.cores < 0 ? -1 : runBare(w, h, g.framesPerSecond, seconds, kSettle, true);
        if (g.cores < 0 || b <= 0) {
          std::fprintf(stderr, "rest_bench: %s did not run in a %s window, or no bare one (see %s)\n",
                       game.label.c_str(), size.c_str(), (work / "game.log").c_str());
          return 1;
        }
        cores.push_back(g.cores);
        bare.push_back(b);
        rates.push_back(g.framesPerSecond);
        ratios.push_back(g.cores / b);
      }
      std::printf("%-18s %-10s game cores %.3f  bare cores %.3f  ratio %.3f  frames presented a second %.1f\n",
                  game.label.c_str(), size.c_str(), median(cores), median(bare), median(ratios), median(rates));
      std::fflush(stdout);
      if (median(ratios) > worstRatio) {
        worstRatio = median(ratios);
        worstGame = median(cores);
        worstBare = median(bare);
        worst = game.label + " " + size;
      }
    }
  std::error_code ec;
  fs::remove_all(work, ec);
  std::printf("play-cores %s %.3f %.3f\n", worst.c_str(), worstGame, worstBare);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 40, settle = 8;
  int rounds = 3;
  bool play = false;
  std::vector<std::pair<int, int>> sizes;
  for (int i = 1; i < argc; ++i) {
    int w = 0, h = 0;
    if (!std::strcmp(argv[i], "--play")) play = true;
    else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::max(5.0, std::atof(argv[++i]));
    else if (!std::strcmp(argv[i], "--settle") && i + 1 < argc) settle = std::max(1.0, std::atof(argv[++i]));
    else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else if (std::sscanf(argv[i], "%dx%d", &w, &h) == 2 && w >= 100 && h >= 100) sizes.emplace_back(w, h);
    else {
      std::fprintf(stderr, "usage: rest_bench [--play] [--seconds S] [--settle S] [--rounds N] [WxH...]\n");
      return 2;
    }
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "rest_bench: no display (run it under xvfb-run, see the top of rest_bench.cpp)\n");
    return 2;
  }
  if (settle + 2 > seconds) settle = seconds / 2;
  if (sizes.empty()) sizes = {{480, 800}, {1080, 1920}};
  const fs::path work = fs::temp_directory_path() / ("florbin-rest-bench-" + std::to_string(getpid()));
  if (play) return playInWindows(sizes, rounds, work);
  std::printf("the room at rest in a window, %g s a run measured from %g s on, %d rounds\n", seconds, settle, rounds);
  std::string worstSize;
  double worstGame = 0, worstBare = 0;
  for (const auto& [w, h] : sizes) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    std::vector<double> game, bare, rates;
    for (int round = 0; round < rounds; ++round) {
      fs::remove_all(work);
      fs::create_directories(work);
      const GameRun g = runGame(size, restScript(seconds), seconds, settle, work);
      if (g.cores < 0) {
        std::fprintf(stderr, "rest_bench: the game did not run in a %s window (see %s)\n", size.c_str(),
                     (work / "game.log").c_str());
        return 1;
      }
      const double b = runBare(w, h, g.framesPerSecond, seconds, settle, false);
      if (b < 0) {
        std::fprintf(stderr, "rest_bench: no bare SDL window of %s\n", size.c_str());
        return 1;
      }
      game.push_back(g.cores);
      bare.push_back(b);
      rates.push_back(g.framesPerSecond);
    }
    std::printf("%-10s game cores %.3f  bare cores %.3f  frames presented a second %.1f\n", size.c_str(), median(game),
                median(bare), median(rates));
    std::fflush(stdout);
    if (median(game) > worstGame) {
      worstGame = median(game);
      worstBare = median(bare);
      worstSize = size;
    }
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  std::printf("rest-cores %s %.3f %.3f\n", worstSize.c_str(), worstGame, worstBare);
  return 0;
}
