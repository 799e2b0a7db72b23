#include "app/card_fit.h"

#include <algorithm>

float cardFit(eng::Size card, eng::Vec2 middle, eng::Size screen) {
  if (card.width <= 0 || card.height <= 0) return 1;
  const float marginX = (1 - kCardRoom) / 2 * screen.width, marginY = (1 - kCardRoom) / 2 * screen.height;
  // Half the room on each side of the middle, to the nearer edge.
  const float halfW = std::min(middle.x, screen.width - middle.x) - marginX;
  const float halfH = std::min(middle.y, screen.height - middle.y) - marginY;
  return std::clamp(std::min(2 * halfW / card.width, 2 * halfH / card.height), 0.0f, 1.0f);
}
