// soak: runs the room (with occasional touches) or a mini-game (played by random taps, its
// result scene included) for hours of virtual time, and samples the live nodes, running
// actions, timers, cached textures and the resident memory. They must stay flat: the run fails
// when the last quarter of the samples is above the second quarter by more than a small margin.
// Samples are judged by the scene they were taken in, each scene seen in at least 16 of them;
// the scene soaked must be among those (else the run fails: too few samples to judge it), and
// the last line names the scenes judged and those seen too briefly to judge.
//
//   soak --scene home --hours 24                              the room for a virtual day (by hand)
//   soak --scene all --hours 0.25 --sample-minutes 0.25       the room and each mini-game, a quarter hour each
//
// Frames are stepped at 1/60 s without drawing (textures are still loaded and cached).
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/screen_class.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/texture.h"
#include "florbin/app_delegate.h"
#include "florbin/scene_table.h"
#include "games/game_table.h"

namespace {

constexpr double kStep = 1.0 / 60;

struct Sample {
  std::string scene;  // the running scene when it was taken
  double hour;
  double nodes, actions, timers, textures, residentMb;
};

struct Args {
  std::string scene = "home";
  double hours = 1;
  double sampleMinutes = 5;
  double touchEvery = 0;  // seconds between gestures; 0: 30 s in the room, 0.4 s in a game
  long seed = 7;
  std::string resources = FLORBIN_BUILD_RESOURCES;
  bool census = false;  // print the classes on stage after the first and the last sample
  int width = 320, height = 480;
};

double residentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The lower-case class name of the running scene's layer ("touchmeresult").
std::string runningSceneName() {
  eng::Scene* scene = eng::director().getRunningScene();
  if (!scene || scene->getChildren().empty()) return "";
  std::string name = eng::nodeClassName(scene->getChildren().front().get());
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// How many nodes of each class the running scene holds, for finding what grows.
void countClasses(const eng::Node* node, std::map<std::string, int>* out) {
  ++(*out)[eng::nodeClassName(node)];
  for (const eng::NodePtr& child : node->getChildren()) countClasses(child.get(), out);
}

void printCensus(const char* when) {
  std::map<std::string, int> counts;
  if (eng::Scene* scene = eng::director().getRunningScene()) countClasses(scene, &counts);
  std::printf("soak: nodes on stage %s:", when);
  for (const auto& [name, n] : counts) std::printf(" %s %d", name.c_str(), n);
  std::printf("\n");
}

// A tap or a short drag somewhere on the screen.
void gesture(eng::Engine& engine, std::mt19937& rng, const Args& a) {
  std::uniform_real_distribution<float> x(0, float(a.width)), y(0, float(a.height));
  const eng::Vec2 from(x(rng), y(rng));
  engine.touchDown(from);
  engine.stepFrame(kStep);
  if (rng() % 3 == 0) {
    const eng::Vec2 to(x(rng), y(rng));
    for (int i = 1; i <= 8; ++i) {
      engine.touchMove(from + (to - from) * (float(i) / 8));
      engine.stepFrame(kStep);
    }
    engine.touchUp(to);
  } else {
    engine.touchUp(from);
  }
}

// Least-squares growth per hour of one quantity.
double growthPerHour(const std::vector<Sample>& s, double Sample::*field) {
  double n = double(s.size()), sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const Sample& p : s) sx += p.hour, sy += p.*field, sxx += p.hour * p.hour, sxy += p.hour * (p.*field);
  const double d = n * sxx - sx * sx;
  return d > 0 ? (n * sxy - sx * sy) / d : 0;
}

// The middle value of samples [from, to): one sample taken in a passing burst (a game paused by
// a random tap in the middle of a cascade holds its actions until it resumes) does not move it,
// a steady growth does.
double medianOf(const std::vector<Sample>& s, size_t from, size_t to, double Sample::*field) {
  std::vector<double> values;
  for (size_t i = from; i < to; ++i) values.push_back(s[i].*field);
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t m = values.size() / 2;
  return values.size() % 2 ? values[m] : (values[m - 1] + values[m]) / 2;
}

double maxOf(const std::vector<Sample>& s, double Sample::*field) {
  double most = 0;
  for (const Sample& p : s) most = std::max(most, p.*field);
  return most;
}

// The picture files of a screen-class folder: the most textures the cache can hold.
double pictureFiles(const std::string& folder) {
  double n = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".png" || ext == ".jpg") ++n;
  }
  return n;
}

