// The result: the play counter, the best result of this run (the very first game, a tie, the
// best after a restart), the layout with its pulsing texts, the flying angels, the tune, and
// the buttons: home with its flag and advert, replay with its advert rule, and share with its
// capture, flash and hand-over (or its failure).
#include <filesystem>

#include "engine/files.h"
#include "engine/menu.h"
#include "engine/renderer.h"
#include "engine/settings.h"
#include "games/rescueme/rescue_me_game.h"
#include "games/rescueme/rescue_me_result.h"
#include "rescue_me_game.h"
#include "support/room_opened.h"

namespace {
using M = RescueMeManager;

// Runs the result scene without playing a game first: show() hands it a finished game's level and
// score, and the tests read the manager's statics, the stored settings and the scene's tagged
// children. Anything the scene shares with the host lands in `shared`, so a test can tell a
// hand-over from a failure.
class RescueMeResultTest : public ::testing::Test {
 protected:
  RescueMeResultTest() {
    // Stands in for the host's share call. A call with no argument, or with one that is no string,
    // throws here, so a malformed hand-over cannot pass unnoticed. The empty value answers the
    // void return in the signature.
    eng::host().add("openShare", "(Ljava/lang/String;)V", [this](const std::vector<eng::HostValue>& args) {
      shared.push_back(std::get<std::string>(args.at(0)));
      return eng::HostValue{};
    });
  }
  // A game that ended on `level` with `score` leads to its result.
  RescueMeResult* show(int level, int score) {
    // Several tests read the counter and the best straight after this call, so the result has to
    // be worked out while the scene is set up, not some frames later.
    g.world.run(RescueMeResult::createScene(rescueMeGame(), PlayedGame{double(score), level}));
    result = g.world.layerAs<RescueMeResult>();
    return result;
  }
  // Tags used below: 6 is the level line, 7 the score line, 8 either "New Best" or the best level,
  // and 9 the best score, present when there is an older best to show.
  eng::Label* text(int tag) const { return result->getChildByTag<eng::Label>(tag); }
  // The odd default marks a key that was not written, which a default of 0 would confuse with a
  // stored zero.
  static int stored(const char* key) { return eng::settings().getInt(key, -12345); }
  // Uses the button's position as the point on screen, which works as long as the menu holding it
  // adds no offset of its own.
  void tap(eng::MenuItemImage* button) { g.world.tap(button->getPositionX(), button->getPositionY()); }

