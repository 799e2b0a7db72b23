// A button's name in a small rounded box beside the button, in the notices' look (their font
// and colours), shown when the pointer has rested on the button. It takes no touches.
#pragma once
#include <memory>
#include <string>

#include "engine/node.h"

namespace eng {

class Label;
class Texture;

// Where a tooltip box of `box` size goes for a button whose world box is `button` on a frame of
// `frame`: centred under the button, `gap` below it, or over it when there is no room under
// it, and moved inside the frame.
Rect tooltipPlace(Size box, Rect button, Size frame, float gap);

class Tooltip : public Node {
 public:
  // The tooltip reading `name` for the button at world box `button` on a frame of `frame`.
  static Tooltip* create(const std::string& name, Rect button, Size frame);
  const std::string& text() const;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Label* label_ = nullptr;
  std::unique_ptr<Texture> box_;
};

}  // namespace eng
