// The factory pair that every scene shares. A scene's layer class derives from SceneLayer<Itself>
// and gets createScene() (a new scene holding one freshly built layer) and create() (the layer,
// or null when its init() reports failure); the class itself only writes init().
#pragma once
#include "engine/layer.h"

template <class T>
class SceneLayer : public eng::Layer {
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
