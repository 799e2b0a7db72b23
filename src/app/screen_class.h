// The resource folder and content scale factor chosen for a screen's frame size.
#pragma once
#include <string>

#include "engine/geometry.h"

struct ScreenClass {
  eng::Size size;      // the folder's design screen, in pixels
  std::string folder;  // "320x480", "480x800" or "800x1280"
  float contentScaleFactor = 1;
};

// Classed by the frame height: above 800 large, above 480 medium, otherwise small; the factor is
// the smaller of the height and width ratios of the class size to the frame.
ScreenClass chooseScreenClass(eng::Size frame);
