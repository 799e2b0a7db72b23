// The player's taps that slide the face, and the end of a game: the third hit at once, frozen
// spiders, the failure sound, the dark layer and the result scene; taps then do nothing.
#include "spider_drop_game.h"

namespace {

class SpiderDropEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    game = g.start();
    g.holdAllSpiders();
    eng::audio().clearHistory();
    face = g.facePosition();
  }
  SpiderDropGame g;
  SpiderDrop* game = nullptr;
  eng::Vec2 face;
};

}  // namespace

TEST_F(SpiderDropEnd, ATapAtTheFacesXMovesNothing) {
  g.world.tap(face.x, 600);
  g.world.advance(0.5);
  EXPECT_EQ(g.facePosition(), face);
}

TEST_F(SpiderDropEnd, ATapTwoFaceWidthsAwayMovesTheFaceSixtyFiveHundredthsOfAWidthSideways) {
  const float fw = game->faceWidth;
  const float step = 0.65f * fw;
  const double seconds = step / (300 * game->scaleFactor);
  g.world.down(face.x + 2 * fw, 700);
  g.world.advance(seconds / 2);
  EXPECT_NEAR(g.facePosition().x, face.x + step / 2, 4);
  EXPECT_EQ(g.facePosition().y, face.y);  // only sideways
  g.world.advance(seconds / 2 + 0.02);
  g.world.up(face.x + 2 * fw, 700);
  EXPECT_FLOAT_EQ(g.facePosition().x, face.x + step);
  // A near tap to the left goes all the way to the finger.
  const float x = g.facePosition().x - 0.3f * fw;
  g.world.tap(x, 100);
  g.world.advance(0.5);
  EXPECT_FLOAT_EQ(g.facePosition().x, x);
  EXPECT_EQ(g.facePosition().y, face.y);
}

TEST_F(SpiderDropEnd, ANewTapStopsTheSlideAndEndsABlinkEarly) {
  g.place(3, face);
  g.tick();
  ASSERT_EQ(game->rules.hits, 1);
  g.world.advance(0.03);
  ASSERT_LT(game->face->getOpacity(), 255);
  g.world.tap(face.x - 2 * game->faceWidth, 400);
  EXPECT_EQ(game->face->getOpacity(), 255);
  g.world.advance(1.0);
  EXPECT_FLOAT_EQ(g.facePosition().x, face.x - 0.65f * game->faceWidth);
  EXPECT_EQ(game->face->getOpacity(), 255);
}

TEST_F(SpiderDropEnd, AHitStopsTheFaceSliding) {
  g.world.tap(face.x + 2 * game->faceWidth, 400);
  g.world.advance(0.05);
  const float x = g.facePosition().x;
  ASSERT_GT(x, face.x);
  g.place(5, g.facePosition());
  game->rules.hitTest();
  g.world.advance(0.5);
  EXPECT_EQ(g.facePosition().x, x);
}

TEST_F(SpiderDropEnd, TheThirdHitEndsTheGameAtOnceWhileOthersFall) {
  // Three spiders falling freely far from the face, and points already scored.
  for (int c : {0, 1, 7}) game->rules.startDrop(c);
  game->rules.score = 25;
  game->rules.hits = 2;
  g.world.advance(0.2);
  g.place(4, g.facePosition());
  g.tick();

  EXPECT_TRUE(game->isGameOver);
  EXPECT_EQ(game->rules.hits, 3);
  EXPECT_EQ(game->played.points, 25);
  EXPECT_FALSE(game->isScheduled(&SpiderDrop::spiderTimer));
  EXPECT_EQ(SpiderDropGame::countEffect("sounds/failure.mp3"), 1);
  for (size_t c = 0; c < game->spiders.size(); ++c) EXPECT_FALSE(g.isDropping(c)) << c;

  // Frozen where they are, threads still drawn; their ends no longer score.
  std::vector<eng::Vec2> frozen;
  for (eng::Sprite* spider : game->spiders) frozen.push_back(spider->getPosition());
  const size_t threads = g.threads().size();
  EXPECT_EQ(threads, game->spiders.size() - 1);  // all but the one that just hit
  g.world.advance(1.0);
  for (size_t i = 0; i < frozen.size(); ++i) EXPECT_EQ(game->spiders[i]->getPosition(), frozen[i]);
  game->rules.endDrop(0);
  game->showRules();
  EXPECT_EQ(game->rules.score, 25);
  EXPECT_EQ(game->played.points, 25);
  EXPECT_EQ(game->spiders[0]->getPosition(), frozen[0]);
  EXPECT_EQ(g.threads().size(), threads);
  // Further spiders on the face hit no more.
  g.place(2, g.facePosition());
  game->rules.hitTest();
  EXPECT_EQ(game->rules.hits, 3);
}

