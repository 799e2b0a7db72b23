// Where the diary puts its background, title, scale, lines, faces, pointer and buttons.
#include <gtest/gtest.h>

#include "diary_fixture.h"

using namespace diary_test;

namespace {

// Opens the diary in a new game world for each test and compares the nodes it built with places
// worked out from the loaded pictures' sizes. SetUp loads the resources before it opens the diary,
// then takes the scale's width and height, in which the places of the lines, the faces and the
// pointer are measured. Children of the scale and of the zero line have places local to their
// parent, while the diary's own children are placed on the 480 x 800 screen. Nodes are found by
// tag, so a changed tag shows up as a null pointer.
class DiaryLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    world.prepareResources();
    diary = openDiary(world);
    ASSERT_NE(diary, nullptr);
    scale = diary->getMoodScale();
    sw = scale->getContentSize().width;
    sh = scale->getContentSize().height;
    // With a height of 0 the places at 1.0, 0.5 and 0.0 of the scale would all be 0 and the checks
    // could pass on a collapsed layout. A fatal failure here also keeps the test body from
    // running.
    ASSERT_GT(sh, 0) << "the scale's picture did not load";
  }
  // Members are built in the order of their declaration and destroyed in reverse, so this one has
  // to stay above the world to exist before it and outlive it.
  CleanSharedState cleanState;
  // A fixed day keeps everything that hangs on today's date the same on every run.
  GameWorld world{worldOptions("2026-12-22 10:00:00")};
  Statistic* diary = nullptr;
  eng::Sprite* scale = nullptr;
  float sw = 0, sh = 0;
  const float W = 480, H = 800;
};

TEST_F(DiaryLayout, BackgroundTitleAndScaleOnTheScreen) {
  auto* bg = diary->getChildByTag<eng::Sprite>(Statistic::kBackground_Tag);
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->getFile(), "bg/bg_home.jpg");
  EXPECT_EQ(bg->getLocalZOrder(), -10);
  EXPECT_EQ(bg->getOpacity(), 110);
  EXPECT_EQ(bg->getPosition(), (eng::Vec2{W / 2, H / 2}));

  auto* title = diary->getChildByTag<eng::Label>(Statistic::kTitle_Tag);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "How are you feeling now?");
  EXPECT_EQ(title->getTextColor(), (eng::Color4B{255, 210, 2, 255}));
  EXPECT_FLOAT_EQ(title->getPositionX(), W / 2);
  // The title is placed by its centre, so 1.1 heights down leaves a gap of 0.6 of its height above
  // it: a title 40 high has its centre at 756 and its top edge at 776.
  EXPECT_FLOAT_EQ(title->getPositionY(), H - 1.1f * title->getContentSize().height);

  EXPECT_EQ(scale->getFile(), "statistic/vertical_line.jpg");
  EXPECT_EQ(scale->getLocalZOrder(), -9);
  EXPECT_EQ(scale->getTag(), -9);
  EXPECT_FLOAT_EQ(scale->getPositionX(), W / 2);
  // The scale stands a twentieth of its own height above the middle of the screen; a scale 400
  // high has its centre at 420.
  EXPECT_FLOAT_EQ(scale->getPositionY(), H / 2 + 0.05f * sh);
}

TEST_F(DiaryLayout, LinesEndAtTheScalesRightEdge) {
  struct Line {
    int tag;
    const char* file;
    // Share of the scale's height, counted from its lower edge. Ten steps span the moods -5 to 5,
    // so a mood m lies at 0.5 + 0.1 m: tag 4 at 0.1 marks -4 and tag 11 at 0.9 marks 4. The first
    // picture is used for the top, middle and bottom lines, the second for the steps between them.
    float fraction;
  } lines[] = {{1, "statistic/horizontal_line1.jpg", 1.0f}, {2, "statistic/horizontal_line1.jpg", 0.5f},
               {3, "statistic/horizontal_line1.jpg", 0.0f}, {4, "statistic/horizontal_line2.jpg", 0.1f},
               {5, "statistic/horizontal_line2.jpg", 0.2f}, {6, "statistic/horizontal_line2.jpg", 0.3f},
               {7, "statistic/horizontal_line2.jpg", 0.4f}, {8, "statistic/horizontal_line2.jpg", 0.6f},
               {9, "statistic/horizontal_line2.jpg", 0.7f}, {10, "statistic/horizontal_line2.jpg", 0.8f},
               {11, "statistic/horizontal_line2.jpg", 0.9f}};
  for (auto l : lines) {
    auto* line = scale->getChildByTag<eng::Sprite>(l.tag);
    ASSERT_NE(line, nullptr) << l.tag;
    EXPECT_EQ(line->getFile(), l.file) << l.tag;
    EXPECT_EQ(line->getLocalZOrder(), l.tag);
    // Taking half of each line's own width off the scale's width lines up the right ends, although
    // the two pictures may differ in length.
    EXPECT_FLOAT_EQ(line->getPositionX(), sw - 0.5f * line->getContentSize().width) << l.tag;
    EXPECT_FLOAT_EQ(line->getPositionY(), l.fraction * sh) << l.tag;
  }
}

