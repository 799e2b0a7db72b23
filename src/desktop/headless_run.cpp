#include "desktop/headless_run.h"

#include "desktop/options.h"
#include "desktop/replay_player.h"
#include "desktop/stop_signals.h"
#include "desktop/watchdog.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/time_slack.h"

namespace desktop {

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kSettleFrames = 3;  // frames allowed after the end for shots still being written

void logStartup(eng::Engine& engine) {
  eng::logLine(eng::LogLevel::Info, "start-up to the first frame: %.1f ms", engine.startupMillis());
}

}  // namespace

int runHeadless(eng::Engine& engine, const Options& options, Watchdog& watchdog) {
  ReplayPlayer player(engine, options.replay);
  const double end = options.replayPath.empty() ? options.seconds : player.endTime();
  StopSignals stop;
  for (long frame = 0;; ++frame) {
    // Frame times are counted, not summed, so a long run does not drift from the script.
    const double now = double(frame) * kStep;
    player.feedDue(now);
    if (player.quitReached() || engine.quitRequested() || now >= end - eng::kTimeSlack || stop.received()) break;
    engine.stepFrame(kStep);
    watchdog.frameDone();
    if (frame == 0) logStartup(engine);
  }
  if (const int signal = stop.received()) {
    eng::logLine(eng::LogLevel::Warn, "stopped by signal %d after %.3f s", signal, engine.time());
    return 128 + signal;  // as a shell reports a process the signal ended
  }
  for (int i = 0; i < kSettleFrames && player.pendingShots() > 0; ++i) engine.stepFrame(kStep);
  if (player.pendingShots() > 0) {
    eng::logLine(eng::LogLevel::Error, "%d shot(s) were never drawn (is the game in the background?)",
                 player.pendingShots());
    return 1;
  }
  return player.failedShots() > 0 ? 1 : 0;
}

}  // namespace desktop
