/*
 * Draws a texture it does not own as a scene node: every image given passes through the pointer
 * overload of setTexture, which sizes the node, and draw stretches the texture over that content
 * size.
 */
#include "engine/sprite.h"

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace eng {

Sprite* Sprite::create() { return make<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
  Sprite* s = make<Sprite>();
  s->setTexture(file);
  return s;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  Sprite* s = make<Sprite>();
  s->setTexture(texture);
  return s;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setTexture(const std::string& file) {
  // Kept before the lookup, so a file that yields no texture still leaves its name here.
  file_ = file;
  setTexture(textures().get(file));
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  if (!texture) return;
  file_ = texture->path();  // nothing to draw; the layout keeps its size
  float factor = director().getContentScaleFactor();
  if (factor <= 0) factor = 1;
  // An image 200 pixels wide at factor 2 becomes 100 units; asking its size may wait for decoding.
  setContentSize({texture->pixelsWide() / factor, texture->pixelsHigh() / factor});
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
  if (!texture_) return;
  Color4B tint{color_.r, color_.g, color_.b, getDisplayedOpacity()};
  renderer.drawTexture(texture_, toWorld, getContentSize(), tint, additive_ ? BlendMode::Additive : BlendMode::Normal,
                       flipX_, flipY_);
}

}  // namespace eng
