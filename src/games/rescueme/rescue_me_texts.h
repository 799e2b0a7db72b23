// RescueMe's lettering: the font, the status green and printf-style texts.
#pragma once
#include <cstdio>
#include <string>

#include "engine/geometry.h"

inline constexpr const char* kRescueFont = "fonts/Arabolical.ttf";
inline constexpr eng::Color4B kRescueGreen{77, 154, 2, 255};

// A text of one or two integers, e.g. rescueText("%d/%d", 2, 4).
inline std::string rescueText(const char* pattern, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}
