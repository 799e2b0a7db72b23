// The director: the running scene, scene changes with a fade through black, the view and its
// resolution, the content scale factor, the frame loop's interval, pause and resume, and capture.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/scheduler.h"
#include "engine/touch.h"

namespace eng {

class Scene;
class LayerColor;
class Renderer;
class Engine;

enum class ResolutionPolicy { NoBorder, ExactFit, ShowAll };

// The surface the game draws on: a desktop window, or an offscreen frame when headless.
class View {
 public:
  View(const std::string& title, Size frame) : title_(title), frame_(frame), design_(frame) {}
  const std::string& getTitle() const { return title_; }
  Size getFrameSize() const { return frame_; }
  // With the design size equal to the frame, one design unit is one screen pixel.
  void setDesignResolutionSize(float w, float h, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return design_; }
  Size getVisibleSize() const { return visible_; }
  Vec2 getVisibleOrigin() const { return origin_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

 private:
  std::string title_;
  Size frame_, design_, visible_{frame_};
  Vec2 origin_;
  float scaleX_ = 1, scaleY_ = 1;
};

class Director {
 public:
  explicit Director(Engine& engine);
  ~Director();

  // ---- view ----
  View* getOpenGLView() const { return view_.get(); }
  // Creates the view the host offers (window or offscreen) with the given title; returns it.
  View* createView(const std::string& title);
  // Installs the view the engine opened.
  void setView(std::unique_ptr<View> view) { view_ = std::move(view); }
  Size getWinSize() const;  // the design size
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  void setContentScaleFactor(float f) { contentScale_ = f; }
  float getContentScaleFactor() const { return contentScale_; }

  // ---- scenes ----
  void runWithScene(Scene* scene);
  // Replaces the running scene: over the first half of `fadeSeconds` the old scene fades to
  // black, then the old scene exits and is destroyed (timers and actions with it), the new one
  // enters and fades in from black. Touches are ignored during the fade. 0 replaces at once.
  void replaceScene(Scene* scene, float fadeSeconds = 0);
  Scene* getRunningScene() const;
  bool isInTransition() const { return transition_.active; }
  // Called with the new running scene each time one becomes running (also the first).
  void setSceneObserver(std::function<void(Scene*)> fn) { sceneObserver_ = std::move(fn); }

  // ---- frame loop ----
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimating() const { return animating_; }
  // Timers and actions stop, and continue where they were on resume.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // The running scene alone stops as pause() stops it (its timers and actions, so its falling
  // texts and moving pictures too) while touches, keys and scene changes go on, so that a pause
  // card on top of a game still answers; a finger that is down is lifted first, as on going to
  // the background. resumeScene() lets the scene go on from the very frame it stopped at; a new
  // running scene starts unpaused.
  void pauseScene();
  void resumeScene() { scenePaused_ = false; }
  bool isScenePaused() const { return scenePaused_; }
  double getDeltaTime() const { return lastDt_; }
  unsigned long frameCount() const { return frames_; }

  // One frame: timers and actions (unless paused), then the scene transition.
  void tick(double dt);
  // Draws the running scene (and the fade) with the renderer; runs pending captures.
  void render(Renderer& renderer);

  // ---- capture ----
  // Saves the next drawn frame to a .png or .jpg file (a "/sdcard/" path maps into the data
  // folder), then calls back on the main thread with success and the path actually written.
  // This is the game's own capture: the scene as the game drew it, without notices.
  void captureScreen(const std::string& path, std::function<void(bool ok, const std::string& path)> done);
  // The same for the frame as the player sees it, notices included (a replay's screenshots).
  void captureSeenScreen(const std::string& path, std::function<void(bool ok, const std::string& path)> done);
  bool hasPendingCaptures() const { return !captures_.empty(); }  // a capture waits for the next frame

  // Ends the running and the pending scenes and drops every timer and action (engine shutdown).
  void shutdown();

  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actions_; }
  TouchDispatcher& getTouchDispatcher() { return touches_; }

 private:
  void finishSwap();
  void swapNow(NodePtr next);  // old scene out (exit, cleanup, released), next one in
  void startTransition(NodePtr next, float fadeSeconds);
  void advanceTransition(double dt);
  void queueCapture(const std::string& path, std::function<void(bool, const std::string&)> done, bool seen);
  void runCaptures(Renderer& renderer, bool seen);
  void reportCaptures();
  Engine& engine_;
  std::unique_ptr<View> view_;
  float contentScale_ = 1;
  NodePtr running_;
  struct Transition {
    bool active = false;
    double duration = 0, elapsed = 0;
    bool swapped = false;
    NodePtr next;
  } transition_;
  // A replacement asked for during a transition: the latest one starts when it ends.
  NodePtr pendingScene_;
  float pendingFade_ = 0;
  std::function<void(Scene*)> sceneObserver_;
  double interval_ = 1.0 / 60;
  bool animating_ = true, paused_ = false, scenePaused_ = false;
  double lastDt_ = 0;
  unsigned long frames_ = 0;
  Scheduler scheduler_;
  ActionManager actions_;
  TouchDispatcher touches_;
  struct Capture {
    std::string requested, path;
    std::function<void(bool, const std::string&)> done;
    bool seen = false;  // with the notices drawn over the scene
  };
  std::vector<Capture> captures_;
  std::vector<std::pair<bool, Capture>> results_;
};

}  // namespace eng
