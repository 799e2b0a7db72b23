/*
 * Maps the design area onto the frame and drives the running scene from frame to frame. Each tick
 * first reports the captures already taken, then advances actions, timers and the scene
 * transition; render draws the scene, the fade, the focus ring and the notices, taking captures in
 * between. Replacing a running scene ends in swapNow, at once or halfway through a fade, and a
 * request made during a fade waits in pendingScene_ until the fade is over.
 */
#include "engine/director.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/focus.h"
#include "engine/layer.h"
#include "engine/notice_layer.h"
#include "engine/renderer.h"
#include "engine/time_slack.h"

namespace eng {

// ---- view ----

void View::setDesignResolutionSize(float w, float h, ResolutionPolicy policy) {
  if (w <= 0 || h <= 0) return;
  design_ = {w, h};
  const float sx = frame_.width / w, sy = frame_.height / h;
  switch (policy) {
    case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(sx, sy); break;
    case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(sx, sy); break;
    case ResolutionPolicy::ExactFit:
      scaleX_ = sx;
      scaleY_ = sy;
      break;
  }
  if (policy == ResolutionPolicy::NoBorder) {
    // The screen shows the middle of the design area; the rest is cut off.
    visible_ = {frame_.width / scaleX_, frame_.height / scaleY_};
    // For a 1080x1920 frame and a 640x960 design the scales are 1.6875 and 2; the larger, 2, gives
    // a visible area of 540x960 with its origin at (50, 0).
    origin_ = {(design_.width - visible_.width) / 2, (design_.height - visible_.height) / 2};
  } else {
    visible_ = design_;
    origin_ = {};
  }
}

// ---- director ----

Director::Director(Engine& engine) : engine_(engine) {}

Director::~Director() { shutdown(); }

View* Director::createView(const std::string& title) {
  engine_.openView(title);
  return view_.get();
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : engine_.config().frameSize; }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : engine_.config().frameSize; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2{}; }

Scene* Director::getRunningScene() const { return static_cast<Scene*>(running_.get()); }

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (running_) {
    replaceScene(scene, 0);
    return;
  }
  running_ = scene->shared_from_this();
  running_->onEnter();
  if (sceneObserver_) sceneObserver_(getRunningScene());
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
  if (!scene) return;
  if (!running_) {
    runWithScene(scene);
    return;
  }
  NodePtr next = scene->shared_from_this();
  // Only one replacement can wait: a later request overwrites the earlier one, whose scene is then
  // never entered.
  if (transition_.active) {
    pendingScene_ = std::move(next);
    pendingFade_ = fadeSeconds;
    return;
  }
  if (fadeSeconds <= 0) swapNow(std::move(next));
  else startTransition(std::move(next), fadeSeconds);
}

// The old scene exits before the new one enters, and running_ still points at the old one during
// its onExit and cleanup; the observer hears of the new scene after its onEnter.
void Director::swapNow(NodePtr next) {
  touches_.reset();
  scenePaused_ = false;
  if (NodePtr old = running_) {
    if (old->isRunning()) old->onExit();
    old->cleanup();
    // Freed at the end of the frame: the call-back that replaced the scene may still be in it.
    autoreleaseNode(std::move(old));
  }
  running_ = std::move(next);
  running_->onEnter();
  if (sceneObserver_) sceneObserver_(getRunningScene());
}

void Director::startTransition(NodePtr next, float fadeSeconds) {
  transition_ = Transition{};
  transition_.active = true;
  transition_.duration = fadeSeconds;
  transition_.next = std::move(next);
  touches_.setBlocked(true);
  touches_.reset();
}

void Director::finishSwap() {
  transition_.swapped = true;
  swapNow(std::move(transition_.next));
}

void Director::advanceTransition(double dt) {
  if (!transition_.active) return;
  transition_.elapsed += dt;
  const double reached = transition_.elapsed + kTimeSlack;  // see time_slack.h
  // With a fade of 1 s the swap comes at 0.5 s and the end at 1 s; one long step can pass both
  // marks, so the swap is tested first.
  if (!transition_.swapped && reached >= transition_.duration / 2) finishSwap();
  if (reached < transition_.duration) return;
  // The transition must be inactive before the waiting scene is handed on, or replaceScene would
  // only queue it again.
  transition_.active = false;
  touches_.setBlocked(false);
  if (NodePtr pending = std::move(pendingScene_)) replaceScene(static_cast<Scene*>(pending.get()), pendingFade_);
}

