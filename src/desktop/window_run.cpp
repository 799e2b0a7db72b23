#include "desktop/window_run.h"

#include <SDL.h>

#include "desktop/options.h"
#include "desktop/recorder.h"
#include "desktop/replay_player.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace desktop {

namespace {

void logStartup(eng::Engine& engine) {
  eng::logLine(eng::LogLevel::Info, "start-up to the first frame: %.1f ms", engine.startupMillis());
}

// Window events while a script plays: closing quits, minimising and restoring go to the app.
// The mouse is left alone, as the script is the finger.
void handleReplayWindowEvents(eng::Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) engine.requestQuit();
    if (e.type != SDL_WINDOWEVENT) continue;
    if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine.requestQuit();
    else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.enterBackground();
    else if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine.enterForeground();
  }
}

// Plays the script at its own times: fixed frames on the virtual clock, paced to real time so
// that it can be watched. The window stays open after the script until it is closed.
int playScriptInWindow(eng::Engine& engine, const Options& options) {
  const double step = engine.director().getAnimationInterval();
  ReplayPlayer player(engine, options.replay);
  const Uint64 startTicks = SDL_GetTicks64();
  for (long frame = 0; !engine.quitRequested(); ++frame) {
    handleReplayWindowEvents(engine);
    player.feedDue(double(frame) * step);
    if (player.quitReached() || engine.quitRequested()) break;
    engine.stepFrame(step);
    if (frame == 0) logStartup(engine);
    const Uint64 due = startTicks + Uint64(double(frame + 1) * step * 1000.0);
    const Uint64 now = SDL_GetTicks64();
    if (due > now) SDL_Delay(Uint32(due - now));
  }
  return player.failedShots() > 0 ? 1 : 0;
}

}  // namespace

int runWindow(eng::Engine& engine, const Options& options) {
  if (!options.replayPath.empty()) return playScriptInWindow(engine, options);
  Recorder recorder(engine);
  if (!options.recordPath.empty() && !recorder.start(options.recordPath)) {
    eng::logLine(eng::LogLevel::Error, "cannot write the recording to \"%s\"", options.recordPath.c_str());
    return 1;
  }
  // The first frame is drawn here so that the start-up time can be told as soon as it is known.
  engine.stepFrame(engine.director().getAnimationInterval());
  logStartup(engine);
  engine.runWindowLoop();
  return 0;
}

}  // namespace desktop
