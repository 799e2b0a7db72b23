// The mood curve of the history view: one point per day for the last 32 days, drawn each frame
// as a Catmull-Rom spline over the dimmed room while the history shows.
#include "diary/diary_dates.h"
#include "diary/mood_geometry.h"
#include "diary/statistic.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace {
constexpr eng::Color4F kCurveColour{0.85f, 0.55f, 0.15f, 1.0f};
constexpr float kCurveWidth = 5.0f;
constexpr unsigned kSegmentsPerDay = 10;
}  // namespace

std::vector<eng::Vec2> Statistic::chartPoints() {
  std::tm newest = diaryDaysBefore(diaryToday(), dayOffset);
  const std::vector<float>& moods = moodHistory.moods(newest, statisticDays + 1);
  std::vector<eng::Vec2> points = chartPointsOnScale(moods, moodScale->getContentSize(), screenSize.width, visibleDays);
  // The scale may be sliding; the curve goes with it.
  eng::Affine scaleToLayer = moodScale->nodeToParentTransform();
  for (eng::Vec2& p : points) p = scaleToLayer.apply(p);
  return points;
}

void Statistic::draw(eng::Renderer& renderer, const eng::Affine& toWorld) {
  eng::Layer::draw(renderer, toWorld);
  if (!isShowingStatistic) return;
  renderer.drawCatmullRom(toWorld, chartPoints(), unsigned(statisticDays) * kSegmentsPerDay, kCurveColour, kCurveWidth);
}
