// The board on screen: the scene's layout, the forty bubbles at their cells in the styles the
// rules gave them, and the elastic entrance that allows play from the ready banner on. What the
// boards hold is the rules' (rescue_me_rules_test.cpp).
#include "rescue_me_game.h"

namespace {
using M = RescueMeManager;

// One frame has passed when these values are read, so they describe the scene before its entrance:
// the bird waits a full width beyond the left edge at y 600, and the board is still transparent.
TEST(RescueMeScene, LaysOutItsPartsInOrder) {
  RescueMeGame g;
  RescueMe* game = g.start();
  const float W = 480, H = 800;
  // The scale comes from the height over 480, here 800 / 480 or about 1.67, although 480 is also
  // this screen's width.
  EXPECT_EQ(game->scaleFactor, H / 480);
  EXPECT_EQ(game->bgSprite->getFile(), "games/rescue_me/bg/bg_playing_01.jpg");
  EXPECT_EQ(game->bgSprite->getLocalZOrder(), 0);
  EXPECT_EQ(game->getChildByTag(4), game->flyingBird);
  EXPECT_EQ(game->flyingBird->getPosition(), eng::Vec2(-game->flyingBird->getContentSize().width, 0.75f * H));
  EXPECT_EQ(game->getChildByTag(5), game->board);
  EXPECT_EQ(game->board->getOpacity(), 0);
  EXPECT_EQ(game->getChildByTag(6), game->kimBar);
  EXPECT_EQ(game->kimBar->getPosition(), eng::Vec2(W / 2, H - game->kimBar->getContentSize().height / 2));
  EXPECT_EQ(game->kimBar->getChildrenCount(), 5u);
  EXPECT_EQ(game->getChildByTag(16), game->levelUpSprite);
  EXPECT_EQ(game->getChildByTag(17), game->readySprite);
  EXPECT_EQ(game->levelLabel->getString(), "Level 1");
  EXPECT_EQ(game->scoreLabel->getString(), "0");
  EXPECT_EQ(game->angelLabel->getString(), "0/4");
  EXPECT_EQ(game->scoreLabel->getTextColor(), (eng::Color4B{77, 154, 2, 255}));
  EXPECT_EQ(game->levelLabel->getPositionY(), game->scoreLabel->getPositionY());
  EXPECT_EQ(game->angelIcon->getPosition().x, 0.79f * W);
  EXPECT_EQ(game->cellStep, int(game->bubbleHeight * 1.05f));
  // The bubble's half height is an integer division made before the conversion, so an odd height
  // loses its half pixel; the expectation must round the same way to match exactly.
  EXPECT_EQ(game->kimReach, game->kimBar->getContentSize().height / 2 + float(game->bubbleHeight / 2));
  EXPECT_EQ(eng::audio().history().front().path, "sounds/rescue_me/bg_music.mp3");

  // Needles stand over the five columns and move between their two heights for ever.
  const float bw = game->kimBar->getContentSize().width;
  // The tags run from 1 while c runs from 0, and column 2 is the middle: c = 0 stands two cell
  // steps left of the bar's centre, c = 4 two steps right. The whole sum is cut to an integer.
  for (int c = 0; c < 5; ++c) {
    eng::Node* needle = game->kimBar->getChildByTag(c + 1);
    ASSERT_NE(needle, nullptr);
    EXPECT_EQ(needle->getPositionX(), float(int(bw / 2 + (c - 2) * game->cellStep)));
    EXPECT_EQ(needle->getAnchorPoint(), eng::Vec2(0.5f, 1));
    // The endless movement counts as a single running action; a second one would mean that two
    // movements drive the same needle.
    EXPECT_EQ(needle->getNumberOfRunningActions(), 1u);
  }
}

TEST(RescueMeScene, BubblesSitOnTheirCellsWithTheirStyleAsZOrder) {
  RescueMeGame g;
  RescueMe* game = g.startSettled();
  ASSERT_EQ(game->board->getChildrenCount(), 40u);
  const float W = 480, H = 800, step = float(game->cellStep);
  for (int c = 1; c <= 5; ++c)
    for (int r = 1; r <= 8; ++r) {
      eng::Sprite* b = g.bubble(c, r);
      ASSERT_NE(b, nullptr);
      const int s = g.style(c, r);
      EXPECT_TRUE(g.alive(c, r));
      EXPECT_EQ(b->getLocalZOrder(), s);  // the sprite draws the style the rules gave its cell
      EXPECT_EQ(b->getFile(), M::getBubbleFileByStyle(s));
      // Column 3 is centred at 240, so column 1 lies two steps to its left and column 5 two to its
      // right.
      EXPECT_NEAR(g.at(c, r).x, W / 2 + step * float(c - 3), 0.01);
      // The settled board rests two steps below the screen's middle and its own middle lies
      // between rows 4 and 5, hence 4.5 + 2 = 6.5: row 8 is 1.5 steps above y 400, row 1 is 5.5
      // below.
      EXPECT_NEAR(g.at(c, r).y, H / 2 + step * (float(r) - 6.5f), 0.5);
      EXPECT_TRUE(s == M::AngelBird || s == game->rules.colorStyle || s == game->rules.firstBirdStyle ||
                  s == game->rules.secondBirdStyle);
    }
  EXPECT_NE(game->rules.firstBirdStyle, game->rules.secondBirdStyle);
}

// The waits add up along the entrance: 0.45 s is before the board starts at 0.5, 0.55 just after,
// 1.55 in mid-flight, 2.55 at the banner and 5.15 after it has settled.
TEST(RescueMeBoard, TheEntranceIsElasticAndPlayStartsWithTheReadyBanner) {
  RescueMeGame g;
  RescueMe* game = g.start();
  const float startY = game->board->getPositionY();
  // The screen's middle, less the 400 the board will climb, less two cell steps; the check near
  // the end finds it 400 higher.
  EXPECT_EQ(startY, float(int(400 - 400 - 2 * game->cellStep)));
  EXPECT_TRUE(g.world.engine().director().getRunningScene() != nullptr);
  g.world.advance(0.45);
  EXPECT_EQ(game->board->getPositionY(), startY);
  EXPECT_FALSE(game->isBoardMoving);
  g.world.advance(0.1);
  EXPECT_TRUE(game->isBoardMoving);
  EXPECT_FALSE(game->touchEnabled);

  // A touch before the ready banner picks nothing.
  g.world.advance(1.0);
  // The bubbles travel with the board, so the cell's position is read only now, just before the
  // touch; an earlier reading would miss the bubble and prove nothing.
  const eng::Vec2 p = g.at(3, 2);
  g.world.down(p.x, p.y);
  g.world.up(p.x, p.y);
  EXPECT_EQ(game->selectedTag, 0);

  g.world.advance(RescueMeGame::kReady - 1.55);
  // The flag clears about 2.5 s before the elastic movement has fully settled, so touches are
  // accepted while the board may still swing slightly.
  EXPECT_FALSE(game->isBoardMoving);
  EXPECT_FALSE(game->isBusy);
  EXPECT_TRUE(game->touchEnabled);
  EXPECT_GT(game->readySprite->getOpacity(), 0);
  g.world.advance(2.6);
  EXPECT_NEAR(game->board->getPositionY(), startY + 400, 0.5);
  EXPECT_EQ(game->readySprite->getOpacity(), 0);
  EXPECT_EQ(game->levelLabel->getScale(), 1.0f);
}

}  // namespace
