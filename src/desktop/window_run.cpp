#include "desktop/window_run.h"

#include <SDL.h>

#include <ctime>
#include <string>
#include <vector>

#include "desktop/desktop_window.h"
#include "desktop/options.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/settings.h"

namespace desktop {

namespace {

// A loop that falls further behind than this many steps lets the game slow down instead of
// racing through the backlog; within it, late steps are run without being drawn.
constexpr int kMostCatchUpSteps = 8;
// A window that has kept still this many steps after a change (a drag, a resize) has its place
// kept, so that a run that ends without a goodbye still remembers it.
constexpr int kSettledSteps = 30;

void logStartup(eng::Engine& engine) {
  eng::logLine(eng::LogLevel::Info, "start-up to the first frame: %.1f ms", engine.startupMillis());
}

std::string sizeText(eng::Size s) { return std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)); }

// The header of a recording: what a headless replay needs to play it back the same way.
std::vector<std::string> recordingHeader(const Options& o) {
  std::vector<std::string> lines = {"recorded by florbin --record", "size: " + sizeText(o.size)};
  if (!o.scene.empty()) lines.push_back("scene: " + o.scene);
  if (o.seed) lines.push_back("seed: " + std::to_string(*o.seed));
  if (o.clock) {
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&*o.clock));
    lines.push_back(std::string("clock: ") + text);
  }
  return lines;
}

}  // namespace

WindowSession::WindowSession(eng::Engine& engine, const Options& options)
    : engine_(engine),
      options_(options),
      stepSeconds_(engine.director().getAnimationInterval()),
      window_(gameWindow(engine)),
      reader_([this](int x, int y) { return windowToFrame(window_, engine_.config().frameSize, x, y); }),
      player_(engine, options.replay) {}

bool WindowSession::start() {
  if (options_.replayPath.empty()) reader_.openPads();  // a live player's pads, plugged in or later
  place_ = windowPlaceNow(window_, {});
  if (const std::optional<WindowPlace> kept = keptWindowPlace(engine_.settings())) {
    place_ = placeOnScreens(*kept, usableScreens());
    putWindow(window_, place_);
    settledSteps_ = 0;  // kept again once it has settled there
  }
  if (options_.recordPath.empty() || recorder_.start(options_.recordPath, recordingHeader(options_))) return true;
  eng::logLine(eng::LogLevel::Error, "cannot write the recording to \"%s\"", options_.recordPath.c_str());
  return false;
}

bool WindowSession::step(bool draw) {
  if (engine_.quitRequested() || player_.quitReached()) return false;
  takeWindowEvents();
  notePlace();
  // Step n starts at n steps of time, counted rather than summed, as in a headless run.
  player_.feedDue(double(steps_) * stepSeconds_);
  if (engine_.quitRequested() || player_.quitReached()) return false;
  engine_.stepFrame(stepSeconds_, draw);
  if (steps_ == 0) logStartup(engine_);
  ++steps_;
  return true;
}

void WindowSession::takeWindowEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    hand(reader_.read(e, engine_.muted()));
    if (engine_.quitRequested()) return;
  }
}

void WindowSession::hand(const WindowInput& in) {
  if (in.kind == WindowInput::ToggleFullscreen) toggleFullscreen(window_);
  if (in.kind != WindowInput::Game) return;
  for (const eng::ReplayEvent& e : in.events) hand(e);
}

void WindowSession::hand(const eng::ReplayEvent& e) {
  if (e.kind == eng::ReplayEvent::Quit) {
    recorder_.write(e, steps_, stepSeconds_);
    engine_.requestQuit();
    return;
  }
  if (!options_.replayPath.empty()) return;  // the script is the finger and the keys
  recorder_.write(e, steps_, stepSeconds_);
  player_.deliverNow(e);
}

void WindowSession::notePlace() {
  const WindowPlace now = windowPlaceNow(window_, place_);
  if (now != place_) {
    place_ = now;
    settledSteps_ = 0;
  } else if (settledSteps_ >= 0 && ++settledSteps_ >= kSettledSteps) {
    keepPlace();
  }
}

void WindowSession::keepPlace() {
  place_ = windowPlaceNow(window_, place_);
  if (place_.width > 0 && place_.height > 0) keepWindowPlace(engine_.settings(), place_);
  settledSteps_ = -1;
}

int WindowSession::exitStatus() const { return player_.failedShots() > 0 ? 1 : 0; }

int runWindow(eng::Engine& engine, const Options& options) {
  WindowSession session(engine, options);
  if (!session.start()) return 1;
  const double step = engine.director().getAnimationInterval();
  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  auto now = [&] { return double(SDL_GetPerformanceCounter()) / double(ticksPerSecond); };
  double start = now();
  int skipped = 0;
  for (;;) {
    // How far real time has run ahead of the game's next step.
    double late = now() - (start + double(session.steps()) * step);
    if (late > kMostCatchUpSteps * step) {
      start += late;  // too far behind: the backlog is dropped, the game slows
      late = 0;
    }
    if (late < 0) {
      SDL_Delay(Uint32(-late * 1000));
      continue;
    }
    // A step that is already a whole step late is not drawn, so that the loop catches up;
    // every few steps one is drawn all the same.
    const bool draw = late < step || skipped >= kMostCatchUpSteps / 2;
    if (!session.step(draw)) break;
    skipped = draw ? 0 : skipped + 1;
  }
  session.keepPlace();
  const eng::Renderer* renderer = engine.renderer();
  eng::logLine(eng::LogLevel::Info, "the window ran %ld steps and presented %zu frames", session.steps(),
               renderer ? renderer->framesPresented() : size_t(0));
  return session.exitStatus();
}

}  // namespace desktop
