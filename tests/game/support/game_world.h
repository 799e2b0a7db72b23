// A headless runtime for game tests: virtual time from a fixed moment, a fixed seed, the baked
// resources of one screen class, a temporary data folder, the game's named scenes, and the finger.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/geometry.h"

namespace eng {
class Scene;
class Node;
}  // namespace eng

class GameWorld {
 public:
  struct Options {
    eng::Size frame{480, 800};
    std::string clock = "2026-12-22 10:00:00";  // local time of the virtual clock's start
    long seed = 12345;
    std::string dataDir;      // empty: a fresh temporary folder, removed afterwards
    bool draws = false;       // frames can be drawn offscreen and read back (see readFrame)
    bool everyFrame = false;  // with `draws`: every frame played is drawn, as in a window
    std::string tracePath;    // when set, the run's trace is written there
  };
  GameWorld();
  explicit GameWorld(const Options& options);
  ~GameWorld();

  eng::Engine& engine() { return *engine_; }
  const std::string& dataDir() const { return dataDir_; }
  // Picks the screen-class folder and content scale factor as the game's start-up does, without
  // running a scene.
  void prepareResources();
  // Runs a scene (the first one, or replacing the current one at once) and lets one frame pass.
  void run(eng::Scene* scene);
  eng::Scene* runningScene();
  // The game layer of the running scene (its first child).
  eng::Node* layer();
  template <class T>
  T* layerAs() {
    return dynamic_cast<T*>(layer());
  }

  void advance(double seconds) { engine_->advance(seconds); }
  void down(float x, float y) { engine_->touchDown({x, y}); }
  void move(float x, float y) { engine_->touchMove({x, y}); }
  void up(float x, float y) { engine_->touchUp({x, y}); }
  // Draws the running scene as it stands into the offscreen frame and reads it back as RGBA rows,
  // top row first; false unless the world was made with `draws`.
  bool readFrame(int* w, int* h, std::vector<uint8_t>* rgba);

  // Down and up at one point, `hold` seconds apart.
  void tap(float x, float y, double hold = 0.02);

 private:
  std::unique_ptr<eng::Engine> engine_;
  std::string dataDir_;
  bool ownsDataDir_ = false;
};
