// TouchMe as built and as it scrolls: the scene's order, z-orders and tags, the start rule, the
// grid and the jitter of the objects, their wobble, the per-frame scroll and panel recycling.
#include <cmath>

#include "support/text_legibility.h"
#include "touchme_world.h"

namespace {

// The parameter is the size of the screen, so each TEST_P on it runs once per size in the table
// further down.
class TouchMeSizes : public ::testing::TestWithParam<eng::Size> {};

// GoogleTest takes only letters, digits and underscores in a test name, so the float sizes are cut
// to whole numbers first: 480 by 800 gives "480x800", where a printed float would bring in a dot.
std::string sizeName(const ::testing::TestParamInfo<eng::Size>& info) {
  return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
}

}  // namespace

TEST(TouchMePlay, SceneChildrenCarryTheirPicturesZOrdersAndTags) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  ASSERT_NE(game, nullptr);
  const float W = game->screenSize.width, H = game->screenSize.height;
  // The pixel offsets further down are written as a number times this 1.5, so they hold just for
  // the default world used here.
  EXPECT_FLOAT_EQ(game->scaleFactor, 1.5f);

  // Far above the other layers checked here, and hidden until it is needed, so that it can cover
  // them all.
  EXPECT_EQ(game->dimLayer->getLocalZOrder(), 99);
  EXPECT_EQ(game->dimLayer->getTag(), 0);
  EXPECT_FALSE(game->dimLayer->isVisible());
  EXPECT_EQ(game->dimLayer->getOpacity(), 200);
  EXPECT_EQ(game->dimLayer->getColor(), (eng::Color3B{0, 0, 0}));

  // `z` serves as both the z-order and the tag, which are equal for these two pictures.
  struct Picture {
    int z;
    const char* file;
    eng::Vec2 at;
  } pictures[] = {{0, "bg/bg_home.jpg", {W / 2, H / 2}}, {1, "livingroom/sofa.png", {W / 2, 0.27f * H}}};
  for (const Picture& p : pictures) {
    bool found = false;
    // The pictures are sought by file name because their tags are not unique: the background
    // shares tag 0 with the dim layer, and the sofa shares tag 1 with the first panel. The cast
    // skips children that are not sprites, and `found` makes a missing picture fail instead of
    // passing unchecked.
    for (const auto& c : game->getChildren()) {
      auto* s = dynamic_cast<eng::Sprite*>(c.get());
      if (!s || s->getFile() != p.file) continue;
      found = true;
      EXPECT_EQ(s->getLocalZOrder(), p.z);
      EXPECT_EQ(s->getTag(), p.z);
      EXPECT_EQ(s->getPosition(), p.at);
    }
    EXPECT_TRUE(found) << p.file;
  }

  for (int n = 0; n < 3; ++n) {
    eng::Sprite* panel = w.panels()[size_t(n)];
    EXPECT_EQ(panel->getFile(), "bg/bg_black.png");
    // The three panels share one z-order, so only their tags, 1 to 3, tell them apart.
    EXPECT_EQ(panel->getLocalZOrder(), 2);
    EXPECT_EQ(panel->getTag(), n + 1);
    EXPECT_EQ(panel->getOpacity(), 175);
  }
  auto* bar = game->getChildByTag<eng::Sprite>(4);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getFile(), "games/touch_me/top_progress_bar_bg.png");
  // Half its own height below the top edge, then 30 pixels up again (20 times 1.5).
  EXPECT_FLOAT_EQ(bar->getPositionY(), H - bar->getContentSize().height * 0.5f + 20 * 1.5f);
  // Stretched sideways to the full width, whatever the width of its picture.
  EXPECT_FLOAT_EQ(bar->getScaleX(), W / bar->getContentSize().width);

  EXPECT_EQ(game->moneyLabel->getLocalZOrder(), 7);
  EXPECT_EQ(game->moneyLabel->getTag(), 7);
  EXPECT_EQ(game->moneyLabel->getString(), "$0.00 M");
  EXPECT_EQ(game->moneyLabel->getTextColor(), (eng::Color4B{255, 210, 2, 255}));
  EXPECT_FLOAT_EQ(game->moneyLabel->getPositionY(), H - 0.4f * game->moneyLabel->getContentSize().height - 3 * 1.5f);

  EXPECT_FALSE(game->isGameOver);
  EXPECT_EQ(w.count(eng::AudioRequest::MusicPlay), 1);
  EXPECT_EQ(eng::audio().history().front().path, "sounds/touch_me/bg_music_playing_forest_friends.mp3");
  EXPECT_TRUE(eng::audio().history().front().loop);
}

