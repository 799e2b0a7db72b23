/*
 * Sets up containers that span the design size and draws a coloured one as a single rectangle. A
 * create makes the node, runs its init and returns null when that fails, and each init runs its
 * base's init before setting anything of its own.
 */
#include "engine/layer.h"

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/renderer.h"

namespace eng {

namespace {

// Full-screen containers keep their origin at their position and span the design size.
void fillScreen(Node* node) {
  node->setIgnoreAnchorPointForPosition(true);
  // The anchor stays at the centre, so scaling and rotation turn about the middle while the
  // position still names the lower left corner.
  node->setAnchorPoint({0.5f, 0.5f});
  node->setContentSize(director().getWinSize());
}

}  // namespace

Layer* Layer::create() {
  Layer* l = make<Layer>();
  return l->init() ? l : nullptr;
}

bool Layer::init() {
  if (!Node::init()) return false;
  fillScreen(this);
  return true;
}

LayerColor* LayerColor::create(Color4B color) {
  const Size win = director().getWinSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
  LayerColor* l = make<LayerColor>();
  return l->initWithColor(color, width, height) ? l : nullptr;
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
  if (!Layer::init()) return false;
  // Replaces the screen size that Layer::init has just set.
  setContentSize({width, height});
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& toWorld) {
  renderer.drawRect(toWorld, getContentSize(), {color_.r, color_.g, color_.b, getDisplayedOpacity()});
}

Scene* Scene::create() {
  Scene* s = make<Scene>();
  return s->init() ? s : nullptr;
}

bool Scene::init() {
  if (!Node::init()) return false;
  fillScreen(this);
  return true;
}

}  // namespace eng
