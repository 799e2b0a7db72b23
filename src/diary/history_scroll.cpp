/*
 * Turns a drag into at most one day's step per call, however far the finger moved.
 */
#include "diary/history_scroll.h"

#include <cmath>

int historyScrollStep(eng::Vec2 start, eng::Vec2 now, float step, int dayOffset) {
  float dx = now.x - start.x;
  float dy = now.y - start.y;
  bool level = std::fabs(dy) <= 0.5f * step;
  if (dx >= step && level) return 1;
  if (dx <= -step && level && dayOffset >= 1) return -1;
  return 0;
}
