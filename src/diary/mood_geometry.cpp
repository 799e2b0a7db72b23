/*
 * Converts moods to heights on the scale and back, and lays out a run of moods as curve points.
 */
#include "diary/mood_geometry.h"

// With a scale 200 high, mood 5 gives 100 + 100 x 0.2 x 5 = 200, the top.
float moodHeight(float value, float scaleHeight) { return 0.5f * scaleHeight + 0.5f * scaleHeight * 0.2f * value; }

float moodAtHeight(float y, float scaleHeight) { return (y - 0.5f * scaleHeight) / (0.5f * scaleHeight) / 0.2f; }

float clampToScale(float y, float scaleHeight) {
  if (y > scaleHeight) return scaleHeight;
  if (y < 0) return 0;
  return y;
}

std::vector<eng::Vec2> chartPointsOnScale(const std::vector<float>& moods, eng::Size scaleSize, float screenWidth,
                                          float visibleDays) {
  std::vector<eng::Vec2> points;
  points.reserve(moods.size());
  float dayWidth = screenWidth / visibleDays;
  for (size_t k = 0; k < moods.size(); ++k) {
    // Day 0 lies on the centre line.
    points.push_back({0.5f * scaleSize.width - float(k) * dayWidth, moodHeight(moods[k], scaleSize.height)});
  }
  return points;
}
