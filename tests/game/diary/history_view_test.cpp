// The history view: opening and closing it, its dated axis, scrolling the days, and the curve.
#include <gtest/gtest.h>

#include "diary_fixture.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/touch.h"

using namespace diary_test;

namespace {

// Opens, scrolls and closes the diary's history with taps and drags, in a world that starts on 5
// January 2026, and reads back opacities, date labels, the day offset and the curve. Most tests go
// through openHistory, which taps the button and lets the fades end before anything else is
// touched. Moods for the curve are written straight into the settings under dated keys or set by a
// tap. The curve is checked as one point per day and as the polyline handed to a recording
// renderer.
class HistoryView : public ::testing::Test {
 protected:
  // Can be called again within a test to change the day. The old world is destroyed first, because
  // assigning a new one directly would build it while the old one still lived. The layer pointer
  // and the scale's size belong to the old world, so they are fetched again.
  void open(const std::string& clock) {
    world.reset();  // one runtime at a time
    world = std::make_unique<GameWorld>(worldOptions(clock));
    world->prepareResources();
    diary = openDiary(*world);
    ASSERT_NE(diary, nullptr);
    sw = diary->getMoodScale()->getContentSize().width;
    sh = diary->getMoodScale()->getContentSize().height;
  }
  void SetUp() override { open("2026-01-05 10:00:00"); }
  void tapHistory() {
    eng::Vec2 p = buttonPoint(diary, Statistic::kTopMenu_Tag, Statistic::kHistoryButton_Tag);
    world->tap(p.x, p.y);
  }
  void tapClose() {
    eng::Vec2 p = buttonPoint(diary, Statistic::kCloseMenu_Tag, Statistic::kCloseButton_Tag);
    world->tap(p.x, p.y);
  }
  // Waits 0.4 s, longer than the 0.35 s of the fades and the slide. A failed assertion here leaves
  // only this helper, and the calling test runs on.
  void openHistory() {
    tapHistory();
    world->advance(0.4);
    ASSERT_TRUE(diary->getIsShowingStatistic());
  }
  // A drag through the given points (screen), starting at the first, released at the last.
  void drag(std::initializer_list<eng::Vec2> points) {
    // Needs at least one point. Each later point is one move event, and a move scrolls one day at
    // most, so a drag of n points scrolls at most n - 1 days.
    auto it = points.begin();
    world->down(it->x, it->y);
    for (++it; it != points.end(); ++it) world->move(it->x, it->y);
    world->up((points.end() - 1)->x, (points.end() - 1)->y);
  }
  // The tag must exist, as the child is used without a null check. Ticks have tags 1 to 32, and
  // the date under every fifth tick has the tick's tag plus 31.
  uint8_t opacityOf(int zeroLineChild) { return diary->getZeroLine()->getChildByTag(zeroLineChild)->getOpacity(); }

