// A picture from a file. Its content size is the image's pixel size divided by the content scale
// factor; the image can be swapped at run time (frame animations do so without file access).
#pragma once
#include <string>

#include "engine/node.h"

namespace eng {

class Texture;

class Sprite : public Node {
 public:
  static Sprite* create();  // no image yet
  static Sprite* create(const std::string& file);
  static Sprite* createWithTexture(Texture* texture);
  Sprite();
  void setTexture(const std::string& file);
  void setTexture(Texture* texture);  // null draws nothing
  Texture* getTexture() const { return texture_; }
  const std::string& getFile() const { return file_; }
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  void setAdditiveBlending(bool a) { additive_ = a; }
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Texture* texture_ = nullptr;
  std::string file_;
  bool flipX_ = false, flipY_ = false, additive_ = false;
};

}  // namespace eng