// Tried with three seeds, as the objects are placed at random. The speed is negative, so
// subtracting it lifts a point back to where it stood before the first frame: at -5.25, an object
// now at 700 began at 705.25.
TEST_P(TouchMeSizes, AtTheStartNothingStandsInTheLowerThreeQuartersAndAllElseIsFilled) {
  for (long seed : {1L, 7L, 99L}) {
    TouchMeWorld w(GetParam(), seed);
    TouchMe* game = w.start();
    const float H = game->screenSize.height;
    // One frame has passed since the scene was built: undo its step.
    for (eng::Sprite* o : w.objects())
      EXPECT_GT(TouchMeWorld::screenPoint(o).y - game->rules.speed, 0.75f * H) << o->getFile();
    // The two upper panels are off screen at the start: every cell of theirs holds an object.
    EXPECT_EQ(game->scrollPanel2->getChildrenCount(), 12u);
    // Twelve is the whole grid, three columns by four rows; the 3 expected of the first panel is
    // one row of it.
    EXPECT_EQ(game->scrollPanel3->getChildrenCount(), 12u);
    // The panel on screen: only its top row lies in the upper quarter.
    EXPECT_EQ(game->scrollPanel1->getChildrenCount(), 3u);
  }
}

TEST_P(TouchMeSizes, ObjectsSitNearTheirCellsMiddlesAndTheGridFollowsThePanel) {
  TouchMeWorld w(GetParam());
  TouchMe* game = w.start();
  const eng::Size panel = game->scrollPanel1->getContentSize();
  EXPECT_FLOAT_EQ(game->rules.sideMargin, 0.08f * panel.width);
  // The width is cut to a whole number and then divided as an integer. For a panel 480 wide the
  // margin is 38.4, which leaves 403.2, cut to 403, and so a cell of 134.
  EXPECT_EQ(game->rules.cellWidth, int(panel.width - 2 * game->rules.sideMargin) / 3);
  EXPECT_EQ(game->rules.cellHeight, int(panel.height) / 4);
  const int cw = game->rules.cellWidth, ch = game->rules.cellHeight;
  for (eng::Sprite* o : w.objects()) {
    const eng::Vec2 p = o->getPosition();
    // Positions are whole pixels. The cutting off can move an object by up to a pixel, which is
    // what the extra 1 in the two limits below allows for.
    EXPECT_EQ(p.x, std::trunc(p.x));
    EXPECT_EQ(p.y, std::trunc(p.y));
    // The nearest cell middle is at most an eighth of a cell away sideways and a sixth up or down.
    const float column = std::round((p.x - game->rules.sideMargin + float(cw / 2)) / float(cw));
    // Works back from the position to the row, counted from 1. With cells 200 high, an object at
    // 520 gives (520 + 100) / 200 = 3.1, so row 3.
    const float row = std::round((p.y + float(ch / 2)) / float(ch));
    EXPECT_LE(std::fabs(p.x - (column * float(cw) + game->rules.sideMargin - float(cw / 2))), cw * 0.125f + 1);
    // The middle of row 3 is then 3 * 200 - 100 = 500, so the object at 520 is 20 away, within the
    // limit of 200 / 6 + 1, about 34.
    EXPECT_LE(std::fabs(p.y - (row * float(ch) - float(ch / 2))), ch / 6.0f + 1);
    // The nearest middle must also belong to the grid; without these limits an object outside the
    // panel could pass by lying near the middle of a cell that does not exist.
    EXPECT_GE(column, 1);
    EXPECT_LE(column, 3);
    EXPECT_GE(row, 1);
    EXPECT_LE(row, 4);
    EXPECT_EQ(o->getLocalZOrder(), 1);
  }
}

