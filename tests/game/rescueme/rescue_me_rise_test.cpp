// Between moves and at the ends of a level: the rise, the row that bursts at the needles with
// and without an angel, the warning rings, losing by a burst angel or by running out of rows,
// the losing slide, the level clear that adds no points, the advert rule, the next level, the
// flying bird, and the game going to the background mid-rise.
#include "florbin/app_delegate.h"
#include "games/rescueme/rescue_me_game.h"
#include "games/rescueme/rescue_me_result.h"
#include "rescue_me_game.h"

namespace {
using M = RescueMeManager;

class RescueMeRise : public ::testing::Test {
 protected:
  RescueMeRise() {
    game = g.startSettled();
    rows = RescueMeGame::filler();
  }
  void layOut() { g.layOut(rows); }
  void put(int col, int row, char letter) { RescueMeGame::put(rows, col, row, letter); }
  // One rise as after a move, and its end.
  void rise() {
    game->moveAllUp();
    g.world.advance(1.3);
  }
  // Rises until the top row bursts; returns how many rises that took.
  int riseUntilABurst() {
    const int top = game->rules.topRow;
    int n = 0;
    while (game->rules.topRow == top && n < 20) {
      rise();
      ++n;
    }
    return n;
  }
  RescueMeGame g;
  RescueMe* game = nullptr;
  std::vector<std::string> rows;
};

TEST_F(RescueMeRise, EachRiseLiftsTheGridOneStepWithAnElasticEaseIn) {
  layOut();
  const float y0 = game->board->getPositionY();
  game->moveAllUp();
  EXPECT_TRUE(game->isBoardMoving);
  g.world.advance(0.6);
  EXPECT_LT(game->board->getPositionY(), y0 + 0.5f * float(game->cellStep));
  g.world.advance(0.7);
  EXPECT_FALSE(game->isBoardMoving);
  EXPECT_NEAR(game->board->getPositionY(), y0 + float(game->cellStep), 0.01);
}

TEST_F(RescueMeRise, TheRowAtTheNeedlesBurstsAndWithoutAnAngelPlayGoesOn) {
  layOut();
  const int rises = riseUntilABurst();
  EXPECT_GE(rises, 1);
  EXPECT_EQ(game->rules.topRow, 7);
  EXPECT_FALSE(game->isGameOver);
  const eng::Vec2 needles = game->kimBar->getPosition();
  g.world.advance(0.3);
  for (int c = 1; c <= 5; ++c) EXPECT_FALSE(g.alive(c, 8));
  for (int c = 1; c <= 5; ++c) EXPECT_TRUE(g.alive(c, 7));
  EXPECT_EQ(g.flyingAngels(), 0);
  // The next row bursts at the next rise, one row per move.
  rise();
  EXPECT_EQ(game->rules.topRow, 6);
  EXPECT_LE((g.at(3, 7) - needles).length(), game->kimReach + float(game->cellStep));
  EXPECT_FALSE(game->isGameOver);
}

TEST_F(RescueMeRise, ABubbleBurstingAtTheNeedlesCanNeitherBeHeldNorSwappedWith) {
  layOut();
  riseUntilABurst();
  ASSERT_EQ(game->rules.topRow, 7);
  ASSERT_FALSE(game->isBoardMoving);
  ASSERT_FALSE(game->isBusy);
  // Right after the burst the bubbles of row 8 still shrink on screen, but they are gone.
  ASSERT_GT(g.bubble(2, 8)->getScaleX(), 0.5f);
  eng::audio().clearHistory();
  const eng::Vec2 top = g.at(2, 8);
  g.world.down(top.x, top.y);
  EXPECT_EQ(game->selectedTag, 0);
  EXPECT_EQ(RescueMeGame::countEffect("sounds/rescue_me/bubble_01_button.mp3"), 0);
  g.world.up(top.x, top.y);

  // A bubble of the new top row dragged up onto one of them stays where it is.
  const int style = g.style(2, 7);
  g.drag(2, 7, 0, float(game->cellStep), 2);
  EXPECT_FALSE(game->isBusy);
  EXPECT_EQ(g.style(2, 7), style);
  EXPECT_TRUE(g.alive(2, 7));
  g.world.advance(0.3);
  EXPECT_EQ(g.at(2, 7), (g.at(2, 6) + eng::Vec2{0, float(game->cellStep)}));  // still on its cell
  EXPECT_FALSE(game->isBoardMoving);                                          // and no move, so no rise
}

TEST_F(RescueMeRise, AnAngelInTheTopRowGetsAWarningRingAtEveryRise) {
  put(2, 8, 'A');
  layOut();
  eng::Sprite* angel = g.bubble(2, 8);
  const size_t sparkle = angel->getChildrenCount();
  for (size_t n = 1; n <= 2; ++n) {
    rise();
    ASSERT_EQ(game->rules.topRow, 8);  // on this screen the top row reaches the needles at the fifth rise
    EXPECT_EQ(angel->getChildrenCount(), sparkle + n);
    EXPECT_NE(angel->getChildByTag(5), nullptr);
  }
  EXPECT_EQ(RescueMeGame::countEffect("sounds/rescue_me/warning_duck.mp3"), 2);
  g.world.advance(1.61);  // each ring warns again with every cycle
  EXPECT_EQ(RescueMeGame::countEffect("sounds/rescue_me/warning_duck.mp3"), 4);
  EXPECT_EQ(g.bubble(1, 8)->getChildByTag(5), nullptr);  // only angels are warned
}

TEST_F(RescueMeRise, ABurstAngelLosesWithADuckAndTheSlideFollows) {
  put(2, 8, 'A');
  put(4, 7, 'A');
  layOut();
  riseUntilABurst();
  EXPECT_TRUE(game->isGameOver);
  EXPECT_EQ(game->rules.topRow, 7);
  int ducks = 0;
  for (const auto& e : RescueMeGame::effects()) ducks += e.find("duck_screaming") != std::string::npos;
  EXPECT_EQ(ducks, 1);
  EXPECT_FALSE(game->isScheduled(&RescueMe::rowBreaker));
  const float y0 = game->board->getPositionY();

  // The slide 0.4 s later: the remaining rows pass the needles and burst one after another.
  g.world.advance(0.4 - 0.05 + 0.05);
  EXPECT_TRUE(game->isScheduled(&RescueMe::rowBreaker));
  const float slide = float(game->cellStep * 8);
  g.world.advance(0.3 * 8 + 0.05);
  EXPECT_NEAR(game->board->getPositionY(), y0 + slide, 0.5);
  EXPECT_EQ(game->rules.topRow, 0);
  EXPECT_FALSE(game->isScheduled(&RescueMe::rowBreaker));
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 5; ++c) EXPECT_LT(g.bubble(c, r)->getScaleX(), 1.0f);
  EXPECT_EQ(g.flyingAngels(), 0);  // burst angels are not freed
  EXPECT_FALSE(eng::audio().isBackgroundMusicPlaying());
  EXPECT_FALSE(game->touchEnabled);

