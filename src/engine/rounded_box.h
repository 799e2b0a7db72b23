// A rounded box as a picture: a fill with a thin rim, its edges smoothed (the notices' box, the
// buttons' name tooltips).
#pragma once
#include <memory>

#include "engine/geometry.h"

namespace eng {

class Texture;

// A box of w x h pixels with corners of `radius`, filled with `fill` inside a rim of `rim`
// pixels in `border`; null when the picture cannot be made.
std::unique_ptr<Texture> roundedBoxPicture(int w, int h, float radius, float rim, Color4B fill, Color4B border);

}  // namespace eng
