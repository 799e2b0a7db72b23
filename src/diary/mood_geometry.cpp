/*
 * Maps moods to heights and back linearly with no limit either way, so a height off the scale
 * gives a mood beyond 5 or -5 unless clampToScale is applied first.
 */
#include "diary/mood_geometry.h"

#include <algorithm>
#include <cmath>

float moodHeight(float value, float scaleHeight) { return 0.5f * scaleHeight + 0.5f * scaleHeight * 0.2f * value; }

float moodAtHeight(float y, float scaleHeight) { return (y - 0.5f * scaleHeight) / (0.5f * scaleHeight) / 0.2f; }

float clampToScale(float y, float scaleHeight) {
  if (y > scaleHeight) return scaleHeight;
  if (y < 0) return 0;
  return y;
}

float moodStep(float value, int direction) {
  constexpr float kStep = 0.5f, kNear = 1e-3f;  // a value this near a half point stands on it
  const float steps = value / kStep;
  // Upwards, 2.3 is 4.6 steps, which gives 4 + 1 = 5 steps, or 2.5. With kNear, 2.4999 (4.9998
  // steps) counts as 5 and goes on to 3.0, not to 2.5.
  const float to = direction > 0 ? std::floor(steps + kNear) + 1 : std::ceil(steps - kNear) - 1;
  return std::clamp(to * kStep, -5.0f, 5.0f);
}

std::vector<eng::Vec2> chartPointsOnScale(const std::vector<float>& moods, eng::Size scaleSize, float screenWidth,
                                          float visibleDays) {
  std::vector<eng::Vec2> points;
  points.reserve(moods.size());
  float dayWidth = screenWidth / visibleDays;
  for (size_t k = 0; k < moods.size(); ++k) {
    points.push_back({0.5f * scaleSize.width - float(k) * dayWidth, moodHeight(moods[k], scaleSize.height)});
  }
  return points;
}