  RescueMeGame g;
  RescueMeResult* result = nullptr;
  std::vector<std::string> shared;
};

TEST_F(RescueMeResultTest, TheVeryFirstGameSetsTheBestWithoutShowingIt) {
  show(1, 85);
  EXPECT_EQ(M::playingCounter, 1);
  EXPECT_EQ(stored("RescueMe_PlayingCounter"), 1);
  // The flag is true although the best is stored just below: it says there is no new best to
  // announce, not that nothing was saved.
  EXPECT_TRUE(M::isFailedGame);
  EXPECT_EQ(M::bestResult_Score, 85);
  EXPECT_EQ(M::bestResult_Level, 1);
  EXPECT_EQ(stored("RescueMe_BestResult_Score"), 85);
  EXPECT_EQ(stored("RescueMe_BestResult_Level"), 1);
  EXPECT_EQ(text(6)->getString(), "Level 1");
  EXPECT_EQ(text(7)->getString(), "Score 85");
  EXPECT_EQ(result->getChildByTag(8), nullptr);
  EXPECT_EQ(result->getChildByTag(9), nullptr);
}

TEST_F(RescueMeResultTest, ATieWithTheBestIsNoNewBestAndShowsTheBestLines) {
  // A counter above zero keeps this off the path of the very first game, which would set the best
  // whatever the score.
  eng::settings().setInt("RescueMe_PlayingCounter", 3);
  M::bestResult_Level = 2;
  M::bestResult_Score = 300;
  // The score is seeded but the level is left out on purpose: if the tie wrote a best, the level
  // key would no longer give -12345 below.
  eng::settings().setInt("RescueMe_BestResult_Score", 300);
  show(2, 300);
  EXPECT_EQ(M::playingCounter, 4);
  EXPECT_EQ(stored("RescueMe_PlayingCounter"), 4);
  EXPECT_TRUE(M::isFailedGame);
  EXPECT_EQ(stored("RescueMe_BestResult_Level"), -12345);  // nothing stored
  ASSERT_NE(text(8), nullptr);
  EXPECT_EQ(text(8)->getString(), "Best Level 2");
  EXPECT_EQ(text(9)->getString(), "Score 300");
  EXPECT_EQ(text(8)->getTextColor(), (eng::Color4B{77, 154, 2, 255}));
  // Y grows upwards, so the best lines start three text heights below the score line.
  EXPECT_NEAR(text(8)->getPositionY(), text(7)->getPositionY() - 3.0f * text(7)->getContentSize().height, 0.01);
}

// The level outranks the score: against a best of level 2 with 300, level 3 with 10 wins and level
// 1 with 5000 loses. On the same level the score has to be strictly higher, so 301 wins and 299
// does not.
TEST_F(RescueMeResultTest, HigherLevelOrHigherScoreOnTheSameLevelIsANewBest) {
  const struct {
    int bestLevel, bestScore, level, score;
    bool newBest;
  } cases[] = {{2, 300, 3, 10, true}, {2, 300, 2, 301, true}, {2, 300, 1, 5000, false}, {2, 300, 2, 299, false}};
  for (const auto& c : cases) {
    eng::settings().setInt("RescueMe_PlayingCounter", 7);
    M::bestResult_Level = c.bestLevel;
    M::bestResult_Score = c.bestScore;
    show(c.level, c.score);
    EXPECT_EQ(!M::isFailedGame, c.newBest) << c.level << " " << c.score;
    // Tag 8 exists in both outcomes, so its text decides; the null check comes first because
    // text(8) would be dereferenced.
    EXPECT_EQ(result->getChildByTag(8) != nullptr && text(8)->getString() == "New Best", c.newBest);
    if (c.newBest) {
      EXPECT_EQ(M::bestResult_Level, c.level);
      EXPECT_EQ(stored("RescueMe_BestResult_Score"), c.score);
      EXPECT_EQ(result->getChildByTag(9), nullptr);
    }
  }
}

TEST_F(RescueMeResultTest, AfterARestartTheFirstGameBeatsTheForgottenBest) {
  // A previous run stored a far better result; this run's best starts again from level 1, 0.
  eng::settings().setInt("RescueMe_PlayingCounter", 5);
  eng::settings().setInt("RescueMe_BestResult_Score", 9999);
  eng::settings().setInt("RescueMe_BestResult_Level", 9);
  // The comparison uses the best in memory, not the stored one: 40 beats 0 on level 1 and
  // overwrites the stored 9999 and level 9.
  show(1, 40);
  EXPECT_FALSE(M::isFailedGame);
  EXPECT_EQ(text(8)->getString(), "New Best");
  EXPECT_EQ(stored("RescueMe_BestResult_Score"), 40);
  EXPECT_EQ(stored("RescueMe_BestResult_Level"), 1);
  EXPECT_EQ(stored("RescueMe_PlayingCounter"), 6);
}

TEST_F(RescueMeResultTest, LaysOutItsPartsAndPulsesTheTexts) {
  show(3, 1234);
  const float W = 480, H = 800;
  auto* background = result->getChildByTag<eng::Sprite>(0);
  EXPECT_EQ(background->getOpacity(), 110);
  EXPECT_NE(background->getFile(), "games/rescue_me/bg/bg_playing_01.jpg");  // not the one just shown
  auto* icon = result->getChildByTag<eng::Sprite>(1);
  EXPECT_EQ(icon->getFile(), "games/rescue_me/rescue_me_icon.png");
  EXPECT_EQ(icon->getPosition(), eng::Vec2(W / 2, H - 0.7f * icon->getContentSize().height));
  EXPECT_EQ(result->getChildByTag(2), result->menu);
  const eng::Size home = result->homeButton->getContentSize();
  EXPECT_EQ(result->homeButton->getPosition(), eng::Vec2(0.65f * home.width, 0.65f * home.height));
  EXPECT_EQ(result->shareButton->getPositionX(), W - 0.65f * result->shareButton->getContentSize().width);
  EXPECT_EQ(result->replayButton->getPosition(),
            eng::Vec2(W / 2, 0.75f * result->replayButton->getContentSize().height));
  EXPECT_EQ(result->homeButton->getNormalImage()->getFile(), "games/rescue_me/buttons/btn_home.png");
  EXPECT_EQ(result->shareButton->getSelectedImage()->getFile(), "games/rescue_me/buttons/btn_share_tap.png");
  EXPECT_EQ(result->replayButton->getNumberOfRunningActions(), 1u);

  auto* banner = result->getChildByTag<eng::Sprite>(3);
  EXPECT_EQ(banner->getFile(), "games/rescue_me/msg/game_over.png");
  EXPECT_EQ(banner->getScale(), 0.0f);
  EXPECT_EQ(text(6)->getScale(), 0.0f);
  // At 0.85 s the banner is near the peak of its overshoot, 1.25. By 2.45 s it and the level line
  // rest at exactly 1, and the score line is checked 0.4 s later.
  g.world.advance(0.5 + 0.35);
  EXPECT_NEAR(banner->getScale(), 1.25f, 0.03);
  g.world.advance(1.6);
  EXPECT_EQ(banner->getScale(), 1.0f);
  EXPECT_EQ(text(6)->getScale(), 1.0f);
  g.world.advance(0.4);
  EXPECT_EQ(text(7)->getScale(), 1.0f);

  const auto& music = eng::audio().history();
  bool tune = false;
  for (const auto& r : music)
    tune |= r.kind == eng::AudioRequest::MusicPlay && r.path == "sounds/rescue_me/game_over.mp3" && !r.loop;
  EXPECT_TRUE(tune);
  EXPECT_EQ(RescueMeGame::countEffect("sounds/rescue_me/bird-singing-woods-01.mp3"), 1);
}

TEST_F(RescueMeResultTest, ThreeAngelsFlyAcrossWithStarsAndAreGoneAfterTheirFlight) {
  show(1, 0);
  // The flying angels are recognised by their z-order of 11, so another child placed at that order
  // would be counted too.
  auto angels = [&] {
    int n = 0;
    for (const auto& child : result->getChildren()) n += child->getLocalZOrder() == 11;
    return n;
  };
  EXPECT_EQ(angels(), 3);
  for (const auto& child : result->getChildren())
    if (child->getLocalZOrder() == 11) {
      EXPECT_EQ(child->getChildrenCount(), 1u);
      EXPECT_GT(child->getPositionY(), 790);  // from above the top edge
    }
  g.world.advance(4.8);
  EXPECT_EQ(angels(), 0);
}

TEST_F(RescueMeResultTest, HomeTellsTheRoomAsksForAnAdvertAndGoesHome) {
  for (bool back : {false, true}) {
    // The same runtime serves both rounds, so the advert count starts again here. The sound
    // history is not cleared, hence the "at least one" below.
    g.ads = 0;
    show(1, 0);
    if (back) g.world.engine().backKey();
    else tap(result->homeButton);
    EXPECT_EQ(g.ads, 1);
    // Home asks for its advert without asking about the network, unlike replay.
    EXPECT_EQ(g.networkQuestions, 0);
    EXPECT_GE(RescueMeGame::countEffect("sounds/rescue_me/bubble_01_button.mp3"), 1);
    g.world.advance(1.1);
    EXPECT_EQ(g.runningClass(), "Home");
    EXPECT_EQ(roomOpenedFrom(g.world), RoomOpening::From::AGame);
  }
}

TEST_F(RescueMeResultTest, ReplayAsksForAnAdvertOnlyWithANetworkAndStopsTheTune) {
  for (bool network : {true, false}) {
    g.network = network;
    g.ads = 0;
    show(1, 0);
    EXPECT_TRUE(eng::audio().isBackgroundMusicPlaying());
    // Cleared after show() so that the start of the result's own tune stays out of the list
    // compared below.
    eng::audio().clearHistory();
    tap(result->replayButton);
    EXPECT_EQ(g.ads, network ? 1 : 0);
    // The tune stops, then the new game (built at once) starts its own music.
    std::vector<std::string> music;
    for (const auto& r : eng::audio().history())
      if (r.kind != eng::AudioRequest::Effect)
        music.push_back(r.kind == eng::AudioRequest::MusicStop ? "stop" : r.path);
    EXPECT_EQ(music, (std::vector<std::string>{"stop", "sounds/rescue_me/bg_music.mp3"}));
    g.world.advance(1.1);
    EXPECT_EQ(g.runningClass(), "RescueMe");
    EXPECT_EQ(M::playingScore, 0);
  }
}

TEST_F(RescueMeResultTest, AFailedCaptureLogsAndChangesNothing) {
  show(1, 0);  // the headless runtime draws nothing, so the capture fails
  const size_t children = result->getChildrenCount();
  ::testing::internal::CaptureStderr();
  tap(result->shareButton);
  // Gives the capture asked for by the tap time to report back before the log is read.
  g.world.advance(0.2);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Capture screen failed."), std::string::npos) << log;
  EXPECT_EQ(result->getChildByTag(111), nullptr);
  EXPECT_EQ(result->getChildrenCount(), children);
  EXPECT_TRUE(shared.empty());
  EXPECT_EQ(g.runningClass(), "RescueMeResult");
}

TEST_F(RescueMeResultTest, ASavedShotFlashesAndGoesToTheHost) {
  show(1, 0);
  // The capture as the runtime writes it, in the data folder.
  const std::string path = eng::files().mapExternalPath(RescueMeResult::kCaptureFile);
  EXPECT_EQ(path, g.world.dataDir() + "/sdcard/RescueMe_CaptureScreen.jpg");
  std::filesystem::create_directories(g.world.dataDir() + "/sdcard");
  // Four bytes a pixel, so 48 by 80 needs 15,360 bytes. The file has to be a real picture, since
  // the flash is made from it.
  ASSERT_TRUE(eng::saveImageFile(path, 48, 80, std::vector<uint8_t>(48 * 80 * 4, 200)));
  // Called directly because a capture cannot succeed without drawing; this enters where the
  // runtime would report its result.
  result->captured(true, path);
  auto* flash = result->getChildByTag<eng::Sprite>(111);
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->getLocalZOrder(), 111);
  EXPECT_EQ(flash->getPosition(), eng::Vec2(240, 400));
  // The sprite is measured in points, not pixels: with a scale factor of 2, the 48 pixels would be
  // 24 wide.
  EXPECT_EQ(flash->getContentSize().width, 48.0f / g.world.engine().director().getContentScaleFactor());
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0], path);
  g.world.advance(0.1);
  EXPECT_NEAR(flash->getScale(), 1.15f, 0.02);
  g.world.advance(0.4);
  EXPECT_EQ(flash->getScale(), 0.0f);
  EXPECT_NE(result->getChildByTag(111), nullptr);  // left in the scene, shrunk away

  // A capture that reports success with no readable picture counts as failed.
  ::testing::internal::CaptureStderr();
  result->captured(true, g.world.dataDir() + "/sdcard/missing.jpg");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Capture screen failed."), std::string::npos);
  // Still the one path from the good shot: the failed one handed nothing over.
  EXPECT_EQ(shared.size(), 1u);
}

}  // namespace