  g.world.advance(0.5 + 0.55);
  EXPECT_EQ(g.runningClass(), "RescueMeResult");
  EXPECT_EQ(M::playingScore, 0);
}

TEST_F(RescueMeRise, RunningOutOfRowsEndsTheGameWithoutASlide) {
  layOut();
  int guard = 0;
  while (!game->isGameOver && guard++ < 30) rise();
  EXPECT_EQ(game->rules.topRow, 0);
  EXPECT_TRUE(game->isGameOver);
  EXPECT_FALSE(game->isScheduled(&RescueMe::rowBreaker));
  const float y = game->board->getPositionY();
  EXPECT_TRUE(game->isScheduled(&RescueMe::resultHandOver));
  g.world.advance(0.3);
  EXPECT_EQ(game->board->getPositionY(), y);
  // Touches after the end do nothing.
  g.world.down(240, 400);
  g.world.up(240, 400);
  EXPECT_EQ(game->selectedTag, 0);
  g.world.advance(0.3 + 1.0);
  EXPECT_EQ(g.runningClass(), "RescueMeResult");
}

TEST_F(RescueMeRise, TheLevelClearShowsPointsButAddsNoneAndBringsTheNextLevel) {
  RescueMeGame::put(rows, 1, 1, '8');
  RescueMeGame::put(rows, 2, 1, '8');
  RescueMeGame::put(rows, 3, 1, '9');
  RescueMeGame::put(rows, 4, 1, '8');
  RescueMeGame::put(rows, 3, 2, 'A');
  layOut();
  game->rules.maxAngels = 1;
  const std::string firstBackground = game->bgSprite->getFile();
  g.swap(3, 1, 1, 0);
  g.world.advance(0.3);
  const int score = M::playingScore;
  EXPECT_EQ(score, 115);
  g.world.advance(1.35);
  EXPECT_EQ(M::playingLevel, 2);
  EXPECT_EQ(RescueMeGame::countEffect("sounds/rescue_me/bubbles_04.mp3"), 1);
  g.world.advance(0.6);
  EXPECT_EQ(M::playingScore, score);
  EXPECT_EQ(game->scoreLabel->getString(), std::to_string(score));
  EXPECT_GE(g.countTagged(-100), 30);  // "+N" over the bursting bubbles
  EXPECT_TRUE(game->isBusy);

  // Touches during the level clear do nothing.
  g.world.down(240, 300);
  g.world.up(240, 300);
  EXPECT_EQ(game->selectedTag, 0);

  g.world.advance(1.0);  // 1.5 s after the clear: the banner
  EXPECT_EQ(RescueMeGame::countEffect("sounds/rescue_me/level_up.mp3"), 1);
  g.world.advance(2.3);  // 3.25 s + 0.65 s: the new background
  EXPECT_NE(game->bgSprite->getFile(), firstBackground);
  EXPECT_EQ(M::playingLevelCounter, 1);
  g.world.advance(0.85);  // 4.75 s: the next board
  EXPECT_EQ(game->board->getChildrenCount(), 40u);
  EXPECT_EQ(game->rules.maxAngels, 4);
  EXPECT_EQ(game->rescuedAngels, 0);
  EXPECT_EQ(game->angelLabel->getString(), "0/4");
  EXPECT_EQ(game->levelLabel->getString(), "Level 2");
  EXPECT_TRUE(game->isBoardMoving);
  EXPECT_FALSE(game->touchEnabled);
  g.world.advance(2.05);
  EXPECT_FALSE(game->isBusy);
  EXPECT_TRUE(game->touchEnabled);
  EXPECT_EQ(M::playingScore, score);
}

