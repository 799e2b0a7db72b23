// What every scene's layer shares. A scene's layer class derives from SceneLayer<Itself> and gets
// createScene() (a new scene holding one freshly built layer) and create() (the layer, or null
// when its init() reports failure); its own init() starts with SceneLayer::init(), which measures
// the screen. The base also sets up the scene's touch listener and plays its sound effects.
#pragma once
#include <functional>
#include <string>

#include "app/random_unit.h"
#include "engine/geometry.h"
#include "engine/layer.h"

namespace eng {
struct Touch;
struct TouchListener;
}  // namespace eng

// What a scene's single-touch listener calls; a phase left empty is not listened to.
struct TouchHandlers {
  std::function<bool(eng::Touch*)> began{};
  std::function<void(eng::Touch*)> moved{};
  std::function<void(eng::Touch*)> ended{};
  std::function<void(eng::Touch*)> cancelled{};
};

class SceneLayerBase : public eng::Layer {
 public:
  // The frame size at set-up (the design size: one unit is one screen pixel) and its middle.
  eng::Size screenSize;
  eng::Vec2 screenCenter;

 protected:
  // Sets the layer up and measures the screen.
  bool init() override;
  // Gives the layer its one single-touch listener, which swallows the touches it claims (a layer
  // that enters the stage again still has one); the listener stays the layer's, to be switched
  // on and off.
  eng::TouchListener* listenToTouches(TouchHandlers handlers, bool enabled = true);
  // Plays a sound effect while the player has sound on (tested right before playing).
  void playEffect(const std::string& path) const;
  // The same with a file drawn at random: it is drawn only when it is going to play.
  void playEffect(std::string (*drawFile)()) const;
  // The flag that lets this scene's sound effects play: the game's (GameManager::soundOn) unless
  // the scene keeps its own.
  virtual bool soundIsOn() const;
};

template <class T>
class SceneLayer : public SceneLayerBase {
 public:
  // A new scene holding one new layer of this class (an empty scene when the layer cannot be set up).
  static eng::Scene* createScene() {
    auto* scene = eng::Scene::create();
    if (T* layer = T::create()) scene->addChild(layer);
    return scene;
  }
  // A new layer of this class, or null when its set-up fails.
  static T* create() {
    T* layer = eng::make<T>();
    return layer->init() ? layer : nullptr;
  }
};