  CleanSharedState cleanState;
  std::unique_ptr<GameWorld> world;
  Statistic* diary = nullptr;
  float sw = 0, sh = 0;
  // The width and the middle of the default 480 by 800 frame; a world with another frame needs its
  // own numbers.
  const float W = 480;
  const eng::Vec2 mid{240, 400};
};

TEST_F(HistoryView, OpeningDimsSlidesTheScaleAndShowsTheAxis) {
  tapHistory();
  EXPECT_TRUE(diary->getIsShowingStatistic());
  EXPECT_EQ(diary->getChildByTag(Statistic::kBackdrop_Tag)->getOpacity(), 100);  // at once
  EXPECT_EQ(diary->getChildByTag<eng::Label>(Statistic::kTitle_Tag)->getString(), "Emotional Diary");
  auto* top = diary->getChildByTag<eng::Menu>(Statistic::kTopMenu_Tag);
  auto* close = diary->getChildByTag<eng::Menu>(Statistic::kCloseMenu_Tag);
  EXPECT_FALSE(top->isEnabled());
  EXPECT_TRUE(close->isEnabled());

  world->advance(0.4);  // the fades and the slide take 0.35 s
  for (int i = 1; i <= 32; ++i) {
    EXPECT_EQ(opacityOf(i), 255) << "tick " << i;
    // Ticks 5, 10, ..., 30 carry dates, which gives the tags 36, 41, ..., 61.
    if (i % 5 == 0) {
      EXPECT_EQ(opacityOf(i + 31), 255) << "date " << i;
    }
  }
  EXPECT_EQ(diary->getZeroLine()->getOpacity(), 255);
  EXPECT_EQ(top->getOpacity(), 0);
  EXPECT_EQ(close->getOpacity(), 255);
  EXPECT_EQ(diary->getMoodScale()->getChildByTag(Statistic::kZeroFace_Tag)->getOpacity(), 0);
  // Half the scale's width in from the right edge of the screen.
  EXPECT_FLOAT_EQ(diary->getMoodScale()->getPositionX(), W - 0.5f * sw);
  EXPECT_FLOAT_EQ(diary->getMoodScale()->getPositionY(), 400 + 0.05f * sh);
  EXPECT_EQ(diary->getZeroLine()->getPosition(), (eng::Vec2{240, 400 + 0.05f * sh}));
}

TEST_F(HistoryView, ClosingReturnsToSettingTheMood) {
  openHistory();
  tapClose();
  EXPECT_FALSE(diary->getIsShowingStatistic());
  EXPECT_EQ(diary->getChildByTag(Statistic::kBackdrop_Tag)->getOpacity(), 0);
  EXPECT_EQ(diary->getChildByTag<eng::Label>(Statistic::kTitle_Tag)->getString(), "How are you feeling now?");
  // The mode, the title and the backdrop change at the tap; the ticks, dates and menus are checked
  // only after their fades have ended.
  world->advance(0.4);
  for (int i = 1; i <= 32; ++i) {
    EXPECT_EQ(opacityOf(i), 0) << "tick " << i;
    if (i % 5 == 0) {
      EXPECT_EQ(opacityOf(i + 31), 0) << "date " << i;
    }
  }
  auto* top = diary->getChildByTag<eng::Menu>(Statistic::kTopMenu_Tag);
  auto* close = diary->getChildByTag<eng::Menu>(Statistic::kCloseMenu_Tag);
  EXPECT_TRUE(top->isEnabled());
  EXPECT_EQ(top->getOpacity(), 255);
  EXPECT_FALSE(close->isEnabled());
  EXPECT_EQ(close->getOpacity(), 0);
  EXPECT_EQ(diary->getZeroLine()->getOpacity(), 0);
  EXPECT_EQ(diary->getMoodScale()->getChildByTag(Statistic::kZeroFace_Tag)->getOpacity(), 255);
  EXPECT_FLOAT_EQ(diary->getMoodScale()->getPositionX(), 240);

  // Back in the mood mode, touches set the mood again.
  eng::Vec2 p = screenAtScaleHeight(diary, sh);
  // The full height of the scale is its top line, mood 5.0.
  world->tap(p.x, p.y);
  EXPECT_NEAR(diary->getMoodValue(), 5.0f, 1e-4);
}

TEST_F(HistoryView, ReopeningWhileTheScaleSlidesBackLandsAtTheRightEdge) {
  openHistory();
  tapClose();
  // 0.1 s is well inside the 0.35 s slide, so the second tap catches the scale on its way back. It
  // must still end at the same place, not at one measured from where it was caught.
  world->advance(0.1);
  tapHistory();
  world->advance(0.4);
  EXPECT_FLOAT_EQ(diary->getMoodScale()->getPositionX(), W - 0.5f * sw);
}

TEST_F(HistoryView, DatesEveryFiveDaysBackFromToday) {
  // The first date stands at the fifth tick, and the first tick is today, so it is four days back:
  // 5 January gives 1 January, and five days more give 27 December.
  EXPECT_EQ(dateLabels(diary), (std::vector<std::string>{"01/01", "12/27", "12/22", "12/17", "12/12", "12/07"}));
}

TEST_F(HistoryView, DatesAcrossMonthEnds) {
  struct Case {
    const char* clock;
    // The expected dates depend on the length of the month before. Four days back from 1 March is
    // 25 February in 2027 but 26 February in the leap year 2028. The last clock stands one second
    // before midnight and must still count as 3 August.
    std::vector<std::string> dates;
  } cases[] = {
      {"2026-03-02 09:00:00", {"02/26", "02/21", "02/16", "02/11", "02/06", "02/01"}},
      {"2027-03-01 09:00:00", {"02/25", "02/20", "02/15", "02/10", "02/05", "01/31"}},
      {"2028-03-01 09:00:00", {"02/26", "02/21", "02/16", "02/11", "02/06", "02/01"}},  // 29 February
      {"2026-08-03 23:59:59", {"07/30", "07/25", "07/20", "07/15", "07/10", "07/05"}},
  };
  for (auto& c : cases) {
    // Each case needs a world of its own, because the clock is given when the world is built.
    open(c.clock);
    EXPECT_EQ(dateLabels(diary), c.dates) << c.clock;
  }
}

TEST_F(HistoryView, ShortOrSlantedDragsDoNotScroll) {
  openHistory();
  // One point short of a day's 30. The next drag is long enough but rises 20, too much for a
  // scroll, and the last one goes towards newer days, of which there are none.
  drag({mid, {mid.x + 29, mid.y}});
  EXPECT_EQ(diary->getDayOffset(), 0);
  drag({mid, {mid.x + 30, mid.y + 20}});
  EXPECT_EQ(diary->getDayOffset(), 0);
  drag({mid, {mid.x - 60, mid.y}});
  EXPECT_EQ(diary->getDayOffset(), 0) << "today is the newest day that can be shown";
  EXPECT_EQ(dateLabel(diary, 36), "01/01");
}

TEST_F(HistoryView, ThirtyPointsRightShowsOneDayOlder) {
  openHistory();
  // A rise of 10 is tolerated. All six dates move back together by one day.
  drag({mid, {mid.x + 30, mid.y + 10}});
  EXPECT_EQ(diary->getDayOffset(), 1);
  EXPECT_EQ(dateLabels(diary), (std::vector<std::string>{"12/31", "12/26", "12/21", "12/16", "12/11", "12/06"}));
}

TEST_F(HistoryView, ALongDragStepsOneDayPer30PointsFromTheLastStep) {
  openHistory();
  world->down(mid.x, mid.y);
  struct Step {
    float dx;
    // Travel counts from where the last step was made: 50 is only 20 past the step at 30, and 60
    // completes it. 95 steps again and becomes the new start, so 110 is 15 past it and 125 is
    // exactly 30.
    int offset;
  } steps[] = {{30, 1}, {50, 1}, {60, 2}, {95, 3}, {110, 3}, {125, 4}};
  for (auto s : steps) {
    world->move(mid.x + s.dx, mid.y);
    EXPECT_EQ(diary->getDayOffset(), s.offset) << s.dx;
  }
  // A jump of 275 points, enough for nine days, adds one.
  world->move(mid.x + 400, mid.y);
  EXPECT_EQ(diary->getDayOffset(), 5) << "one move event changes one day at most";
  world->up(mid.x + 400, mid.y);
  EXPECT_EQ(diary->getTouchStartPoint(), (eng::Vec2{0, 0}));

  // Two moves of 30 to the left take the offset from 5 to 3; a single move of 60 would take off
  // only one day.
  drag({mid, {mid.x - 30, mid.y}, {mid.x - 60, mid.y}});
  EXPECT_EQ(diary->getDayOffset(), 3);
}

TEST_F(HistoryView, ACancelledDragStartsTheNextOneAfresh) {
  openHistory();
  world->down(mid.x, mid.y);
  world->move(mid.x + 20, mid.y);
  // The cancel goes straight to the dispatcher, so the drag ends without a release.
  world->engine().director().getTouchDispatcher().dispatch(world->runningScene(), eng::TouchPhase::Cancelled,
                                                           {mid.x + 20, mid.y});
  EXPECT_EQ(diary->getTouchStartPoint(), (eng::Vec2{0, 0}));
  // Measured from the old start this would be a step; measured afresh it is not.
  drag({{mid.x + 40, mid.y}, {mid.x + 55, mid.y}});
  // From the old start the last move is 55 points to the right, from the new one only 15.
  EXPECT_EQ(diary->getDayOffset(), 0);
}

TEST_F(HistoryView, DragsInTheHistoryLeaveTheMoodAlone) {
  openHistory();
  SettingsWrites writes;
  // In the mood mode the release of such a drag would keep a mood.
  drag({{mid.x, 100}, {mid.x, 700}});
  EXPECT_TRUE(writes.writes.empty());
  EXPECT_FLOAT_EQ(diary->getMoodValue(), 0.0f);
  EXPECT_EQ(diary->openingForTheRoom().from, RoomOpening::From::Elsewhere);
}

TEST_F(HistoryView, TheScrollIsKeptAcrossClosingAndReopening) {
  openHistory();
  // Two moves of 30 each, hence two days; the newest date goes from 01/01 to 12/30.
  drag({mid, {mid.x + 30, mid.y}, {mid.x + 60, mid.y}});
  ASSERT_EQ(diary->getDayOffset(), 2);
  tapClose();
  world->advance(0.4);
  openHistory();
  EXPECT_EQ(diary->getDayOffset(), 2);
  EXPECT_EQ(dateLabel(diary, 36), "12/30");
}

TEST_F(HistoryView, LeavingTheDiaryAndComingBackStartsAtToday) {
  openHistory();
  drag({mid, {mid.x + 30, mid.y}});
  ASSERT_EQ(diary->getDayOffset(), 1);
  // The scene is a new one with a new layer, so the pointer has to be replaced before the offset
  // is read.
  diary = openDiary(*world);
  EXPECT_EQ(diary->getDayOffset(), 0);
  EXPECT_FALSE(diary->getIsShowingStatistic());
  EXPECT_EQ(dateLabel(diary, 36), "01/01");
}

// Curve points in layer coordinates: x from the scale's centre line leftwards, y at the mood's
// height on the scale (which does not move vertically).
TEST_F(HistoryView, CurvePointsFollowTheKeptMoodsAndTheScroll) {
  // The key is the day, month and year of the mood. Counted back from 5 January, these entries are
  // days 0, 1 and 5.
  eng::settings().setFloat("tibos_05_01_2026", 4.0f);
  eng::settings().setFloat("tibos_04_01_2026", -2.0f);
  eng::settings().setFloat("tibos_31_12_2025", 1.0f);
  diary = openDiary(*world);
  openHistory();
  // The open history raises the scale's centre to 400 plus 0.05 of its height; half the height
  // below that is the bottom line.
  float bottom = 400 + 0.05f * sh - 0.5f * sh;
  auto yOf = [&](float mood) { return bottom + 0.5f * sh + 0.1f * sh * mood; };
  auto points = diary->chartPoints();
  ASSERT_EQ(points.size(), 32u);
  // A day is 480 / 30 = 16 points wide. The last of the 32 points lies 31 days or 496 points left
  // of the first, so the curve runs past the left edge of the screen.
  for (int k = 0; k < 32; ++k) EXPECT_NEAR(points[k].x, W - 0.5f * sw - k * W / 30, 1e-3) << k;
  EXPECT_NEAR(points[0].y, yOf(4.0f), 1e-3);
  EXPECT_NEAR(points[1].y, yOf(-2.0f), 1e-3);
  EXPECT_NEAR(points[2].y, yOf(0.0f), 1e-3);  // no entry: the zero line
  EXPECT_NEAR(points[5].y, yOf(1.0f), 1e-3);  // the last day of the year before

  drag({mid, {mid.x + 30, mid.y}});
  points = diary->chartPoints();
  // One day of scroll moves every entry one place nearer the front: 4 January is now point 0 and
  // 31 December point 4.
  EXPECT_NEAR(points[0].y, yOf(-2.0f), 1e-3);
  EXPECT_NEAR(points[4].y, yOf(1.0f), 1e-3);
}

TEST_F(HistoryView, TheCurveShowsAMoodSetAfterItWasFirstDrawn) {
  openHistory();
  // Today has no entry yet, so this is the height of the zero line. Asking for the points here
  // also makes sure that a result kept from this first call would show up as a failure below.
  float zeroY = diary->chartPoints()[0].y;
  tapClose();
  world->advance(0.4);
  eng::Vec2 p = screenAtScaleHeight(diary, sh);  // happy: 5.0
  world->tap(p.x, p.y);
  openHistory();
  // Mood 5.0 lies half the scale's height above the zero line.
  EXPECT_NEAR(diary->chartPoints()[0].y - zeroY, 0.5f * sh, 1e-3);
}

// Not a test of the fixture, whose set-up would already have a world running at the default frame.
// The width of a day follows the screen: 720 / 30 = 24.
TEST(HistoryCurveWidth, OneDayIs24PixelsOn720) {
  CleanSharedState cleanState;
  GameWorld world(worldOptions("2026-01-05 10:00:00", {}, {720, 1280}));
  world.prepareResources();
  Statistic* diary = openDiary(world);
  auto points = diary->chartPoints();
  ASSERT_EQ(points.size(), 32u);
  for (size_t k = 1; k < points.size(); ++k) EXPECT_NEAR(points[k - 1].x - points[k].x, 24, 1e-3) << k;
}

// Records the polylines drawn, to see the curve the diary hands the renderer.
class RecordingRenderer : public eng::NullRenderer {
 public:
  struct Line {
    std::vector<eng::Vec2> points;
    eng::Color4F colour;
    float width;
  };
  std::vector<Line> lines;
  void drawPolyline(const eng::Affine& m, const std::vector<eng::Vec2>& pts, eng::Color4F c, float w) override {
    // The points are copied, so they outlast the draw call. The transform is left out, so they
    // stay in the coordinates the diary passed in and can be compared with chartPoints.
    lines.push_back({pts, c, w});
  }
};

TEST_F(HistoryView, TheCurveIsDrawnOnlyWhileTheHistoryShows) {
  RecordingRenderer renderer;
  diary->draw(renderer, eng::Affine{});
  EXPECT_TRUE(renderer.lines.empty());

  eng::settings().setFloat("tibos_03_01_2026", -3.0f);
  openHistory();
  diary->draw(renderer, eng::Affine{});
  ASSERT_EQ(renderer.lines.size(), 1u);
  const auto& curve = renderer.lines[0];
  // 32 days have 31 gaps, each cut into ten pieces, and the line needs one point more than it has
  // segments.
  EXPECT_EQ(curve.points.size(), 311u);  // 310 segments
  EXPECT_EQ(curve.colour, (eng::Color4F{0.85f, 0.55f, 0.15f, 1.0f}));
  EXPECT_FLOAT_EQ(curve.width, 5.0f);
  auto points = diary->chartPoints();
  EXPECT_NEAR(curve.points.front().x, points.front().x, 1e-3);
  EXPECT_NEAR(curve.points.back().x, points.back().x, 1e-3);
  // The spline passes through each day's point: day 2 sits ten pieces in per day.
  EXPECT_NEAR(curve.points[20].y, points[2].y, 1e-3);

  // The curve above refers into this list and must not be used after the clear.
  renderer.lines.clear();
  tapClose();
  // Drawn with no time passed since the tap: the curve goes at once, while the fades are still to
  // run.
  diary->draw(renderer, eng::Affine{});
  EXPECT_TRUE(renderer.lines.empty());
}

}  // namespace
