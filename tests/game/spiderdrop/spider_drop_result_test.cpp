// The SpiderDrop result: the counter, the title's pop, the points with their sign, "New Best" or
// the standing "Best", the total, the buttons with their sounds, the flag, the music and the
// advertisement rule.
#include "games/spiderdrop/spider_drop_result.h"
#include "engine/host.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "games/spiderdrop/spider_drop_game.h"
#include "spider_drop_game.h"
#include "support/room_opened.h"

namespace {

// Builds the result screen for a given score and checks what it draws, stores, plays and shows as
// advertisements. The fixture resets the shared and SpiderDrop state on both sides of a test,
// because the counter, best and total are static members that outlive a world. Its own showAd host
// function counts calls in ads. A test first writes settings or switches, then calls show, which
// runs the scene and keeps its layer in result. Labels and stored values can be read right away,
// but a button's next layer appears only after the world has advanced into the fade.
class SpiderDropResultTest : public ::testing::Test {
 protected:
  SpiderDropResultTest() {
    resetSharedState();
    resetSpiderDropState();
    world.prepareResources();
    eng::host().add("showAd", "()V", [this](const std::vector<eng::HostValue>&) {
      ++ads;
      return eng::HostValue{};
    });
  }
  ~SpiderDropResultTest() override {
    resetSharedState();
    resetSpiderDropState();
  }
  // A game that ended with `points` leads to its result.
  SpiderDropResult* show(float points) {
    // A test may call this several times, and each call counts as one more finished game. The
    // pointer in result then names the newest layer, so labels taken from an earlier result should
    // not be used afterwards.
    world.run(SpiderDropResult::createScene(spiderDropGame(), PlayedGame{points}));
    result = world.layerAs<SpiderDropResult>();
    return result;
  }
  // Asks the world for its current layer instead of using result, which keeps pointing to the
  // result screen after a button has led elsewhere.
  std::string runningClass() { return eng::nodeClassName(world.layer()); }
  // The default matches no score used here, so a key that was never written fails the comparison
  // instead of passing as 0.
  static float stored(const char* key) { return eng::settings().getFloat(key, -12345); }

  GameWorld world;
  SpiderDropResult* result = nullptr;
  int ads = 0;
};

}  // namespace

TEST_F(SpiderDropResultTest, LaysOutBackgroundIconButtonsTitlePointsAndCaption) {
  show(135);
  const eng::Vec2 c{240, 400};
  auto* background = result->getChildByTag<eng::Sprite>(0);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getFile(), "bg/bg_home.jpg");
  EXPECT_EQ(background->getOpacity(), 110);
  EXPECT_EQ(background->getPosition(), c);
  auto* icon = result->getChildByTag<eng::Sprite>(1);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getFile(), "games/spider_drop/spider_drop_me_icon.png");
  EXPECT_EQ(icon->getPosition(), eng::Vec2(c.x, 800 - 0.7f * icon->getContentSize().height));
  ASSERT_NE(result->getChildByTag(2), nullptr);
  EXPECT_EQ(result->getChildByTag(2)->getLocalZOrder(), 2);

  EXPECT_EQ(result->homeButton->getNormalImage()->getFile(), "games/common/btn_home.png");
  EXPECT_EQ(result->homeButton->getSelectedImage()->getFile(), "games/common/btn_home_tapped.png");
  EXPECT_EQ(result->replayButton->getNormalImage()->getFile(), "games/common/btn_replay.png");
  EXPECT_EQ(result->replayButton->getSelectedImage()->getFile(), "games/common/btn_replay_tapped.png");
  // Both buttons take their height above the bottom from the home button, which keeps them on one
  // line. On the 480 wide screen they stand at x = 153.6 and x = 336.
  const float bh = result->homeButton->getContentSize().height;
  EXPECT_EQ(result->homeButton->getPosition(), eng::Vec2(0.32f * 480, 0.7f * bh));
  EXPECT_EQ(result->replayButton->getPosition(), eng::Vec2(0.7f * 480, 0.7f * bh));

  ASSERT_EQ(result->getChildByTag(3), result->title);
  EXPECT_EQ(result->title->getFile(), "msg/game_over.png");
  EXPECT_FLOAT_EQ(result->title->getPositionY(), c.y + 2.25f * result->title->getContentSize().height);
  ASSERT_EQ(result->getChildByTag(5), result->pointsLabel);
  EXPECT_EQ(result->pointsLabel->getString(), "135");
  // The caption is placed by the height of the points label, not by its own, so the two stay 0.55
  // of that height apart: 0.3 above the middle and 0.25 below it.
  const float ph = result->pointsLabel->getContentSize().height;
  EXPECT_FLOAT_EQ(result->pointsLabel->getPositionY(), c.y - 0.25f * ph);
  ASSERT_EQ(result->getChildByTag(6), result->captionLabel);
  EXPECT_EQ(result->captionLabel->getString(), "You have got scores:");
  EXPECT_EQ(result->captionLabel->getTextColor(), (eng::Color4B{255, 210, 2, 255}));
  EXPECT_FLOAT_EQ(result->captionLabel->getPositionY(), c.y + 0.3f * ph);
}