TEST_F(RescueMeRise, TheAdvertFollowsTheSecondAndEverySixthLevelWonWithANetwork) {
  for (bool network : {true, false}) {
    g.network = network;
    g.ads = g.networkQuestions = 0;
    M::playingLevelCounter = 0;
    std::vector<int> adsAfter;
    for (int won = 1; won <= 19; ++won) {
      const int before = g.ads;
      game->changeBackground();
      if (g.ads > before) adsAfter.push_back(won);
    }
    EXPECT_EQ(g.networkQuestions, 4);  // asked only at 2, 6, 12 and 18
    EXPECT_EQ(adsAfter, network ? (std::vector<int>{2, 6, 12, 18}) : std::vector<int>{});
  }
}

TEST_F(RescueMeRise, TheBirdCrossesTheSkyEverySixAndAHalfSeconds) {
  const eng::Vec2 parked = game->flyingBird->getPosition();
  EXPECT_EQ(game->flyingBird->getNumberOfRunningActions(), 0u);  // 5.05 s: not yet
  g.world.advance(1.5);
  EXPECT_EQ(game->flyingBird->getNumberOfRunningActions(), 2u);
  EXPECT_NE(game->flyingBird->getPosition(), parked);
  const float sx = game->flyingBird->getScaleX(), sy = game->flyingBird->getScaleY();
  EXPECT_LT(std::fabs(sx), 0.66f);
  EXPECT_LT(sy, 0.66f);
  g.world.advance(4.8);
  EXPECT_EQ(game->flyingBird->getNumberOfRunningActions(), 0u);
  EXPECT_NEAR(game->flyingBird->getScaleY(), 0.2f, 1e-4);
  const float x = game->flyingBird->getPositionX();
  EXPECT_TRUE(x < 0 || x > 480);  // it left the screen on one side
}

TEST_F(RescueMeRise, GoingToTheBackgroundMidRiseResumesExactly) {
  layOut();
  const float y0 = game->board->getPositionY();
  AppDelegate app;
  game->moveAllUp();
  g.world.advance(0.5);
  const float mid = game->board->getPositionY();
  app.applicationDidEnterBackground();
  g.world.engine().enterBackground();
  g.world.advance(3.0);
  EXPECT_EQ(game->board->getPositionY(), mid);
  EXPECT_TRUE(game->isBoardMoving);
  g.world.engine().enterForeground();
  app.applicationWillEnterForeground();
  g.world.advance(0.7);
  EXPECT_TRUE(game->isBoardMoving);
  g.world.advance(0.1);
  EXPECT_FALSE(game->isBoardMoving);
  EXPECT_NEAR(game->board->getPositionY(), y0 + float(game->cellStep), 0.01);
}

TEST(RescueMeScenes, LeavingAndComingBackManyTimesLeaksNothing) {
  RescueMeGame g;
  g.start();
  g.world.advance(0.5);
  std::vector<std::weak_ptr<eng::Node>> gone;
  size_t actions = 0, timers = 0, textures = 0;
  for (int i = 0; i < 12; ++i) {
    gone.push_back(g.world.layer()->shared_from_this());
    g.world.run(i % 2 ? RescueMe::createScene() : RescueMeResult::createScene(rescueMeGame(), PlayedGame{}));
    g.world.advance(0.5);
    if (i == 1) {
      actions = g.world.engine().director().getActionManager().size();
      timers = g.world.engine().director().getScheduler().size();
      textures = g.world.engine().textures().size();
    }
  }
  g.world.advance(0.1);
  for (const auto& w : gone) EXPECT_TRUE(w.expired());
  EXPECT_LE(g.world.engine().director().getActionManager().size(), actions + 10);
  EXPECT_EQ(g.world.engine().director().getScheduler().size(), timers);
  EXPECT_LE(g.world.engine().textures().size(), textures + 10);
}

}  // namespace
