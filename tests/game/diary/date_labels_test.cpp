// The history view's date labels are tall enough to read on every screen class, and where they
// stand on screen.
#include <gtest/gtest.h>

#include "diary_fixture.h"

namespace {

class DateLabels : public ::testing::TestWithParam<eng::Size> {};

// The label's four corners on screen, as the rotated label is drawn.
eng::Rect rotatedBoxOnScreen(const eng::Node* node) {
  const eng::Size s = node->getContentSize();
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (eng::Vec2 corner :
       {eng::Vec2(0, 0), eng::Vec2(s.width, 0), eng::Vec2(0, s.height), eng::Vec2(s.width, s.height)}) {
    const eng::Vec2 p = node->convertToWorldSpace(corner);
    minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

TEST_P(DateLabels, AreTwelvePixelsTallOnTheMiddleScreenAndStayOnScreen) {
  const eng::Size screen = GetParam();
  diary_test::CleanSharedState clean;
  GameWorld world(diary_test::worldOptions("2026-12-22 10:00:00", {}, screen));
  world.prepareResources();
  Statistic* diary = diary_test::openDiary(world);
  diary->showStatistic();
  world.advance(0.5);
  int labels = 0;
  for (int k = 4; k <= 31; k += 5) {
    auto* date = diary->getZeroLine()->getChildByTag<eng::Label>(k + 1 + 31);
    ASSERT_NE(date, nullptr) << k;
    date->updateContent();
    ++labels;
    // A line of twelve pixels on the 480-wide screen, about the same share of the width on the
    // others (the font's pixel size is the nearest whole number).
    const float wanted = 12 * screen.width / 480;
    EXPECT_GE(date->getContentSize().height, screen.width == 480 ? wanted : wanted - 1.5f) << date->getString();
    // Each date hangs below the zero line, clear of the ticks' crossing, and stays on screen but
    // for the oldest, whose place at the left edge the axis fixes.
    const eng::Rect box = rotatedBoxOnScreen(date);
    EXPECT_LT(box.maxY(), diary->getZeroLine()->getPositionY()) << date->getString();
    if (k < 29) {
      EXPECT_GE(box.minX(), 0) << date->getString();
    }
  }
  EXPECT_EQ(labels, 6);
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, DateLabels,
                         ::testing::Values(eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
