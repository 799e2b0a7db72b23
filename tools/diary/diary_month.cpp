// Writes a month of diary moods into a data folder, through the runtime's settings store, so
// that the diary's history view has something to show:
//
//   diary_month DATA_DIR "YYYY-MM-DD" [DAYS]
//
// The moods go to the DAYS days (default 31) before the given day; the day itself is left
// without an entry, for the player to set. The values are a fixed wave from happy to sad and
// back (one decimal), with every seventh day left empty, so every run writes the same data.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/game_manager.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/settings.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: diary_month DATA_DIR \"YYYY-MM-DD\" [DAYS]\n");
  return 2;
}

// The mood of the day `k` days before the given one: a slow wave with a bad patch.
float moodOfDay(int k) {
  double v = 3.6 * std::sin(k * 0.42) - 0.8 * std::cos(k * 1.3);
  return float(std::round(v * 10) / 10);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) return usage();
  std::string dataDir = argv[1];
  std::string dayText = std::string(argv[2]) + " 12:00:00";
  time_t day = 0;
  if (!eng::parseClockText(dayText.c_str(), &day)) return usage();
  int days = argc == 4 ? std::atoi(argv[3]) : 31;
  if (days < 1 || days > 3660) return usage();

  eng::EngineConfig config;
  config.render = eng::RenderMode::None;
  config.dataDir = dataDir;
  config.clockStart = day;
  eng::Engine engine(config);

  std::tm date{};
  localtime_r(&day, &date);
  int written = 0;
  for (int k = 1; k <= days; ++k) {
    GameManager::DatePlusDays(&date, -1);
    if (k % 7 == 0) continue;  // a day the player skipped
    float mood = moodOfDay(k);
    engine.settings().setFloat(GameManager::moodKeyForDay(&date), mood);
    std::printf("%s %.1f\n", GameManager::moodKeyForDay(&date).c_str(), mood);
    ++written;
  }
  std::printf("%d moods written to %s\n", written, engine.settings().path().c_str());
  return 0;
}