TEST_F(DiaryLayout, FacesLeftOfTheLinesFromHappyToSad) {
  float l1w = scale->getChildByTag(1)->getContentSize().width;
  struct Face {
    int tag;
    const char* file;
    float fraction;
  } faces[] = {{12, "statistic/yoohoodle_face.png", 1.0f},
               {13, "statistic/zero_face.png", 0.5f},
               {14, "statistic/sad_face.png", 0.0f}};
  for (auto f : faces) {
    auto* face = scale->getChildByTag<eng::Sprite>(f.tag);
    ASSERT_NE(face, nullptr) << f.tag;
    EXPECT_EQ(face->getFile(), f.file);
    EXPECT_EQ(face->getLocalZOrder(), f.tag);
    EXPECT_FLOAT_EQ(face->getPositionX(), -0.65f * face->getContentSize().width - l1w) << f.tag;
    EXPECT_FLOAT_EQ(face->getPositionY(), f.fraction * sh) << f.tag;
  }
}

TEST_F(DiaryLayout, PointerRightOfTheScaleShowingTheValue) {
  eng::Sprite* pointer = diary->getMoodPointer();
  ASSERT_EQ(scale->getChildByTag(Statistic::kPointer_Tag), pointer);
  EXPECT_EQ(pointer->getFile(), "statistic/callout_pointer.png");
  EXPECT_EQ(pointer->getLocalZOrder(), 15);
  eng::Size p = pointer->getContentSize();
  // Half the pointer's width past the scale makes its left edge touch the scale's right edge.
  EXPECT_FLOAT_EQ(pointer->getPositionX(), sw + 0.5f * p.width);
  EXPECT_FLOAT_EQ(pointer->getPositionY(), 0.5f * sh);  // no mood yet: 0.0 in the middle

  auto* value = pointer->getChildByTag<eng::Label>(Statistic::kValueLabel_Tag);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->getString(), "0.0");
  EXPECT_EQ(value->getLocalZOrder(), 1);
  EXPECT_FLOAT_EQ(value->getPositionX(), 0.67f * p.width);
  EXPECT_FLOAT_EQ(value->getPositionY(), 0.475f * p.height);
}

TEST_F(DiaryLayout, HomeAndHistoryButtonsInTheBottomCorners) {
  auto* menu = diary->getChildByTag<eng::Menu>(Statistic::kTopMenu_Tag);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getLocalZOrder(), 20);
  // With the menu at the origin, the positions of its buttons can be read as screen points.
  EXPECT_EQ(menu->getPosition(), (eng::Vec2{0, 0}));
  EXPECT_TRUE(menu->isEnabled());
  auto* home = menu->getChildByTag<eng::MenuItemImage>(Statistic::kHomeButton_Tag);
  auto* history = menu->getChildByTag<eng::MenuItemImage>(Statistic::kHistoryButton_Tag);
  ASSERT_NE(home, nullptr);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(home->getNormalImage()->getFile(), "games/common/btn_home.png");
  EXPECT_EQ(home->getSelectedImage()->getFile(), "games/common/btn_home_tapped.png");
  EXPECT_EQ(history->getNormalImage()->getFile(), "buttons/btn_statistic.png");
  EXPECT_EQ(history->getSelectedImage()->getFile(), "buttons/btn_statistic_tapped.png");
  eng::Size h = home->getContentSize();
  EXPECT_EQ(home->getPosition(), (eng::Vec2{0.5f * h.width, 0.5f * h.height}));
  // Both corners are worked out from the home button's size, so the history button has to fit the
  // same measure.
  EXPECT_EQ(history->getPosition(), (eng::Vec2{W - 0.5f * h.width, 0.5f * h.height}));
}

