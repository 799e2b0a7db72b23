#include "app/text_outline.h"

#include "engine/label.h"

namespace {
constexpr eng::Color4B kOutlineColour{30, 18, 10, 255};
constexpr float kOutlineWidth = 1.25f;  // in units of the scene's scale factor
}  // namespace

void outlineText(eng::Label* label, float scaleFactor) {
  label->enableOutline(kOutlineColour, kOutlineWidth * scaleFactor);
}