// The fewest samples of one scene from which a trend can be told from the scene's swings.
constexpr size_t kFewestJudged = 16;

// What a soak found: whether what it judged stayed flat, and which scenes it judged and which
// it could not (too few samples of them).
struct Verdict {
  bool flat = true;
  std::vector<std::string> judged, unjudged;
};

// A group of samples as the verdict names it: the scene, and the soak it was seen in when that
// is another ("touchme/home": the room, reached from TouchMe's result).
std::string groupName(const std::string& soaked, const std::string& seen) {
  return seen == soaked ? seen : soaked + "/" + seen;
}

// Runs one scene; prints its samples and figures.
Verdict soak(const std::string& scene, const Args& a) {
  // In memory where the system has such a folder: the settings store syncs every write to disk.
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                               : std::filesystem::temp_directory_path();
  const std::string data = base / ("florbin-soak-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  eng::EngineConfig config;
  config.frameSize = eng::Size(float(a.width), float(a.height));
  config.render = eng::RenderMode::None;
  config.clockStart = 1797933600;  // 2026-12-22 10:00 UTC
  config.seed = a.seed;
  config.resourceRoot = a.resources;
  config.dataDir = data;
  config.startScene = scene;
  std::vector<Sample> samples;
  {
    eng::Engine engine(config);
    engine.openView("soak");
    AppDelegate app;
    if (!engine.launch(app)) {
      std::fprintf(stderr, "soak: the game could not start in %s\n", scene.c_str());
      return {false, {}, {scene}};
    }
    std::mt19937 rng(unsigned(a.seed));
    const double touchEvery = a.touchEvery > 0 ? a.touchEvery : scene == "home" ? 30 : 0.4;
    const long frames = std::lround(a.hours * 3600 / kStep);
    const long sampleEvery = std::max(1L, std::lround(a.sampleMinutes * 60 / kStep));
    const long touchFrames = std::max(1L, std::lround(touchEvery / kStep));
    std::printf("soak: %s for %.2f virtual hours, a gesture every %.1f s, a sample every %.0f min\n", scene.c_str(),
                a.hours, touchEvery, a.sampleMinutes);
    std::printf("%8s %8s %8s %8s %9s %10s\n", "hour", "nodes", "actions", "timers", "textures", "memory MB");
    constexpr long kResultFrames = 20 * 60;  // 20 s on a result scene
    long resultFrames = 0;
    bool sampleDue = false;
    for (long f = 0; f <= frames; ++f) {
      // A sample waits for a scene change's fade to end: while it runs, both scenes are alive.
      if (f % sampleEvery == 0) sampleDue = true;
      if (sampleDue && !eng::director().isInTransition()) {
        sampleDue = false;
        eng::Director& d = eng::director();
        Sample s{runningSceneName(),
                 double(f) * kStep / 3600,
                 double(eng::Node::liveCount()),
                 double(d.getActionManager().size()),
                 double(d.getScheduler().size()),
                 double(engine.textures().size()),
                 residentMegabytes()};
        samples.push_back(s);
        std::printf("%8.2f %8.0f %8.0f %8.0f %9.0f %10.1f\n", s.hour, s.nodes, s.actions, s.timers, s.textures,
                    s.residentMb);
        if (a.census && (samples.size() == 2 || f + sampleEvery > frames))
          printCensus(samples.size() == 2 ? "early" : "at the end");
      }
      if (f % touchFrames == 0 && f > 0) {
        // A scene left by a touch (the room's menus, a result scene's home button) is started
        // again, and so is a game whose result has shown for a while: the soak plays it on.
        const std::string now = runningSceneName();
        resultFrames = now == scene + "result" ? resultFrames + touchFrames : 0;
        const bool leave = (now != scene && now != scene + "result") || resultFrames > kResultFrames;
        if (!eng::director().isInTransition() && leave) {
          goToScene(scene);
          resultFrames = 0;
        }
        gesture(engine, rng, a);
      }
      engine.stepFrame(kStep);
    }
  }
  std::filesystem::remove_all(data);

  // Flat: samples are compared among those taken in the same scene (a game and its result
  // scene hold different things). After the first quarter (warm-up: caches fill), the last
  // quarter's median is no higher than the highest sample of the second quarter (a game's
  // figures swing with its play), within a small margin. The texture
  // cache keeps each picture file once, so it may still grow as pictures are first shown hours
  // in (night, a long-unseen reaction), but never beyond the pictures there are.
  const double pictures = pictureFiles(a.resources + "/" + chooseScreenClass(config.frameSize).folder);
  std::map<std::string, std::vector<Sample>> byScene;
  for (const Sample& s : samples) byScene[s.scene].push_back(s);
  Verdict verdict;
  const struct {
    const char* name;
    double Sample::*field;
    double margin;  // absolute, on top of 5 % and 3
  } quantities[] = {{"nodes", &Sample::nodes, 0},
                    {"actions", &Sample::actions, 0},
                    {"timers", &Sample::timers, 0},
                    {"textures", &Sample::textures, 0},
                    {"memory MB", &Sample::residentMb, 4}};
  for (const auto& [name, group] : byScene) {
    const size_t n = group.size(), q = n / 4;
    if (n < kFewestJudged) {
      std::printf("soak: %s not judged: %zu samples, fewer than the %zu a trend needs\n",
                  groupName(scene, name).c_str(), n, kFewestJudged);
      verdict.unjudged.push_back(groupName(scene, name));
      continue;
    }
    verdict.judged.push_back(groupName(scene, name));
    std::printf("soak: %s growth per virtual hour (%zu samples):", name.c_str(), n);
    const std::vector<Sample> settled(group.begin() + long(q), group.end());
    for (const auto& quantity : quantities) {
      const std::vector<Sample> secondQuarter(group.begin() + long(q), group.begin() + long(2 * q));
      const double second = maxOf(secondQuarter, quantity.field), last = medianOf(group, 3 * q, n, quantity.field);
      bool ok = last <= second + quantity.margin + 0.05 * second + 3;
      if (quantity.field == &Sample::textures) ok = ok || maxOf(group, quantity.field) <= pictures;
      verdict.flat = verdict.flat && ok;
      std::printf(" %s %+.3f%s", quantity.name, growthPerHour(settled, quantity.field), ok ? "" : " (NOT FLAT)");
    }
    std::printf("\n");
  }
  // Memory is one process-wide figure: its growth over the whole run after the warm-up.
  const std::vector<Sample> settled(samples.begin() + long(samples.size() / 4), samples.end());
  std::printf("soak: %s resident memory %+.3f MB per virtual hour\n", scene.c_str(),
              growthPerHour(settled, &Sample::residentMb));
  // The scene soaked must be among those judged; its result scene is judged when it had enough.
  if (std::find(verdict.judged.begin(), verdict.judged.end(), scene) == verdict.judged.end()) {
    std::printf("soak: %s itself was not judged (run longer, or sample more often with --sample-minutes)\n",
                scene.c_str());
    verdict.unjudged.push_back(scene);
    verdict.flat = false;
  }
  return verdict;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

bool parseArgs(int argc, char** argv, Args* a) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--census") {
      a->census = true;
      continue;
    }
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!value) return false;
    if (arg == "--scene") a->scene = value;
    else if (arg == "--hours") a->hours = std::atof(value);
    else if (arg == "--sample-minutes") a->sampleMinutes = std::atof(value);
    else if (arg == "--touch-every") a->touchEvery = std::atof(value);
    else if (arg == "--seed") a->seed = std::atol(value);
    else if (arg == "--resources") a->resources = value;
    else return false;
    ++i;
  }
  return a->hours > 0 && a->sampleMinutes > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!parseArgs(argc, argv, &args)) {
    std::fprintf(stderr,
                 "usage: soak [--scene home|touchme|...|all] [--hours H] [--sample-minutes M] [--touch-every S]\n"
                 "            [--seed N] [--resources DIR] [--census]\n");
    return 2;
  }
  eng::setLogLevel(eng::LogLevel::Error);
  registerGameScenes();
  std::vector<std::string> scenes = {args.scene};
  if (args.scene == "all") {
    scenes = {"home"};
    for (const MiniGame& game : miniGames()) scenes.push_back(game.name);
  }
  Verdict all;
  for (const std::string& scene : scenes) {
    const Verdict v = soak(scene, args);
    all.flat = all.flat && v.flat;
    all.judged.insert(all.judged.end(), v.judged.begin(), v.judged.end());
    all.unjudged.insert(all.unjudged.end(), v.unjudged.begin(), v.unjudged.end());
  }
  // The verdict names what it is about: only the scenes judged are called flat.
  std::printf("soak: %s: %s; not judged: %s\n", all.flat ? "flat" : "NOT FLAT", joined(all.judged).c_str(),
              joined(all.unjudged).c_str());
  return all.flat ? 0 : 1;
}