TEST_F(SpiderDropResultTest, TheTitlePopsInAndWobbles) {
  show(10);
  EXPECT_EQ(result->title->getScale(), 0);
  // Still hidden at 0.48 s, so the pop has a delay before it. The steps below add up from here:
  // 0.48 + 0.37 = 0.85, then 1.2, 1.55 and finally 1.82, just past the end at 1.8 s.
  world.advance(0.48);
  EXPECT_EQ(result->title->getScale(), 0);
  // Up to 1.25 at 0.85 s, down to 0.85 at 1.2 s, up to 1.25 at 1.55 s, settling on 1 at 1.8 s.
  world.advance(0.37);
  // The peaks get a tolerance because a frame need not land exactly on the turning point; the
  // final scale is compared exactly, since the action has finished by then.
  EXPECT_NEAR(result->title->getScale(), 1.25f, 0.03f);
  world.advance(0.35);
  EXPECT_NEAR(result->title->getScale(), 0.85f, 0.03f);
  world.advance(0.35);
  EXPECT_NEAR(result->title->getScale(), 1.25f, 0.03f);
  world.advance(0.27);
  EXPECT_EQ(result->title->getScale(), 1.0f);
  EXPECT_EQ(result->title->getNumberOfRunningActions(), 0u);
}

// Uses no fixture because each score needs its own new world, with no best or counter left from
// the round before.
TEST(SpiderDropResultFirstGame, ANegativeOrZeroScoreShowsNoBest) {
  for (float points : {-100.0f, 0.0f}) {
    SCOPED_TRACE(points);
    GameWorld fresh;  // a new install each time
    fresh.prepareResources();
    resetSpiderDropState();
    fresh.run(SpiderDropResult::createScene(spiderDropGame(), PlayedGame{points}));
    auto* r = fresh.layerAs<SpiderDropResult>();
    EXPECT_EQ(r->pointsLabel->getString(), points < 0 ? "-100" : "0");
    EXPECT_EQ(r->newBestLabel, nullptr);
    EXPECT_EQ(r->bestLabel, nullptr);
    EXPECT_EQ(r->bestValueLabel, nullptr);
    for (int tag : {7, 8, 9}) EXPECT_EQ(r->getChildByTag(tag), nullptr) << tag;
    // The counter is 1 in both rounds, which holds only because the state is reset before each
    // scene is created.
    EXPECT_EQ(SpiderDropManager::playingCounter, 1);
    EXPECT_EQ(eng::settings().getInt("SpiderDrop_PlayingCounter", 0), 1);
    // Zero does not count as a best even when none is stored, so the key stays absent and a later
    // game still finds no best to show.
    EXPECT_FALSE(eng::settings().has("SpiderDrop_BestResult_GotPoint"));
    // The default of 99 differs from both scores, so the round with 0 proves that the total was
    // really written.
    EXPECT_EQ(eng::settings().getFloat("SpiderDrop_totalGotPoint", 99), points);
  }
  resetSpiderDropState();
}

TEST_F(SpiderDropResultTest, AFirstGameOf135IsANewBest) {
  show(135);
  ASSERT_NE(result->newBestLabel, nullptr);
  EXPECT_EQ(result->getChildByTag(7), result->newBestLabel);
  EXPECT_EQ(result->newBestLabel->getString(), "New Best");
  EXPECT_FLOAT_EQ(result->newBestLabel->getPositionY(), 400 - 1.75f * result->newBestLabel->getContentSize().height);
  EXPECT_EQ(result->bestLabel, nullptr);
  EXPECT_EQ(stored("SpiderDrop_BestResult_GotPoint"), 135);
  EXPECT_EQ(SpiderDropManager::BestResult_GotPoint, 135);
  EXPECT_EQ(stored("SpiderDrop_totalGotPoint"), 135);
}

TEST_F(SpiderDropResultTest, AGameEqualToTheBestShowsTheStandingBestWithADollar) {
  // The best must be in the settings before show, because the result compares and stores while it
  // is being created. A score of 135 against 135 is not a new best: the comparison is strict.
  eng::settings().setFloat("SpiderDrop_BestResult_GotPoint", 135);
  show(135);
  EXPECT_EQ(result->newBestLabel, nullptr);
  ASSERT_NE(result->bestLabel, nullptr);
  ASSERT_NE(result->bestValueLabel, nullptr);
  EXPECT_EQ(result->getChildByTag(8), result->bestLabel);
  EXPECT_EQ(result->getChildByTag(9), result->bestValueLabel);
  EXPECT_EQ(result->bestLabel->getString(), "Best");
  EXPECT_EQ(result->bestValueLabel->getString(), "$135");
  const eng::Size bs = result->bestLabel->getContentSize();
  // The two labels sit on either side of the middle, each offset by its own width, so a longer
  // number moves its label further right and leaves "Best" where it is.
  EXPECT_FLOAT_EQ(result->bestLabel->getPositionX(), 240 - 0.85f * bs.width);
  EXPECT_FLOAT_EQ(result->bestLabel->getPositionY(), 400 - 3 * bs.height);
  EXPECT_FLOAT_EQ(result->bestValueLabel->getPositionX(), 240 + 0.55f * result->bestValueLabel->getContentSize().width);
  EXPECT_EQ(result->bestValueLabel->getPositionY(), result->bestLabel->getPositionY());
  EXPECT_EQ(stored("SpiderDrop_BestResult_GotPoint"), 135);
}

TEST_F(SpiderDropResultTest, ANegativeScoreUnderABestShowsItsMinusAndTheBest) {
  eng::settings().setFloat("SpiderDrop_BestResult_GotPoint", 60);
  // A score below the best leaves the stored 60 untouched, and the minus belongs to the points
  // label alone.
  show(-85);
  EXPECT_EQ(result->pointsLabel->getString(), "-85");
  ASSERT_NE(result->bestValueLabel, nullptr);
  EXPECT_EQ(result->bestValueLabel->getString(), "$60");
  EXPECT_EQ(stored("SpiderDrop_BestResult_GotPoint"), 60);
}

TEST_F(SpiderDropResultTest, BeatingTheBestStoresTheNewOne) {
  eng::settings().setFloat("SpiderDrop_BestResult_GotPoint", 60);
  // One point above the best is enough, the closest case on the other side of the equal score
  // tested above.
  show(61);
  EXPECT_NE(result->newBestLabel, nullptr);
  EXPECT_EQ(stored("SpiderDrop_BestResult_GotPoint"), 61);
}

TEST_F(SpiderDropResultTest, TheTotalSumsTheGamesOfThisRunAndStartsAgainAfterARestart) {
  // The total is summed in the static member and then written over the stored value, so the 5000
  // is not added to. The sums run 0 + 40 = 40, 40 - 100 = -60 and -60 + 25 = -35.
  eng::settings().setFloat("SpiderDrop_totalGotPoint", 5000);  // from an earlier run of the app
  show(40);
  EXPECT_EQ(stored("SpiderDrop_totalGotPoint"), 40);
  show(-100);
  EXPECT_EQ(stored("SpiderDrop_totalGotPoint"), -60);
  show(25);
  EXPECT_EQ(stored("SpiderDrop_totalGotPoint"), -35);
  EXPECT_EQ(eng::settings().getInt("SpiderDrop_PlayingCounter", 0), 3);
  // The app starts again: the total starts from the first game's points.
  SpiderDropManager::totalGotPoint = 0;
  show(15);
  EXPECT_EQ(stored("SpiderDrop_totalGotPoint"), 15);
  // The counter goes on from 3 to 4 although the total began again.
  EXPECT_EQ(SpiderDropManager::playingCounter, 4);
}

TEST_F(SpiderDropResultTest, HomeSetsTheFlagShowsAnAdAndFadesToTheRoom) {
  show(20);
  // Forgets sounds played while the screen was opening, so the list below holds the button's sound
  // alone.
  eng::audio().clearHistory();
  world.tap(result->homeButton->getPositionX(), result->homeButton->getPositionY());
  EXPECT_EQ(SpiderDropGame::effects(), std::vector<std::string>{"sounds/touches/menu-selection-2.mp3"});
  EXPECT_EQ(ads, 1);
  EXPECT_TRUE(eng::director().isInTransition());
  // The two steps bracket the change of scene: at 0.45 s the result is still running, at 0.55 s
  // the room has replaced it.
  world.advance(0.45);
  EXPECT_EQ(runningClass(), "SpiderDropResult");
  world.advance(0.1);
  EXPECT_EQ(runningClass(), "Home");
  EXPECT_EQ(roomOpenedFrom(world), RoomOpening::From::AGame);
}

TEST_F(SpiderDropResultTest, TheBackKeyDoesWhatHomeDoes) {
  show(20);
  eng::audio().clearHistory();
  world.engine().backKey();
  EXPECT_TRUE(SpiderDropGame::countEffect("sounds/touches/menu-selection-2.mp3") == 1);
  EXPECT_EQ(ads, 1);
  world.advance(0.6);
  EXPECT_EQ(runningClass(), "Home");
  EXPECT_EQ(roomOpenedFrom(world), RoomOpening::From::AGame);
}

TEST_F(SpiderDropResultTest, ReplayStopsTheMusicAndStartsANewGame) {
  show(20);
  // Starts a tune first, so that there is something for replay to stop. The stop is checked
  // straight after the tap, before the fade has moved on.
  eng::audio().playBackgroundMusic("sounds/some_tune.mp3");
  eng::audio().clearHistory();
  world.tap(result->replayButton->getPositionX(), result->replayButton->getPositionY());
  EXPECT_EQ(SpiderDropGame::effects(), std::vector<std::string>{"sounds/touches/fairy-sparkle-menu-select.mp3"});
  EXPECT_FALSE(eng::audio().isBackgroundMusicPlaying());
  world.advance(0.45);
  EXPECT_EQ(runningClass(), "SpiderDropResult");
  world.advance(0.1);
  EXPECT_EQ(runningClass(), "SpiderDrop");
}

TEST_F(SpiderDropResultTest, ReplayLeavesTheMusicAloneWhileMusicIsOff) {
  // The switch is turned off before the screen is built. The tune is then started directly on the
  // audio engine, so it plays in spite of the switch and shows whether onReplay touches it.
  GameManager::backgroundMusicOn = false;
  show(20);
  eng::audio().playBackgroundMusic("sounds/some_tune.mp3");
  result->onReplay();
  EXPECT_TRUE(eng::audio().isBackgroundMusicPlaying());
}

TEST_F(SpiderDropResultTest, WithSoundOffTheButtonsPlayNothing) {
  GameManager::soundOn = false;
  show(20);
  eng::audio().clearHistory();
  result->onReplay();
  result->onHome();
  EXPECT_TRUE(SpiderDropGame::effects().empty());
}

TEST_F(SpiderDropResultTest, ReplayShowsAnAdOnTheSecondAndEverySixthGameOnly) {
  std::vector<int> adGames;
  // Nineteen games cover the second, three multiples of six and one game after the last of them,
  // so an extra advertisement at 19 would show up in the list.
  for (int game = 1; game <= 19; ++game) {
    show(10);
    ASSERT_EQ(SpiderDropManager::playingCounter, game);
    // Compares the count just around onReplay, so an advertisement shown at another moment would
    // not be put down to the button.
    const int before = ads;
    result->onReplay();
    if (ads > before) adGames.push_back(game);
    world.advance(1.1);  // the new game
  }
  EXPECT_EQ(adGames, (std::vector<int>{2, 6, 12, 18}));
}
