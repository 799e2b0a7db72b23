// The history view's date labels: digits large enough to read on every screen class, each label
// whole on screen under its own tick, moved inward at an edge or left out, never cut.
#include <gtest/gtest.h>

#include "diary/date_axis_layout.h"
#include "diary_fixture.h"
#include "support/text_legibility.h"

namespace {

struct Placing {
  const char* name;
  float tickX;
  bool shown;
  float shift;  // how far the label moves from under its tick (a label left out stays there)
};
void PrintTo(const Placing& p, std::ostream* os) { *os << p.name; }

class DatePlacing : public ::testing::TestWithParam<Placing> {};

// A 40 x 20 label turned 60 degrees reaches 0.5 x 40 + 0.866 x 10 = 28.66 to the left of its
// right end and 0.866 x 10 = 8.66 to its right; ticks 16 apart, so a label may move 8.
constexpr float kLeftReach = 20 + 8.660254f, kRightReach = 8.660254f;

TEST_P(DatePlacing, OnAScreenOf480) {
  const Placing& p = GetParam();
  const eng::Size label{40, 20}, screen{480, 800};
  const DateLabelPlace place = placeDateLabel({p.tickX, 400}, label, screen, 16);
  EXPECT_EQ(place.shown, p.shown);
  EXPECT_NEAR(place.position.x, p.tickX + p.shift, 1e-3);
  EXPECT_FLOAT_EQ(place.position.y, 400 - 20);  // half its width below the line
  if (place.shown) {
    const eng::Rect box = dateLabelBox(place.position, label);
    EXPECT_GE(box.minX(), -1e-3);
    EXPECT_LE(box.maxX(), 480 + 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Ticks, DatePlacing,
                         ::testing::Values(Placing{"middle", 240, true, 0},
                                           Placing{"just clear of the left edge", kLeftReach, true, 0},
                                           Placing{"cut by 5 on the left", kLeftReach - 5, true, 5},
                                           Placing{"cut by 8 on the left", kLeftReach - 8, true, 8},
                                           Placing{"cut by 9 on the left", kLeftReach - 9, false, 0},
                                           Placing{"cut by 3 on the right", 480 - kRightReach + 3, true, -3},
                                           Placing{"cut by 12 on the right", 480 - kRightReach + 12, false, 0}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST(DatePlacingHeight, ALabelOffTheScreensHeightIsLeftOut) {
  EXPECT_TRUE(placeDateLabel({240, 60}, {40, 20}, {480, 800}, 16).shown);
  EXPECT_FALSE(placeDateLabel({240, 30}, {40, 20}, {480, 800}, 16).shown);  // its lower end below the screen
}

class DateLabels : public ::testing::TestWithParam<eng::Size> {
 protected:
  void SetUp() override {
    GameWorld::Options options = diary_test::worldOptions("2026-12-22 10:00:00", {}, GetParam());
    options.draws = true;
    world = std::make_unique<GameWorld>(options);
    world->prepareResources();
    diary = diary_test::openDiary(*world);
    diary->showStatistic();
    world->advance(0.5);
  }
  // The label's box on screen as it is drawn, turned.
  static eng::Rect box(const eng::Label* date) {
    return dateLabelBox(date->convertToWorldSpace({date->getContentSize().width, 0.5f * date->getContentSize().height}),
                        date->getContentSize());
  }
  float tickX(int k) const {
    return diary->getZeroLine()->convertToWorldSpace(diary->getZeroLine()->getChildByTag(k + 1)->getPosition()).x;
  }
  eng::Label* date(int k) const { return diary->getZeroLine()->getChildByTag<eng::Label>(k + 1 + 31); }
  // Every label is whole on screen under its own tick, or left out only when it could not be.
  void expectEveryLabelWholeNearItsTick() {
    const eng::Size screen = GetParam();
    const float spacing = screen.width / 30;
    for (int k = 4; k <= 31; k += 5) {
      eng::Label* label = date(k);
      ASSERT_NE(label, nullptr) << k;
      SCOPED_TRACE(testing::Message() << "the label of tick " << k << ", " << label->getString());
      const eng::Vec2 end = label->convertToWorldSpace(
          {label->getContentSize().width, 0.5f * label->getContentSize().height});
      const eng::Rect unmoved = dateLabelBox({tickX(k), end.y}, label->getContentSize());
      const float cut = std::max(-unmoved.minX(), unmoved.maxX() - screen.width);
      if (!label->isVisible()) {
        EXPECT_GT(cut, 0.5f * spacing);
        continue;
      }
      const eng::Rect drawn = box(label);
      EXPECT_GE(drawn.minX(), -0.01f);
      EXPECT_LE(drawn.maxX(), screen.width + 0.01f);
      EXPECT_GE(drawn.minY(), 0);
      EXPECT_LT(drawn.maxY(), diary->getZeroLine()->getPositionY());  // below the line, clear of the ticks' crossing
      EXPECT_NEAR(end.x, tickX(k), cut > 0 ? cut + 0.01f : 0.01f);
      EXPECT_LE(std::abs(end.x - tickX(k)), 0.5f * spacing + 0.01f);
    }
  }
  std::unique_ptr<GameWorld> world;
  Statistic* diary = nullptr;
  diary_test::CleanSharedState clean;
};

}  // namespace

TEST_P(DateLabels, DigitsHaveElevenPixelsOfInkOnThe480WideScreenAndAsMuchOfTheScreenOnTheOthers) {
  const eng::Size screen = GetParam();
  eng::Label* label = date(4);
  const std::string text = label->getString();
  label->setRotation(0);
  label->setString("0123456789");
  const float ink = inkBox(*world, label).size.height;
  label->setString(text);
  label->setRotation(kDateLabelRotation);
  EXPECT_GE(ink, 11 * screen.width / 480) << ink;
}

TEST_P(DateLabels, EachIsWholeOnScreenUnderItsTickOrLeftOut) {
  expectEveryLabelWholeNearItsTick();
  int shown = 0;
  for (int k = 4; k <= 31; k += 5) shown += date(k)->isVisible();
  EXPECT_GE(shown, 5);  // only the oldest, at the left edge, may have to go
}

TEST_P(DateLabels, StayWholeAfterScrolling) {
  for (int days : {1, 9, 40}) {
    for (int guard = 0; diary->getDayOffset() < days && guard < 100; ++guard) {
      const eng::Vec2 from{0.5f * GetParam().width, 0.3f * GetParam().height};
      world->down(from.x, from.y);
      world->move(from.x + 31, from.y);
      world->up(from.x + 31, from.y);
    }
    ASSERT_EQ(diary->getDayOffset(), days);
    expectEveryLabelWholeNearItsTick();
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, DateLabels,
                         ::testing::Values(eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });
