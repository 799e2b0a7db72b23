// The end of a TouchMe game: an untapped Tibos at the bottom line, the blinking, the failure
// sound, the music stop, the dim layer, and the result scene 1.75 s later with a 1.0 s fade;
// taps in the meantime do nothing.
#include "touchme_world.h"

namespace {

// Leaves one Tibos on the screen's panel, with its middle `above` pixels over the bottom line of
// 0.4 of its height after the next frame's step, and nothing else on any panel.
eng::Sprite* loneTibosAbove(TouchMeWorld& w, float above) {
  TouchMe* game = w.game;
  for (int n = 0; n < TouchMeRules::kPanels; ++n) w.clearPanel(n);
  const float line = 0.4f * eng::Sprite::create(TouchMeManager::getFileNameByIdx(11))->getContentSize().height;
  const float worldY = line + above - game->rules.speed;  // before the next step
  return w.place(0, 11, {game->screenSize.width / 2, worldY});
}

}  // namespace

TEST(TouchMeEnd, AnUntappedTibosReachingFourTenthsOfItsHeightEndsTheGame) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  eng::Sprite* tibos = loneTibosAbove(w, 0.5f);
  w.frames(1);
  EXPECT_FALSE(game->isGameOver);  // half a pixel above the line
  w.frames(1);
  EXPECT_TRUE(game->isGameOver);
  w.world.advance(0.15);
  EXPECT_EQ(tibos->getOpacity(), 0);  // it blinks
  w.world.advance(0.15);
  EXPECT_EQ(tibos->getOpacity(), 255);
}

TEST(TouchMeEnd, ATibosTappedAsItArrivesDoesNotEndIt) {
  // Tapped in the frame before it would have got away (the rules' tests hold the other cases).
  TouchMeWorld w;
  TouchMe* game = w.start();
  eng::Sprite* tibos = loneTibosAbove(w, 0.5f);
  w.frames(1);
  w.tapOn(tibos);
  w.frames(30);
  EXPECT_FALSE(game->isGameOver);
  EXPECT_EQ(game->rules.money, 100);
}

TEST(TouchMeEnd, TheEndStopsEverythingDimsTheRoomAndHandsOverAfterOneAndThreeQuarterSeconds) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  eng::Sprite* tibos = w.onScreen(100, 0.5f);
  ASSERT_NE(tibos, nullptr);
  w.tapOn(tibos);
  w.world.advance(0.5);
  loneTibosAbove(w, -1);
  w.frames(1);
  ASSERT_TRUE(game->isGameOver);

  EXPECT_EQ(game->played.points, 100) << "the money handed to the result";
  EXPECT_FALSE(game->isScheduled(&TouchMe::scrollTimer));
  EXPECT_EQ(w.effects().back(), "sounds/failure.mp3");
  EXPECT_EQ(w.count(eng::AudioRequest::MusicStop), 1);
  const std::vector<float> stopped = {game->scrollPanel1->getPositionY(), game->scrollPanel2->getPositionY()};
  EXPECT_TRUE(game->dimLayer->isVisible());
  EXPECT_EQ(game->dimLayer->getOpacity(), 0);

  w.world.advance(1.1);
  EXPECT_EQ(game->dimLayer->getOpacity(), 0);  // the dim waits 1.15 s
  EXPECT_EQ(game->scrollPanel1->getPositionY(), stopped[0]);
  EXPECT_EQ(game->scrollPanel2->getPositionY(), stopped[1]);
  w.world.advance(0.3);
  EXPECT_GT(game->dimLayer->getOpacity(), 0);
  EXPECT_LT(game->dimLayer->getOpacity(), 255);
  w.world.advance(0.3);  // 1.7 s after the end
  EXPECT_EQ(game->dimLayer->getOpacity(), 255);
  EXPECT_FALSE(eng::director().isInTransition());
  w.world.advance(0.1);  // 1.75 s: the fade to the result scene starts
  EXPECT_TRUE(eng::director().isInTransition());
  EXPECT_EQ(w.runningClass(), "TouchMe");
  w.world.advance(0.55);
  EXPECT_EQ(w.runningClass(), "TouchMeResult");
  w.world.advance(0.5);
  EXPECT_FALSE(eng::director().isInTransition());
}

TEST(TouchMeEnd, TapsDuringTheBlinkAndTheFadeDoNothing) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  std::vector<eng::Sprite*> tibos;
  for (eng::Sprite* o : w.objects())
    if (o->getTag() == 100) tibos.push_back(o);
  ASSERT_GE(tibos.size(), 3u);
  game->gameOver();
  const float speed = game->rules.speed;
  const size_t effects = w.effects().size();
  for (double t : {0.1, 0.5, 1.2, 1.8, 2.2}) {  // blinking, dimming, then the scene fade
    w.world.advance(t - w.world.engine().time() + 0.0);
    for (eng::Sprite* o : tibos)
      if (o->getParent()) w.tapOn(o);
    w.tapAt(w.emptySpace());
  }
  EXPECT_EQ(game->rules.money, 0);
  EXPECT_EQ(game->played.points, 0);
  EXPECT_EQ(w.effects().size(), effects);
  EXPECT_EQ(game->rules.speed, speed);
  w.world.advance(1.0);
  EXPECT_EQ(w.runningClass(), "TouchMeResult");
}

TEST(TouchMeEnd, TheGamesOwnGatesSilenceItsEffectsAndItsMusic) {
  TouchMeWorld w;
  TouchMeManager::soundOn = false;
  TouchMeManager::backgroundMusicOn = false;
  TouchMe* game = w.start();
  eng::Sprite* tibos = w.onScreen(100, 0.5f);
  ASSERT_NE(tibos, nullptr);
  w.tapOn(tibos);
  EXPECT_EQ(game->rules.money, 100);
  game->gameOver();
  EXPECT_TRUE(w.effects().empty());
  EXPECT_EQ(w.count(eng::AudioRequest::MusicPlay), 0);
  EXPECT_EQ(w.count(eng::AudioRequest::MusicStop), 0);  // nothing was playing
}
