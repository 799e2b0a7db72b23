/*
 * Ties the runtime's parts together and drives them frame by frame. The constructor builds the
 * parts in order of need and registers the object as the current one, which the free accessors at
 * the end look up. openView gives the director a view, launch hands control to the application,
 * and stepFrame moves time, ticks the director and draws. Touches go straight to the touch
 * dispatcher; keys pass through tellLayers, which picks the layers that hear them, and focusTurn,
 * which settles whether the keyboard focus acts too. With a trace path set, observers on the parts
 * write events stamped with the frame time.
 */
#include "engine/engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/focus.h"
#include "engine/host.h"
#include "engine/layer.h"
#include "engine/notice_layer.h"
#include "engine/renderer.h"
#include "engine/settings.h"
#include "engine/texture.h"
#include "engine/trace.h"

namespace eng {

namespace {

// Hands out the pointer by reference, so the constructor and destructor can assign through it as
// well as read it.
Engine*& currentEngine() {
  static Engine* engine = nullptr;
  return engine;
}

// The free accessors return references and have no way to say "none", so a missing runtime ends
// the process here. Engine::current() is the call that may answer null.
Engine& requireEngine() {
  Engine* e = currentEngine();
  if (!e) {
    logLine(LogLevel::Error, "the game asked for the runtime before it was started");
    std::abort();
  }
  return *e;
}

std::string audioTraceText(const AudioRequest& r) {
  switch (r.kind) {
    case AudioRequest::Effect: return "effect " + r.path;
    case AudioRequest::MusicPlay: return "music play " + r.path;
    case AudioRequest::MusicStop: return "music stop";
    case AudioRequest::MusicPause: return "music pause";
    case AudioRequest::MusicResume: return "music resume";
  }
  return "music";
}

// The front-most layer that keeps the back key to itself, or null.
Layer* backKeyHolder(const std::vector<NodePtr>& children) {
  // Only direct children of the scene count. On equal z-order the later child wins because of the
  // >=: with holders at 0, 5 and 5 the third is returned.
  Layer* holder = nullptr;
  for (const NodePtr& child : children) {
    auto* layer = dynamic_cast<Layer*>(child.get());
    if (layer && layer->holdsBackKey() && (!holder || layer->getLocalZOrder() >= holder->getLocalZOrder()))
      holder = layer;
  }
  return holder;
}

// The game layer a scene holds is what the trace names; a bare scene names itself.
std::string sceneTraceText(Scene* scene) {
  const Node* named = scene;
  if (scene && !scene->getChildren().empty()) named = scene->getChildren().front().get();
  return "scene " + nodeClassName(named);
}

}  // namespace

struct Engine::Impl {
  // First member, so it is set before the other parts are built and the start-up time includes
  // building them.
  std::chrono::steady_clock::time_point created = std::chrono::steady_clock::now();
  Files files;
  Clock clock;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<Audio> audio;
  Settings settings;
  HostRegistry host;
  std::unique_ptr<Director> director;
  std::unique_ptr<Renderer> renderer;  // the SDL renderer (window or offscreen)
  NullRenderer nullRenderer;           // draws nothing; lets headless logic runs visit and fail captures
  NoticeLayer notices;
  Focus focus;
  bool viewOpen = false;
  std::unique_ptr<Trace> trace;
};

Engine* Engine::current() { return currentEngine(); }

namespace {
// A host that names no data folder gets a fresh one under the temporary folder, so nothing is
// stored where it did not ask.
std::string scratchDataDir() {
  // mkdtemp writes the final name over the X's, so it needs a buffer it may change. The result
  // points into that same buffer and is copied into the returned string. On failure the result is
  // "", which makeDirs then turns down, so the constructor logs an error and goes on.
  std::string pattern = (std::filesystem::temp_directory_path() / "eng-data-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  logLine(LogLevel::Warn, "no data folder was given; settings go to %s", made ? made : "nowhere");
  return made ? made : "";
}
}  // namespace

Engine::Engine(const EngineConfig& config) : config_(config), impl_(std::make_unique<Impl>()) {
  if (currentEngine()) logLine(LogLevel::Warn, "a second runtime was started; it replaces the first");
  // Set before the parts are built: from here on the accessors find this object, but those for the
  // director, textures and audio must wait until their pointers are filled below.
  currentEngine() = this;

  // The folders come first, because the settings path below is put together from the data folder.
  impl_->files.setResourceRoot(config_.resourceRoot);
  impl_->files.setDataDir(config_.dataDir.empty() ? scratchDataDir() : config_.dataDir);
  if (!makeDirs(impl_->files.dataDir()))
    logLine(LogLevel::Error, "cannot create the data folder %s", impl_->files.dataDir().c_str());

  if (config_.virtualClock) impl_->clock.useVirtual(config_.clockStart.value_or(std::time(nullptr)));
  if (config_.seed) impl_->clock.fixSeed(*config_.seed);

  impl_->textures = std::make_unique<TextureCache>(impl_->files);
  impl_->audio = config_.realAudio ? makeMixerAudio(impl_->files) : makeSilentAudio();
  impl_->settings.open(impl_->files.dataDir() + "/settings.sqlite");
  impl_->director = std::make_unique<Director>(*this);

  // Comes last, since wireTrace reaches through the director and audio pointers. What the parts do
  // before this point is not traced.
  if (!config_.tracePath.empty()) wireTrace();
}

void Engine::wireTrace() {
  impl_->trace = std::make_unique<Trace>();
  // A trace that cannot be opened does not stop the run: no observer is installed and trace()
  // stays null.
  if (!impl_->trace->open(config_.tracePath)) {
    logLine(LogLevel::Error, "cannot write the trace file %s", config_.tracePath.c_str());
    impl_->trace.reset();
    return;
  }
  Trace* t = impl_->trace.get();
  // The observers read time_ when the event happens, not now. They hold the bare Trace pointer, so
  // the trace has to stay in place for as long as a part may still report.
  impl_->director->setSceneObserver([this, t](Scene* s) { t->line(time_, sceneTraceText(s)); });
  impl_->audio->setObserver([this, t](const AudioRequest& r) { t->line(time_, audioTraceText(r)); });
  impl_->settings.setObserver(
      [this, t](const std::string& key, const std::string& value) { t->line(time_, "set " + key + " " + value); });
  impl_->host.setObserver([this, t](const std::string& method, const std::string& args) {
    t->line(time_, "host " + method + (args.empty() ? "" : " " + args));
  });
  impl_->notices.setObserver([this, t](const std::string& text) { t->line(time_, "notice " + quotedTraceText(text)); });
  impl_->focus.setObserver([this, t](const std::string& name) { t->line(time_, "focus " + quotedTraceText(name)); });
}

Engine::~Engine() {
  // Scenes first, while every part they may call still exists; then the GPU copies before the
  // renderer that holds them.
  impl_->director->shutdown();
  impl_->notices.clear();
  impl_->focus.clear();
  // Nodes let go by the shutdown are freed now, while the textures and the renderer are still
  // there.
  drainReleasePool();
  impl_->textures->releaseGpu();
  impl_->renderer.reset();
  impl_->director.reset();
  drainReleasePool();
  // A second runtime may have taken the place meanwhile; its registration must survive this one's
  // end.
  if (currentEngine() == this) currentEngine() = nullptr;
  impl_.reset();
}

Director& Engine::director() { return *impl_->director; }
Files& Engine::files() { return impl_->files; }
TextureCache& Engine::textures() { return *impl_->textures; }
Audio& Engine::audio() { return *impl_->audio; }
Settings& Engine::settings() { return impl_->settings; }
HostRegistry& Engine::host() { return impl_->host; }
Clock& Engine::clock() { return impl_->clock; }
NoticeLayer& Engine::notices() { return impl_->notices; }
Focus& Engine::focus() { return impl_->focus; }
Renderer* Engine::renderer() { return impl_->renderer.get(); }
Trace* Engine::trace() { return impl_->trace.get(); }

bool Engine::openView(const std::string& title) {
  // One view per run: asking again keeps the window and the resolution already set.
  if (impl_->viewOpen) return config_.render == RenderMode::None || impl_->renderer != nullptr;
  impl_->director->setView(std::make_unique<View>(title, config_.frameSize));
  // Set before the renderer is made, so a failed attempt counts as the one view: a later call
  // returns false without trying again.
  impl_->viewOpen = true;
  if (config_.render == RenderMode::None) return true;
  impl_->renderer = makeSdlRenderer(config_.render, config_.frameSize, title);
  return impl_->renderer != nullptr;
}

bool Engine::launch(Application& app) {
  // Kept as a bare pointer for the later call-backs, so the application has to outlive its use
  // here. It is stored before the launch call, which may itself lead to one of them.
  app_ = &app;
  return app.applicationDidFinishLaunching();
}

void Engine::stepFrame(double dt, bool draw) {
  impl_->textures->takeDecoded();  // pictures decoded since the last frame are handed over
  impl_->clock.advance(dt);
  // Moved before the tick, so events of a frame carry the time of its end: with dt 0.5, what
  // happens in the first frame is traced at 0.5. Both times move even while the director is not
  // animating.
  time_ += dt;
  Director& d = *impl_->director;
  if (d.isAnimating()) {
    d.tick(dt);
    impl_->notices.update(dt);
    // After the tick, so a focused button that went away in this frame is replaced before the ring
    // is drawn.
    impl_->focus.update();
    if (impl_->viewOpen && draw) {
      d.render(frameRenderer());
      noteFirstFrame();
    }
  }
  // Outside the branch, so released nodes are freed in a stopped or undrawn frame too.
  drainReleasePool();
}

Renderer& Engine::frameRenderer() {
  Renderer* real = impl_->renderer.get();
  // Asked anew each frame: a pending capture brings the real renderer back for that frame, and
  // without one the null renderer still visits the nodes.
  const bool unseen = config_.drawOnlyCaptured && !impl_->director->hasPendingCaptures();
  return real && !unseen ? *real : impl_->nullRenderer;
}

void Engine::noteFirstFrame() {
  // A positive value doubles as the mark that the first frame was noted, which is why the result
  // below is kept at 0.001 or more even if the clock measured nothing.
  if (startupMs_ > 0) return;
  impl_->textures->firstFrameShown();
  const auto since = std::chrono::steady_clock::now() - impl_->created;
  startupMs_ = std::max(1e-3, std::chrono::duration<double, std::milli>(since).count());
}

void Engine::advance(double seconds) {
  const double interval = impl_->director->getAnimationInterval();
  // Rounds to whole frames: 0.03 seconds at an interval of 1/60 is 1.8, so two frames run. The
  // interval is read once, so a change made by the game during these frames does not alter them.
  // An interval of zero runs none.
  const long frames = interval > 0 ? std::lround(seconds / interval) : 0;
  for (long i = 0; i < frames; ++i) stepFrame(interval);
}

void Engine::touchDown(Vec2 p) {
  impl_->focus.hide();  // the finger is in use: no ring
  endActiveTouch();     // a second press means the first one's release was lost
  dispatchTouch(TouchPhase::Began, p);
}
void Engine::touchMove(Vec2 p) { dispatchTouch(TouchPhase::Moved, p); }
void Engine::touchUp(Vec2 p) { dispatchTouch(TouchPhase::Ended, p); }

void Engine::dispatchTouch(TouchPhase phase, Vec2 p) {
  Director& d = *impl_->director;
  // The running scene is looked up for each phase, so a move that follows a scene change is
  // dispatched to the new scene.
  d.getTouchDispatcher().dispatch(d.getRunningScene(), phase, p);
}

template <class Hear>
bool Engine::tellLayers(Hear hear, bool holderAlone) {
  // True means the scene was open to input, not that some layer heard: a scene without layers also
  // gives true. The copied pointers keep the children, and so the holder, alive during the calls.
  Director& d = *impl_->director;
  Scene* scene = d.getRunningScene();
  if (!scene || d.isInTransition()) return false;
  // Copies: a handler may replace the scene.
  std::vector<NodePtr> children = scene->getChildren();
  if (Layer* holder = holderAlone ? backKeyHolder(children) : nullptr) {
    hear(*holder);
    return true;
  }
  for (const NodePtr& child : children)
    if (auto* layer = dynamic_cast<Layer*>(child.get())) hear(*layer);
  return true;
}

void Engine::backKey() {
  tellLayers([](Layer& layer) { layer.onBackKey(); }, true);
}

void Engine::keyPressed(const std::string& name) {
  if (name == "Escape") {
    backKey();
    return;
  }
  // Decided before anyone acts on the key: a layer that plays with it keeps it from the focus,
  // unless the player has put the ring on a button and presses it.
  const FocusTurn turn = focusTurn(name);
  if (turn == FocusTurn::Alone) {
    focusActs(name);
    return;
  }
  // The application hears the key even when no layer did, but not without a running scene or
  // during a fade, when tellLayers returns false.
  if (tellLayers([&name](Layer& layer) { layer.onKey(name); }, true) && app_) app_->applicationDidPressKey(name);
  // The focus looks up its buttons afresh, so if a handler above has just started a fade it finds
  // none and does nothing.
  if (turn == FocusTurn::After) focusActs(name);
}

bool Engine::layersPlayWith(const std::string& name) {
  bool plays = false;
  // Asks the same layers that onKey would reach, so under a holder only the holder's answer
  // counts. After the first yes the others are not asked.
  tellLayers([&](Layer& layer) { plays = plays || layer.playsWithKey(name); }, true);
  return plays;
}

namespace {

// The arrows' ways for the focus.
std::optional<FocusDirection> arrowOf(const std::string& name) {
  if (name == "Up") return FocusDirection::Up;
  if (name == "Down") return FocusDirection::Down;
  if (name == "Left") return FocusDirection::Left;
  if (name == "Right") return FocusDirection::Right;
  return std::nullopt;
}

}  // namespace

// Also puts the ring away when a layer takes the key, so call it once per key press. If a layer
// plays with Left and Return, Left gives None and hides the ring, while Return gives Alone if the
// ring is on a button and None otherwise.
Engine::FocusTurn Engine::focusTurn(const std::string& name) {
  const bool tab = name == "Tab" || name == "BackTab", press = name == "Return" || name == "Space";
  if (!tab && !press && !arrowOf(name)) return FocusTurn::None;
  Director& d = *impl_->director;
  if (!d.getRunningScene() || d.isInTransition()) return FocusTurn::None;  // nobody hears keys during a fade
  Focus& f = impl_->focus;
  // Tab is settled before the layers are asked, so the focus can be reached even in a game that
  // plays with keys.
  if (tab) return FocusTurn::After;
  if (!layersPlayWith(name)) return FocusTurn::After;
  // A game's key: Return or Space on the button the player tabbed to press that button alone;
  // any other of its keys puts the ring away and plays.
  if (press && f.shown() && f.focused()) return FocusTurn::Alone;
  f.hide();
  return FocusTurn::None;
}

void Engine::focusActs(const std::string& name) {
  // With the ring hidden, press() only brings it up; it takes a second Return or Space to activate
  // the button.
  Focus& f = impl_->focus;
  if (name == "Tab") f.next();
  else if (name == "BackTab") f.previous();
  else if (name == "Return" || name == "Space") f.press();
  else if (const std::optional<FocusDirection> arrow = arrowOf(name)) f.move(*arrow);
}

void Engine::focusLost() {
  tellLayers([](Layer& layer) { layer.onFocusLost(); }, false);
}

void Engine::endActiveTouch() {
  Director& d = *impl_->director;
  d.getTouchDispatcher().endActiveTouch(d.getRunningScene());
}

void Engine::enterBackground() {
  // The finger is released first, so the application's call-back runs with no touch still held.
  endActiveTouch();
  background_ = true;
  if (app_) app_->applicationDidEnterBackground();
}

void Engine::enterForeground() {
  background_ = false;
  if (app_) app_->applicationWillEnterForeground();
}

void Engine::setMuted(bool muted) {
  // The application is told first, so during its call-back muted() still gives the audio's
  // previous state.
  if (app_) app_->applicationDidChangeMute(muted);
  impl_->audio->setMuted(muted);
}

bool Engine::muted() const { return impl_->audio->muted(); }

Director& director() { return requireEngine().director(); }
Files& files() { return requireEngine().files(); }
TextureCache& textures() { return requireEngine().textures(); }
Audio& audio() { return requireEngine().audio(); }
Settings& settings() { return requireEngine().settings(); }
HostRegistry& host() { return requireEngine().host(); }
Clock& clock() { return requireEngine().clock(); }
NoticeLayer& notices() { return requireEngine().notices(); }
Focus& focus() { return requireEngine().focus(); }

}  // namespace eng
