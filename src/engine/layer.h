// Layers (full-screen containers), colour layers and scenes.
#pragma once
#include <string>

#include "engine/node.h"

namespace eng {

// Fills the screen; its origin sits at its position.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
  // The platform's back key (Esc on the desktop) while this layer's scene runs; nothing unless a
  // scene gives it a meaning.
  virtual void onBackKey() {}
  // A layer laid over the scene that keeps the back key to itself (a card that Esc closes):
  // while one is there, only the front-most such layer hears the key.
  virtual bool holdsBackKey() const { return false; }
  // Another key the desktop hands to the game, by SDL's key name ("Left", "A", "P", "F1", ...),
  // while this layer's scene runs; nothing unless a scene gives it a meaning.
  virtual void onKey(const std::string& name) {}
  // Whether this layer plays with the key itself now (a game's arrows while it plays): the
  // keyboard focus then leaves the arrows, Return and Space to it.
  virtual bool playsWithKey(const std::string& name) const { return false; }
  // The window lost the focus (the player went to another window) while this layer's scene runs.
  virtual void onFocusLost() {}
};

class LayerColor : public Layer {
 public:
  static LayerColor* create(Color4B color);  // the screen's size
  static LayerColor* create(Color4B color, float width, float height);
  bool initWithColor(Color4B color, float width, float height);
  void draw(Renderer& renderer, const Affine& toWorld) override;
};

// The root of what is on screen; holds one layer of the game.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
};

}  // namespace eng
