// The diary on each screen class: what the player needs is on the screen, in both modes.
#include <gtest/gtest.h>

#include "diary_fixture.h"

using namespace diary_test;

namespace {

// A node's box in screen coordinates.
eng::Rect boxOnScreen(eng::Node* node) {
  // A bounding box is given in the parent's coordinates, so the parent's transform is the one to
  // apply. The node must therefore have a parent.
  return node->getParent()->nodeToWorldTransform().applyRect(node->getBoundingBox());
}

// Runs each test once per screen size: the parameter becomes the world's frame and later the
// bounds that expectOnScreen compares with.
class DiaryOnScreen : public ::testing::TestWithParam<eng::Size> {
 protected:
  void SetUp() override {
    world = std::make_unique<GameWorld>(worldOptions("2026-12-22 10:00:00", {}, GetParam()));
    world->prepareResources();
    diary = openDiary(*world);
    ASSERT_NE(diary, nullptr);
    // With a height of zero both ends of the scale would be the same point, and the taps on them
    // would prove nothing.
    ASSERT_GT(scaleHeight(diary), 0);
  }
  // Allows half a unit beyond each edge for rounding. A missing node ends only this helper, so the
  // test goes on to the next node.
  void expectOnScreen(eng::Node* node, const std::string& what) {
    ASSERT_NE(node, nullptr) << what;
    eng::Rect box = boxOnScreen(node);
    eng::Size s = GetParam();
    EXPECT_GE(box.minX(), -0.5f) << what;
    EXPECT_GE(box.minY(), -0.5f) << what;
    EXPECT_LE(box.maxX(), s.width + 0.5f) << what;
    EXPECT_LE(box.maxY(), s.height + 0.5f) << what;
  }
  CleanSharedState cleanState;
  std::unique_ptr<GameWorld> world;
  Statistic* diary = nullptr;
};

TEST_P(DiaryOnScreen, TheScaleItsFacesAndTheButtonsInTheMoodMode) {
  eng::Sprite* scale = diary->getMoodScale();
  expectOnScreen(diary->getChildByTag(Statistic::kTitle_Tag), "title");
  expectOnScreen(scale, "scale");
  for (int tag = 1; tag <= 14; ++tag) expectOnScreen(scale->getChildByTag(tag), "scale child " + std::to_string(tag));
  auto* menu = diary->getChildByTag(Statistic::kTopMenu_Tag);
  expectOnScreen(menu->getChildByTag(Statistic::kHomeButton_Tag), "home button");
  expectOnScreen(menu->getChildByTag(Statistic::kHistoryButton_Tag), "history button");
  // The pointer at both ends of the scale.
  for (float y : {0.0f, scaleHeight(diary)}) {
    // The tap puts the pointer at the lowest mark and then at the highest, the extremes of its
    // travel.
    eng::Vec2 p = screenAtScaleHeight(diary, y);
    world->tap(p.x, p.y);
    expectOnScreen(diary->getMoodPointer(), "pointer");
  }
  // The title does not run into the happy face.
  EXPECT_GT(boxOnScreen(diary->getChildByTag(Statistic::kTitle_Tag)).minY(),
            boxOnScreen(scale->getChildByTag(Statistic::kHappyFace_Tag)).maxY());
}

TEST_P(DiaryOnScreen, ThirtyDaysOfTheAxisAndTheCloseButtonInTheHistory) {
  diary->showStatistic();
  // Longer than the 0.35 s slide, so positions are measured at rest.
  world->advance(0.4);
  auto* close = diary->getChildByTag(Statistic::kCloseMenu_Tag);
  expectOnScreen(close->getChildByTag(Statistic::kCloseButton_Tag), "close button");
  // The curve's points stand a thirtieth of the width apart, starting half a scale's width in from
  // the right edge. The point for k = 30 is thus already past the left edge, and the ticks are
  // checked only up to k = 29.
  for (int k = 0; k < 30; ++k) {
    eng::Vec2 tick = diary->getZeroLine()->convertToWorldSpace(
        diary->getZeroLine()->getChildByTag(k + 1)->getPosition());
    EXPECT_GE(tick.x, 0) << k;
    EXPECT_LE(tick.x, GetParam().width) << k;
  }
  // Tag 61, the oldest date, is not checked, because a label at the left edge may be left out when
  // it does not fit.
  for (int tag = 36; tag <= 56; tag += 5)
    expectOnScreen(diary->getZeroLine()->getChildByTag(tag), "date " + std::to_string(tag));
  // The newest day's point is on the scale's centre line at the right edge.
  auto points = diary->chartPoints();
  EXPECT_NEAR(points[0].x, GetParam().width - 0.5f * diary->getMoodScale()->getContentSize().width, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, DiaryOnScreen,
                         ::testing::Values(eng::Size{320, 480}, eng::Size{480, 800}, eng::Size{720, 1280},
                                           eng::Size{800, 1280}),
                         [](const auto& info) {
                           // Test name suffixes may hold only letters, digits and underscores, so
                           // the size is written like 320x480.
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
