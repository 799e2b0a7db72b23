// The scale's height formula, its inverse and clamping, the curve's points, and the scroll rule.
#include <gtest/gtest.h>

#include "diary/history_scroll.h"
#include "diary/mood_geometry.h"

namespace {

// Feeds plain numbers to the functions that place moods on the scale, clamp heights, lay out the
// curve and decide scroll and key steps, with no world or diary running. Heights run from 0 at
// mood -5 to the scale's full height at 5, so one mood point is a tenth of the height. Most checks
// print their case, so that a failure in a table can be traced.
TEST(MoodGeometry, HeightsOfTheScaleMarks) {
  const float sh = 400;
  struct Case {
    float mood, height;
  } cases[] = {{-5.0f, 0}, {-2.5f, 100}, {0.0f, 200}, {1.0f, 240}, {5.0f, 400}};
  for (auto c : cases) {
    EXPECT_FLOAT_EQ(moodHeight(c.mood, sh), c.height) << c.mood;
    EXPECT_NEAR(moodAtHeight(c.height, sh), c.mood, 1e-5f) << c.height;
  }
}

TEST(MoodGeometry, ClampKeepsHeightsOnTheScale) {
  const float sh = 300;
  struct Case {
    float in, out;
  } cases[] = {{-50, 0}, {0, 0}, {150, 150}, {300, 300}, {301, 300}, {9000, 300}};
  for (auto c : cases) EXPECT_FLOAT_EQ(clampToScale(c.in, sh), c.out) << c.in;
  // Clamping comes before the conversion, so a finger far off the scale gives the end value and
  // not a mood beyond 5.
  EXPECT_FLOAT_EQ(moodAtHeight(clampToScale(1e6f, sh), sh), 5.0f);
  EXPECT_FLOAT_EQ(moodAtHeight(clampToScale(-1e6f, sh), sh), -5.0f);
}

TEST(MoodGeometry, CurvePointsOnePerDayLeftOfTheCentreLine) {
  std::vector<float> moods(32, 0.0f);
  moods[0] = 5.0f;
  moods[3] = -2.0f;
  const eng::Size scale{20, 400};
  // Moods go in newest first. The first point is on the centre line of the 20 wide scale, x = 10,
  // and older ones run left into negative x. With 40 of height per mood point, -2 lies at 200 - 80
  // = 120.
  auto points = chartPointsOnScale(moods, scale, 480, 30);
  ASSERT_EQ(points.size(), 32u);
  for (size_t k = 0; k < points.size(); ++k) {
    EXPECT_FLOAT_EQ(points[k].x, 10 - float(k) * 16) << k;  // 480 / 30 = 16 per day
  }
  EXPECT_FLOAT_EQ(points[0].y, 400);  // 5: the top line
  EXPECT_FLOAT_EQ(points[1].y, 200);  // no entry: the zero line
  EXPECT_FLOAT_EQ(points[3].y, 120);  // -2
}

TEST(MoodGeometry, OneDayIs24PixelsOnA720WideScreen) {
  auto points = chartPointsOnScale(std::vector<float>(32, 0.0f), {30, 500}, 720, 30);
  for (size_t k = 1; k < points.size(); ++k) EXPECT_FLOAT_EQ(points[k - 1].x - points[k].x, 24) << k;
}

TEST(HistoryScroll, StepRule) {
  struct Case {
    // The finger's travel, the days already scrolled back, and the expected change: 1 for a day
    // older, -1 for a day newer.
    float dx, dy;
    int offset, step;
    const char* what;
  } cases[] = {
      {29, 0, 0, 0, "29 points right: too short"},           {30, 0, 0, 1, "30 points right: one day older"},
      {30, 10, 0, 1, "within the vertical tolerance"},       {30, 15, 0, 1, "at the vertical tolerance"},
      {30, -15, 0, 1, "at the tolerance downwards"},         {30, 20, 0, 0, "too much vertical travel"},
      {200, 0, 0, 1, "a long move still steps one day"},     {-30, 0, 0, 0, "left at today: nothing"},
      {-30, 0, 1, -1, "left when scrolled: one day newer"},  {-29, 0, 3, 0, "29 points left: too short"},
      {-30, 16, 3, 0, "left with too much vertical travel"},
  };
  for (auto c : cases) {
    eng::Vec2 start{100, 300};
    // The 30 is the travel needed for one day. Vertical travel of 15 still passes and 16 does not.
    EXPECT_EQ(historyScrollStep(start, {start.x + c.dx, start.y + c.dy}, 30, c.offset), c.step) << c.what;
  }
}

}  // namespace

// From between two half points a key goes to the nearest one that way: 2.3 gives 2.5 or 2.0. From
// a half point it goes a full half further, and at 5 and -5 it stays. 2.4999 counts as 2.5, since
// a step to 2.5 would hardly move the pointer.
TEST(MoodGeometry, AKeyStepsToTheNextHalfPointThatWay) {
  struct Case {
    float from;
    int way;
    float to;
  } cases[] =
      {
          {0.0f, 1, 0.5f}, {0.0f, -1, -0.5f},  {2.3f, 1, 2.5f},    {2.3f, -1, 2.0f},
          {2.5f, 1, 3.0f}, {-2.7f, 1, -2.5f},  {-2.7f, -1, -3.0f}, {4.9f, 1, 5.0f},
          {5.0f, 1, 5.0f}, {-5.0f, -1, -5.0f}, {2.4999f, 1, 3.0f},  // a hair below a half point stands on it
      };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(moodStep(c.from, c.way), c.to) << c.from << " " << c.way;
}
