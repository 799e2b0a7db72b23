// Where a mood sits on the diary's scale and on its curve. The scale is sh high: -5 at its
// bottom, 0 in the middle, 5 at its top; the curve puts one day every W / visibleDays to the
// left of the scale's centre line.
#pragma once
#include <vector>

#include "engine/geometry.h"

// The height of a mood on a scale `scaleHeight` high: 0.5 sh + 0.5 sh x 0.2 v.
float moodHeight(float value, float scaleHeight);
// The mood at a height on the scale (the inverse of moodHeight).
float moodAtHeight(float y, float scaleHeight);
// A height kept on the scale: above the top becomes the top, below the bottom the bottom.
float clampToScale(float y, float scaleHeight);
// The mood one key press away: `direction` 1 (happier) or -1 (sadder) goes to the next half
// point that way (2.3 -> 2.5 or 2.0), never past 5 or -5.
float moodStep(float value, int direction);
// The curve's points in the scale's coordinates, one per mood (newest first): day k at
// x = 0.5 sw - k x W / visibleDays, y = moodHeight(mood).
std::vector<eng::Vec2> chartPointsOnScale(const std::vector<float>& moods, eng::Size scaleSize, float screenWidth,
                                          float visibleDays);