TEST_F(DiaryLayout, HistoryViewBuiltHidden) {
  auto* backdrop = diary->getChildByTag<eng::Sprite>(Statistic::kBackdrop_Tag);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->getFile(), "bg/bg_black.png");
  // Above the scale at -9 and the background at -10, but below the zero line at 31 and the close
  // menu at 32, so a visible backdrop covers the mood view and leaves the history on top.
  EXPECT_EQ(backdrop->getLocalZOrder(), -1);
  EXPECT_EQ(backdrop->getOpacity(), 0);

  eng::Sprite* zero = diary->getZeroLine();
  EXPECT_EQ(diary->getChildByTag(Statistic::kZeroLine_Tag), zero);
  EXPECT_EQ(zero->getFile(), "statistic/horizontal_line.jpg");
  EXPECT_EQ(zero->getLocalZOrder(), 31);
  EXPECT_EQ(zero->getOpacity(), 0);
  // The scale's centre is the height of mood 0, so the zero line lies exactly where the pointer
  // stands for 0.0.
  EXPECT_EQ(zero->getPosition(), scale->getPosition());

  auto* close = diary->getChildByTag<eng::Menu>(Statistic::kCloseMenu_Tag);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->getLocalZOrder(), 32);
  // Zero opacity alone would not be enough: the close button shares the bottom right corner with
  // the history button, and an invisible menu that is still enabled could take its taps.
  EXPECT_FALSE(close->isEnabled());
  EXPECT_EQ(close->getOpacity(), 0);
  auto* button = close->getChildByTag<eng::MenuItemImage>(Statistic::kCloseButton_Tag);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getNormalImage()->getFile(), "buttons/btn_close.png");
  EXPECT_EQ(button->getSelectedImage()->getFile(), "buttons/btn_close_tapped.png");
  eng::Size c = button->getContentSize();
  EXPECT_EQ(button->getPosition(), (eng::Vec2{W - 0.5f * c.width, 0.5f * c.height}));
}

TEST_F(DiaryLayout, DayTicksStandUnderTheCurvesDays) {
  eng::Sprite* zero = diary->getZeroLine();
  // There are 32 ticks, with tags 1 to 32, running from today at the right edge to the left. The
  // steps are 480 / 30 = 16 wide, so k = 30 lands half the scale's width beyond the left edge and
  // k = 31 another 16 further out.
  for (int k = 0; k <= 31; ++k) {
    auto* tick = zero->getChildByTag<eng::Sprite>(k + 1);
    ASSERT_NE(tick, nullptr) << k;
    EXPECT_EQ(tick->getFile(), "statistic/horizontal_line2.jpg");
    EXPECT_EQ(tick->getLocalZOrder(), k + 1);
    EXPECT_FLOAT_EQ(tick->getRotation(), 90);
    // The scaling acts along the picture's own length, which the quarter turn makes vertical, so a
    // tick is 0.75 of the picture's width tall.
    EXPECT_FLOAT_EQ(tick->getScaleX(), 0.75f);
    EXPECT_EQ(tick->getOpacity(), 0);
    // A tick's position is local to the zero line, whereas the days are spaced across the screen,
    // so it is converted before the comparison.
    eng::Vec2 onScreen = zero->convertToWorldSpace(tick->getPosition());
    EXPECT_NEAR(onScreen.x, W - (k * W / 30 + 0.5f * sw), 1e-3) << k;
    EXPECT_NEAR(onScreen.y, zero->getPositionY(), 1e-3) << k;
  }
}

TEST_F(DiaryLayout, DateLabelsEveryFifthTickRotatedBelowIt) {
  eng::Sprite* zero = diary->getZeroLine();
  for (int k = 0; k <= 31; ++k) {
    // Label tags follow from the tick's tag plus 31, giving 36, 41 and so on up to 61. For k = 0
    // the tag asked for is 32, which belongs to the tick of k = 31; the lookup as a label must
    // give null for that sprite.
    auto* label = zero->getChildByTag<eng::Label>(k + 1 + 31);
    if ((k + 1) % 5 != 0) {
      EXPECT_EQ(label, nullptr) << k;
      continue;
    }
    ASSERT_NE(label, nullptr) << k;
    eng::Node* tick = zero->getChildByTag(k + 1);
    EXPECT_EQ(label->getLocalZOrder(), k + 1 + 31);
    // Anchored at the middle of its right end, the turned text has its last letter nearest the
    // tick and runs down to the left from there.
    EXPECT_EQ(label->getAnchorPoint(), (eng::Vec2{1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(label->getRotation(), -60);  // counter-clockwise
    EXPECT_EQ(label->getOpacity(), 0);
    // Under its tick, or moved inward by at most half a day where an edge would cut it.
    EXPECT_LE(std::abs(label->getPositionX() - tick->getPositionX()), 0.5f * W / 30) << k;
    EXPECT_FLOAT_EQ(label->getPositionY(), tick->getPositionY() - 0.5f * label->getContentSize().width);
  }
}

}  // namespace
