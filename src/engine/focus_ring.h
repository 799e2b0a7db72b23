// The ring round the focused button: a warm golden rim on a thin dark halo, so that it shows on
// light and dark scenes alike, standing a little clear of the button with rounded corners.
#pragma once
#include <memory>

#include "engine/geometry.h"

namespace eng {

class Renderer;
class Texture;

class FocusRing {
 public:
  FocusRing();
  ~FocusRing();
  FocusRing(FocusRing&&) noexcept;
  FocusRing& operator=(FocusRing&&) noexcept;
  // Where the ring goes round a button's box on a frame of `frame` (its outer edge, in whole
  // pixels, inside the frame).
  static Rect ringBox(Rect button, Size frame);
  // The rim's width on a frame (grows with the frame's shorter side).
  static float rimWidth(Size frame);
  void draw(Renderer& renderer, Rect button, Size frame);

 private:
  std::unique_ptr<Texture> halo_, rim_;
  int w_ = 0, h_ = 0;
};

}  // namespace eng
