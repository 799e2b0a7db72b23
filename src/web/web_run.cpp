#include "web/web_run.h"

#include <SDL.h>
#include <emscripten.h>

#include <memory>

#include "desktop/desktop_window.h"
#include "desktop/options.h"
#include "desktop/replay_player.h"
#include "desktop/window_input.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/time_slack.h"
#include "engine/trace.h"
#include "engine/translation.h"
#include "web/language_fonts.h"
#include "web/page.h"
#include "web/step_clock.h"
#include "web/store_watch.h"

namespace web {

long framesDrawn = 0;  // frames the game drew while played by real time

namespace {

// A frame that comes later than this many steps (a busy page, a tab coming back) lets the game
// slow down rather than race through the backlog.
constexpr int kMostCatchUpSteps = 8;
// A replay runs its steps in slices of about this much real time, so the page stays alive.
constexpr double kReplaySliceMs = 12;
constexpr int kSettleFrames = 3;  // frames allowed after a replay's end for shots being written

class Session {
 public:
  Session(std::unique_ptr<eng::Engine> engine, std::unique_ptr<eng::Application> app, const desktop::Options& o)
      : engine_(std::move(engine)),
        app_(std::move(app)),
        step_(engine_->director().getAnimationInterval()),
        clock_(step_, kMostCatchUpSteps),
        window_(desktop::gameWindow(*engine_)),
        reader_([this](int x, int y) { return desktop::windowToFrame(window_, engine_->config().frameSize, x, y); }),
        player_(*engine_, o.replay),
        replaying_(!o.replayPath.empty()),
        end_(player_.endTime()),
        store_(engine_->config().dataDir, fileWrittenMs) {}

  void frame() {
    // The player may choose Japanese at any time: its letters' font is fetched then, the game
    // waiting for it (a replay's virtual time too, so that its shots are the desktop's).
    if (fonts_.waiting(eng::currentLanguage(), emscripten_get_now())) return;
    if (replaying_) return replaySlice();
    fitCanvas();
    play();
  }

 private:
  // Real time decides how many steps run; only the last of them is drawn.
  void play() {
    takeEvents();
    const int due = clock_.stepsDue(emscripten_get_now() / 1000.0);
    for (int i = 0; i < due && !engine_->quitRequested(); ++i) engine_->stepFrame(step_, i == due - 1);
    if (due > 0) ++framesDrawn;
    if (firstFrame_ && due > 0) noteFirstFrame();
    keepChangedStore();
    if (engine_->quitRequested()) finish(0);
  }

  // The script's steps, as a headless run plays them, for as long as a slice of the frame lasts.
  void replaySlice() {
    takeEvents();
    const double sliceEnd = emscripten_get_now() + kReplaySliceMs;
    while (emscripten_get_now() < sliceEnd) {
      const double now = double(steps_) * step_;
      player_.feedDue(now);
      if (player_.quitReached() || engine_->quitRequested() || now >= end_ - eng::kTimeSlack) return settle();
      engine_->stepFrame(step_);
      if (steps_++ == 0) noteFirstFrame();
    }
    keepChangedStore();
  }

  void settle() {
    for (int i = 0; i < kSettleFrames && player_.pendingShots() > 0; ++i) engine_->stepFrame(step_);
    if (player_.pendingShots() > 0)
      eng::logLine(eng::LogLevel::Error, "%d shot(s) were never drawn", player_.pendingShots());
    keepChangedStore();
    finish(player_.pendingShots() > 0 || player_.failedShots() > 0 ? 1 : 0);
  }

  void takeEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      const desktop::WindowInput in = reader_.read(e, engine_->muted());
      if (in.kind == desktop::WindowInput::ToggleFullscreen) desktop::toggleFullscreen(window_);
      if (in.kind != desktop::WindowInput::Game || replaying_) continue;  // a script is the finger
      for (const eng::ReplayEvent& event : in.events) {
        if (event.kind == eng::ReplayEvent::Quit) engine_->requestQuit();
        else desktop::deliverInput(*engine_, event);
      }
    }
  }

  // The canvas fills the page: the frame is drawn in it letterboxed, at the screen's own pixels.
  void fitCanvas() {
    const eng::Size page = pageSize();
    if (page.width == page_.width && page.height == page_.height) return;
    page_ = page;
    SDL_SetWindowSize(window_, int(page.width), int(page.height));
    desktop::askForWholeRedraw(window_);
  }

  void noteFirstFrame() {
    firstFrame_ = false;
    eng::logLine(eng::LogLevel::Info, "start-up to the first frame: %.1f ms", engine_->startupMillis());
    tellFirstFrame();
  }

  // Every change of the data folder is written through to the browser's storage at once, so
  // that a page closed at any moment loses nothing.
  void keepChangedStore() {
    if (store_.changed()) keepStore();
  }

  // The engine goes first (its trace and store are closed and written), then the page is told,
  // and what the closing wrote is kept last: a test may leave the page as soon as it is told, as
  // a closed browser would, and finds what was written while the game ran.
  void finish(int status) {
    emscripten_cancel_main_loop();
    const bool traceFailed = engine_->trace() && engine_->trace()->failed();
    engine_.reset();
    app_.reset();
    tellRunEnded(traceFailed ? 1 : status);
    keepStore();
  }

  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::Application> app_;
  double step_;
  StepClock clock_;
  SDL_Window* window_;
  desktop::WindowInputReader reader_;
  desktop::ReplayPlayer player_;
  bool replaying_;
  double end_;
  long steps_ = 0;
  bool firstFrame_ = true;
  eng::Size page_{0, 0};
  StoreWatch store_;
  LanguageFonts fonts_;
};

std::unique_ptr<Session> session;

void frameCallback() {
  if (session) session->frame();
}

}  // namespace

void runInBrowser(std::unique_ptr<eng::Engine> engine, std::unique_ptr<eng::Application> app,
                  const desktop::Options& options) {
  session = std::make_unique<Session>(std::move(engine), std::move(app), options);
  // 0: at the browser's own pace (requestAnimationFrame); main returns and the page goes on.
  emscripten_set_main_loop(frameCallback, 0, 0);
}

}  // namespace web

// For the page's measures: the frames drawn so far while played by real time.
extern "C" EMSCRIPTEN_KEEPALIVE long florbin_frames_drawn() { return web::framesDrawn; }