// The money hangs just inside the top edge of the screen: its letters a few pixels below the
// edge, as many more as the screen is wider.
TEST_P(TouchMeSizes, TheMoneyHangsJustInsideTheTopEdge) {
  const eng::Size screen = GetParam();
  // This test builds its own GameWorld with drawing on, so it clears the shared state itself,
  // before and after. The checks in between are EXPECTs, which carry on after a failure, so the
  // closing resets are still reached.
  resetSharedState();
  resetTouchMeState();
  GameWorld::Options o;
  o.frame = screen;
  o.draws = true;
  GameWorld world(o);
  world.prepareResources();
  world.run(TouchMe::createScene());
  auto* game = world.layerAs<TouchMe>();
  // Gives 1, 1.5 and 2.5 for the three screens, so the gap allowed is 3 to 8, 4.5 to 12 and 7.5 to
  // 20 pixels.
  const float k = screen.width / 320;
  // Measured from the letters and not from the label's box, since y grows upwards and the box may
  // reach beyond what is drawn.
  const float gap = screen.height - inkBox(world, game->moneyLabel).maxY();
  EXPECT_GE(gap, 3 * k) << "clear of the edge";
  EXPECT_LE(gap, 8 * k) << "still at the top";
  resetSharedState();
  resetTouchMeState();
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, TouchMeSizes,
                         ::testing::Values(eng::Size{320, 480}, eng::Size{480, 800}, eng::Size{800, 1280}), sizeName);

TEST(TouchMePlay, ObjectsWobbleForeverWithinTheirSquashAndTilt) {
  TouchMeWorld w;
  w.start();
  eng::Sprite* o = w.objects().front();
  // Starting values beyond anything the wobble reaches, so the first frame replaces them all.
  float minScale = 2, maxScale = 0, minTilt = 9, maxTilt = -9;
  for (int i = 0; i < 120; ++i) {
    w.frames(1);
    minScale = std::min(minScale, o->getScaleX());
    maxScale = std::max(maxScale, o->getScaleX());
    minTilt = std::min(minTilt, o->getRotation());
    maxTilt = std::max(maxTilt, o->getRotation());
    // Nobody taps here, so the game may end before the 120 frames are over; the sampling then
    // stops.
    if (w.game->isGameOver) break;
  }
  EXPECT_EQ(o->getNumberOfRunningActions(), 1u);
  EXPECT_GE(minScale, 0.95f - 1e-4f);
  EXPECT_LE(maxScale, 1.06f + 1e-4f);
  // The outer limits alone would pass for an object that stands still; this one and the tilt above
  // 1 show that it really moves.
  EXPECT_GT(maxScale, 1.03f);
  EXPECT_GE(minTilt, -2.0f - 1e-4f);
  EXPECT_LE(maxTilt, 2.0f + 1e-4f);
  EXPECT_GT(maxTilt, 1.0f);
}

TEST(TouchMePlay, EveryFrameEveryPanelMovesByTheSpeedInPixels) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  const float speed = game->rules.speed;
  // That is -5.25 pixels a frame, negative because the panels move down; ten frames make -52.5.
  EXPECT_FLOAT_EQ(speed, -3.5f * 1.5f);
  std::vector<float> before;
  for (eng::Sprite* p : w.panels()) before.push_back(p->getPositionY());
  w.frames(10);
  // Holds as long as no panel is sent back to the top within these ten frames, as that would add
  // three panel heights.
  for (size_t n = 0; n < 3; ++n) EXPECT_NEAR(w.panels()[n]->getPositionY(), before[n] + 10 * speed, 1e-3f);
  // Panels stay stacked one panel height apart.
  const float h = game->scrollPanel1->getContentSize().height;
  EXPECT_NEAR(game->scrollPanel2->getPositionY() - game->scrollPanel1->getPositionY(), h, 1e-3f);
  EXPECT_NEAR(game->scrollPanel3->getPositionY() - game->scrollPanel2->getPositionY(), h, 1e-3f);
}

