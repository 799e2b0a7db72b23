#include "home/callout_text_fit.h"

#include <algorithm>

namespace calloutFit {

eng::Size textBox(eng::Size bubble, float bottom) { return {0.88f * bubble.width, 0.9f * bubble.height - bottom}; }

Fit fitText(eng::Size box, float scale, const std::function<eng::Size(float wrapWidth)>& measure) {
  auto fits = [&box](eng::Size text, float s) { return text.width * s <= box.width && text.height * s <= box.height; };
  if (fits(measure(0), scale)) return {scale, 0};
  // Smaller steps down to scale 1 (the plain messages' size), then down to the floor.
  float s = scale;
  for (;;) {
    const float wrap = box.width / s;
    const eng::Size text = measure(wrap);
    if (text.height * s <= box.height || s <= kSmallestScale) return {s, wrap};
    s = s > 1 ? std::max(1.0f, s * 0.9f) : std::max(kSmallestScale, s - 0.05f);
  }
}

}  // namespace calloutFit
