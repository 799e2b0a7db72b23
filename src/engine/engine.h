// The runtime as one object: it owns the director, files, textures, audio, settings, the host
// registry and the clock, and runs frames (live in a window, or headless at a fixed step).
// Game code reaches the current runtime through the accessors at the bottom.
#pragma once
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/log.h"

namespace eng {

class Application;
class Audio;
class Clock;
class Director;
class Files;
class Focus;
class HostRegistry;
class NoticeLayer;
class Renderer;
class Settings;
class TextureCache;
class Trace;
enum class TouchPhase;

enum class RenderMode {
  Window,     // a real window, real time
  Offscreen,  // SDL's offscreen video: frames are drawn and can be captured, no display needed
  None        // nothing is drawn (logic tests); captures fail
};

struct EngineConfig {
  Size frameSize{480, 800};
  RenderMode render = RenderMode::None;
  bool virtualClock = true;          // time moves only with frames
  std::optional<time_t> clockStart;  // virtual clock start; default: the real time at start-up
  std::optional<long> seed;          // fixes the seed the game takes from the clock
  std::string resourceRoot;          // folder holding the screen-class folders
  std::string dataDir;               // settings and captures, named by the host; created when missing
  std::string startScene;            // a scene name the game may honour instead of its first scene
  bool realAudio = false;            // SDL_mixer instead of the silent backend
  std::string tracePath;             // when set, observable events are written there
  std::string windowTitle;           // named by the host
  // Offscreen only: a frame that no screen capture reads is still visited (every node lays
  // itself out and hands over its quads) but not drawn, which makes long replays fast; the
  // frames that are captured come out the same.
  bool drawOnlyCaptured = false;
};

class Engine {
 public:
  explicit Engine(const EngineConfig& config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine* current();

  const EngineConfig& config() const { return config_; }
  Director& director();
  Files& files();
  TextureCache& textures();
  Audio& audio();
  Settings& settings();
  HostRegistry& host();
  Clock& clock();
  NoticeLayer& notices();  // short messages over every scene
  Focus& focus();          // the keyboard focus over the running scene's buttons
  Renderer* renderer();    // null with RenderMode::None or before the view exists
  Trace* trace();

  // Makes the view the game asks for (a window or offscreen frame of config().frameSize).
  bool openView(const std::string& title);
  // Hands control to the application (launch finished). False when it reports failure.
  bool launch(Application& app);

  // One frame of dt seconds: virtual time moves, timers and actions run (unless paused), the
  // frame is drawn (unless the frame loop is stopped, or `draw` is false for a frame that a late
  // window loop catches up on), released nodes are freed.
  void stepFrame(double dt, bool draw = true);
  // Frames of the animation interval until `seconds` of virtual time have passed.
  void advance(double seconds);
  double time() const { return time_; }  // seconds since the first frame

  // The finger, in world coordinates (origin lower left). Delivered at once.
  void touchDown(Vec2 p);
  void touchMove(Vec2 p);
  void touchUp(Vec2 p);
  // Ends the finger that is down (as a release where it last was); nothing when none is.
  // A new press and going to the background do this first.
  void endActiveTouch();
  // The back key: the running scene's layers hear it through Layer::onBackKey (none during a
  // fade), or only the one that holds it (Layer::holdsBackKey).
  void backKey();
  // Another key, by SDL's key name: the running scene's layers hear it through Layer::onKey, or
  // only the one that holds the back key, then the application (none of them during a fade).
  // "Escape" is the back key. Then the keyboard focus acts: Tab and "BackTab" (Shift+Tab) move
  // it, the arrows move it their way and Return and Space press the focused button, unless a
  // layer plays with the key now (Layer::playsWithKey): then the key is the layer's and the ring
  // goes away, except that Return or Space on a button the ring shows on press it alone.
  void keyPressed(const std::string& name);
  // The window lost the focus: the running scene's layers hear it through Layer::onFocusLost,
  // also under a layer that holds the back key (none during a fade).
  void focusLost();
  // The app going to the background and coming back (the application's call-backs run).
  void enterBackground();
  void enterForeground();
  bool inBackground() const { return background_; }
  // Every sound off or on again: the audio is muted and the application keeps the choice.
  void setMuted(bool muted);
  bool muted() const;

  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  // The milliseconds from construction to the first presented frame (0 until then).
  double startupMillis() const { return startupMs_; }

 private:
  struct Impl;
  void wireTrace();           // the trace file and the observers that write to it
  Renderer& frameRenderer();  // what this frame is drawn with: the view's renderer, or the null one
  void noteFirstFrame();      // start-up time, at the first frame drawn
  void dispatchTouch(TouchPhase phase, Vec2 p);
  // Whether the focus acts on the key: not at all, after the layers and the application have
  // heard it (a focus key no layer plays with now), or alone (Return or Space on a button the
  // ring shows on, in a game that plays with those keys).
  enum class FocusTurn { None, After, Alone };
  FocusTurn focusTurn(const std::string& name);
  void focusActs(const std::string& name);
  bool layersPlayWith(const std::string& name);
  // Calls `hear` on each layer of the running scene, or with `holderAlone` only on the one that
  // holds the back key when one does; false (nobody told) while a scene change is fading.
  template <class Hear>
  bool tellLayers(Hear hear, bool holderAlone);
  EngineConfig config_;
  std::unique_ptr<Impl> impl_;
  Application* app_ = nullptr;
  double time_ = 0;
  bool background_ = false, quit_ = false;
  double startupMs_ = 0;
};

// The current runtime's parts (there is one runtime per process at a time).
Director& director();
Files& files();
TextureCache& textures();
Audio& audio();
Settings& settings();
HostRegistry& host();
Clock& clock();
NoticeLayer& notices();
Focus& focus();

}  // namespace eng