TEST(TouchMePlay, APanelBelowTheScreenGoesUpThreePanelsAndIsRefilledInEveryCell) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  const float h = game->scrollPanel1->getContentSize().height;
  w.clearPanel(0);                      // nothing of its own may reach the bottom line
  game->rules.setPanelY(0, -h + 0.5f);  // truncates to just above -h: it stays
  // Called by hand, it does not scroll: the panel keeps the height it was given unless it is due
  // to go up.
  game->scrollTimer(0.25f);
  EXPECT_FLOAT_EQ(game->scrollPanel1->getPositionY(), -h + 0.5f);
  EXPECT_EQ(game->scrollPanel1->getChildrenCount(), 0u);

  game->rules.setPanelY(0, -h - 3);
  game->scrollTimer(0.25f);
  // Three heights are added to where the panel was, so the 3 pixels it had overshot are kept and
  // the stack has no gap: with h at 800, -803 becomes 1597.
  EXPECT_FLOAT_EQ(game->scrollPanel1->getPositionY(), 2 * h - 3);
  // The panel was emptied above, so all twelve objects come from the refill.
  EXPECT_EQ(game->scrollPanel1->getChildrenCount(), 12u);
  for (const auto& c : game->scrollPanel1->getChildren()) {
    EXPECT_NE(c->getTag(), -100);  // no popup survives a refill
    EXPECT_EQ(c->getNumberOfRunningActions(), 1u);
  }
}

TEST(TouchMePlay, PanelsKeepCyclingWhileThePlayerTapsEveryTibos) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  const float h = game->scrollPanel1->getContentSize().height;
  int recycled = 0;
  float lastY = game->scrollPanel1->getPositionY();
  // At most 720 frames, twelve seconds at 60 a second.
  for (int frame = 0; frame < 60 * 12 && !game->isGameOver; ++frame) {
    // A careful player: taps each Tibos as it passes the lower third.
    for (eng::Sprite* o : w.objects()) {
      const float y = TouchMeWorld::screenPoint(o).y;
      // An object that is no longer at full opacity is passed over, and so is one already below
      // the screen. The break after the tap allows one tap a frame.
      if (o->getTag() == 100 && o->getOpacity() == 255 && y < 0.35f * game->screenSize.height && y > 0) {
        w.tapOn(o);
        break;
      }
    }
    w.frames(1);
    // Between two frames a panel otherwise only sinks, so a rise of more than one height can only
    // be its move back to the top.
    if (game->scrollPanel1->getPositionY() > lastY + h) ++recycled;
    lastY = game->scrollPanel1->getPositionY();
  }
  EXPECT_FALSE(game->isGameOver);
  EXPECT_GE(recycled, 2);
  EXPECT_GT(game->rules.money, 1000);
  // A loose floor, 300 scaled pixels below the point where a panel is due to go up. One that was
  // never sent back would sink past it.
  for (eng::Sprite* p : w.panels()) EXPECT_GT(p->getPositionY(), -h - 20 * game->scaleFactor * 15);
}

TEST(TouchMePlay, EveryPictureStandsWhereTheRulesHaveItsObjectFrameByFrame) {
  for (eng::Size frame : {eng::Size{320, 480}, eng::Size{480, 800}, eng::Size{800, 1280}}) {
    TouchMeWorld w(frame);
    TouchMe* game = w.start();
    for (int f = 0; f < 60 * 6 && !game->isGameOver; ++f) {
      // A tap every 20 frames changes the objects while the comparison runs, so it covers more
      // than plain scrolling.
      if (f % 20 == 0)
        if (eng::Sprite* tibos = w.onScreen(TouchMeManager::Tibos_Tag)) w.tapOn(tibos);
      w.frames(1);
      for (int n = 0; n < TouchMeRules::kPanels; ++n) {
        // The sprites and the rules' objects are two lists matched by index, so their lengths must
        // agree before the loop reads both.
        ASSERT_EQ(game->objectSprites[size_t(n)].size(), game->rules.objects(n).size());
        // Also catches a picture left on its panel after its object has gone from the rules.
        ASSERT_EQ(w.panels()[size_t(n)]->getChildrenCount(), game->rules.objects(n).size());
        for (size_t i = 0; i < game->rules.objects(n).size(); ++i) {
          const eng::Vec2 shown = TouchMeWorld::screenPoint(game->objectSprites[size_t(n)][i]);
          // Compared exactly: the place worked out from the sprite and the one worked out by the
          // rules may not drift apart even by a rounding.
          ASSERT_EQ(shown, eng::Vec2(game->rules.screenX({n, i}), game->rules.screenY({n, i}))) << f;
        }
      }
    }
  }
}