TEST_F(SpiderDropEnd, GameOverStopsTheMusicDimsTheScreenAndShowsTheResultAfterSevenQuarters) {
  eng::audio().playBackgroundMusic("sounds/some_tune.mp3");
  game->rules.hits = 2;
  g.place(4, face);
  game->rules.hitTest();
  ASSERT_TRUE(game->isGameOver);
  EXPECT_FALSE(eng::audio().isBackgroundMusicPlaying());

  EXPECT_TRUE(game->gameOverLayer->isVisible());
  EXPECT_EQ(game->gameOverLayer->getOpacity(), 0);
  g.world.advance(1.14);
  EXPECT_EQ(game->gameOverLayer->getOpacity(), 0);
  g.world.advance(0.26);
  EXPECT_GT(game->gameOverLayer->getOpacity(), 100);
  EXPECT_LT(game->gameOverLayer->getOpacity(), 155);
  g.world.advance(0.27);
  EXPECT_EQ(game->gameOverLayer->getOpacity(), 255);
  EXPECT_FALSE(eng::director().isInTransition());
  g.world.advance(0.1);
  EXPECT_TRUE(eng::director().isInTransition());  // the 0.5 s fade to the result
  EXPECT_EQ(g.runningClass(), "SpiderDrop");
  g.world.advance(0.26);
  EXPECT_EQ(g.runningClass(), "SpiderDropResult");
}

TEST_F(SpiderDropEnd, TapsAfterTheThirdHitDoNothing) {
  game->rules.hits = 2;
  g.place(4, face);
  game->rules.hitTest();
  ASSERT_TRUE(game->isGameOver);
  g.world.advance(0.5);  // the last blink is over
  const size_t before = eng::audio().history().size();
  for (int i = 0; i < 5; ++i) {
    g.world.tap(face.x + 2 * game->faceWidth, 300);
    g.world.advance(0.1);
  }
  EXPECT_EQ(g.facePosition(), face);
  EXPECT_EQ(game->face->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(eng::audio().history().size(), before);
}

TEST(SpiderDropPlay, AWholeGameScoresTheSumOfItsTextsAndHandsItOn) {
  SpiderDropGame g;
  SpiderDrop* game = g.start();
  // Sum every points text as it appears; play on until the spiders have hit three times.
  float shown = 0;
  for (int t = 0; t < 6000 && !game->isGameOver; ++t) {
    g.tick();
    for (eng::Label* text : g.scoreTexts()) {
      if (text->getName() == "counted") continue;
      text->setName("counted");
      shown += float(std::stoi(text->getString()));
    }
  }
  ASSERT_TRUE(game->isGameOver);
  EXPECT_EQ(game->rules.hits, 3);
  EXPECT_EQ(game->played.points, shown);
  EXPECT_EQ(game->rules.score, shown);
  EXPECT_EQ(SpiderDropGame::painSounds(), 3);
}

TEST_F(SpiderDropEnd, WithSoundOffNoHitPassOrEndPlaysAnything) {
  GameManager::soundOn = false;
  game->rules.endDrop(0);  // wherever it is, a pass with its points
  g.place(6, face + eng::Vec2(game->faceWidth, 0));
  game->rules.endDrop(6);  // a close pass
  ASSERT_EQ(g.scoreTexts().size(), 2u);
  game->rules.hits = 2;
  g.place(4, face);
  game->rules.hitTest();
  ASSERT_TRUE(game->isGameOver);
  EXPECT_TRUE(SpiderDropGame::effects().empty());
}