void Director::tick(double dt) {
  reportCaptures();
  if (!animating_ || paused_) return;
  lastDt_ = dt;
  ++frames_;
  // A paused scene stops only its actions and timers; the transition below goes on, so a scene
  // change asked for from a pause card still completes.
  if (!scenePaused_) {
    actions_.update(dt);
    scheduler_.update(dt);
  }
  advanceTransition(dt);
}

void Director::pauseScene() {
  touches_.endActiveTouch(getRunningScene());
  scenePaused_ = true;
}

void Director::render(Renderer& renderer) {
  renderer.beginFrame();
  if (running_) running_->visit(renderer, Affine{}, 255);
  if (transition_.active && transition_.duration > 0) {
    // Black over the old scene going opaque, then clearing over the new one.
    const double half = transition_.duration / 2;
    const double e = transition_.elapsed;
    // For a fade of 1 s, cover is 0.5 (alpha 128) at both 0.25 s and 0.75 s, and 1 at 0.5 s.
    const double cover = std::clamp(e < half ? e / half : 1 - (e - half) / half, 0.0, 1.0);
    renderer.drawRect(Affine{}, getWinSize(), {0, 0, 0, uint8_t(std::lround(cover * 255))});
  }
  runCaptures(renderer, false);
  engine_.focus().draw(renderer);  // the ring is not part of the game's own pictures
  engine_.notices().draw(renderer, getWinSize());
  runCaptures(renderer, true);
  renderer.endFrame();
}

void Director::shutdown() {
  transition_ = Transition{};
  pendingScene_.reset();
  scenePaused_ = false;
  // Moving running_ out leaves it null, so a second call, as from the destructor after an explicit
  // shutdown, does not exit the scene twice.
  if (NodePtr old = std::move(running_)) {
    if (old->isRunning()) old->onExit();
    old->cleanup();
  }
  touches_.reset();
  actions_.clear();
  scheduler_.clear();
}

// ---- capture ----

void Director::captureScreen(const std::string& path, std::function<void(bool, const std::string&)> done) {
  queueCapture(path, std::move(done), false);
}

void Director::captureSeenScreen(const std::string& path, std::function<void(bool, const std::string&)> done) {
  queueCapture(path, std::move(done), true);
}

void Director::queueCapture(const std::string& path, std::function<void(bool, const std::string&)> done, bool seen) {
  Capture c;
  c.requested = path;
  c.path = engine_.files().mapExternalPath(path);
  c.done = std::move(done);
  c.seen = seen;
  captures_.push_back(std::move(c));
}

void Director::runCaptures(Renderer& renderer, bool seen) {
  std::vector<Capture> later;
  for (Capture& c : captures_) {
    if (c.seen != seen) {
      later.push_back(std::move(c));
      continue;
    }
    if (c.path.empty()) {
      // mapExternalPath refuses a "/sdcard/" path that climbs out of the data folder.
      logLine(LogLevel::Warn, "screen capture \"%s\" refused: a path under /sdcard/ may not contain \"..\"",
              c.requested.c_str());
      results_.emplace_back(false, std::move(c));
      continue;
    }
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    bool ok = renderer.readPixels(&w, &h, &rgba);
    // The image is saved only once its folder is there; a failed read, folder or save reaches the
    // call-back as false.
    if (ok) ok = engine_.files().makeFolderFor(c.path) && saveImageFile(c.path, w, h, rgba);
    results_.emplace_back(ok, std::move(c));
  }
  captures_ = std::move(later);
}

void Director::reportCaptures() {
  // Call-backs run on the frame after the capture, on the main thread; they may capture again.
  std::vector<std::pair<bool, Capture>> ready;
  // Emptying results_ before the call-backs run means each result is reported once.
  ready.swap(results_);
  for (auto& [ok, c] : ready)
    if (c.done) c.done(ok, c.path);
}

}  // namespace eng
