// The play shell every mini-game stands in: the keys reach a game only as the moves it names,
// only while it takes moves and is not paused; Esc is the game's own answer first, else the
// pause, else (once the game has ended) the way home; the way home waits for the game's leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/layer.h"
#include "games/play_shell.h"
#include "support/game_world.h"
#include "support/played_effects.h"
#include "support/shared_state.h"

namespace {

// A game with nothing but its shell: it names the moves it hears, and says when it plays, takes
// moves, answers Esc itself and lets the player go.
class ShellGame : public PlayScene<ShellGame> {
 public:
  bool init() override {
    if (!SceneLayer::init()) return false;
    PlayRules rules{.playing = [this] { return playing; },
                    .takesMoves = [this] { return takesMoves; },
                    .moves = {{PlayMove::Left, [this] { heard.push_back("left"); }},
                              {PlayMove::Up, [this] { heard.push_back("up"); }},
                              {PlayMove::Press, [this] { heard.push_back("press"); }}},
                    .answersBack = [this] { return answerBack(); },
                    .mayLeave = [this] { return letsGo; }};
    shell.setUp(this, rules);
    if (withHome) shell.makeHomeButton({"buttons/btn_home.png", "buttons/btn_home_tap.png"});
    return true;
  }
  bool answerBack() {
    if (answersBack) heard.push_back("answered");
    return answersBack;
  }
  static bool withHome;
  bool playing = true, takesMoves = true, answersBack = false, letsGo = true;
  std::vector<std::string> heard;
};
bool ShellGame::withHome = false;

class PlayShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    world.prepareResources();
    eng::host().add("showAd", "()V", [this](const std::vector<eng::HostValue>&) {
      ++ads;
      return eng::HostValue{};
    });
  }
  void TearDown() override {
    ShellGame::withHome = false;
    resetSharedState();
  }
  ShellGame* start(bool withHome = false) {
    ShellGame::withHome = withHome;
    world.run(ShellGame::createScene());
    game = world.layerAs<ShellGame>();
    return game;
  }
  bool paused() const { return game->shell.isPaused(); }
  bool leaving() { return eng::director().isInTransition(); }

  GameWorld world;
  ShellGame* game = nullptr;
  int ads = 0;
};

TEST_F(PlayShellTest, EachKeyReachesTheGameAsTheMoveItNames) {
  struct Case {
    const char* key;
    std::vector<std::string> heard;
  };
  // The game names Left, Up and Press: their keys reach it, the keys of the moves it does not
  // name and the keys that make no move do nothing; P and F1 are the pause's.
  const Case cases[] = {
      {"Left", {"left"}},   {"A", {"left"}}, {"Up", {"up"}}, {"W", {"up"}}, {"Return", {"press"}},
      {"Space", {"press"}}, {"Right", {}},   {"D", {}},      {"Down", {}},  {"S", {}},
      {"Tab", {}},          {"left", {}},    {"Q", {}},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    game->heard.clear();
    world.engine().keyPressed(c.key);
    EXPECT_EQ(game->heard, c.heard);
    EXPECT_FALSE(paused());
  }
}

TEST_F(PlayShellTest, MovesAreHeardOnlyWhileTheGameTakesThemAndIsNotPaused) {
  struct Case {
    const char* name;
    bool playing, takesMoves, pausedFirst;
    bool heard;
  };
  const Case cases[] = {
      {"playing", true, true, false, true},
      {"a move under way", true, false, false, false},
      {"paused", true, true, true, false},
      {"the end wait", false, true, false, true},  // a game that takes moves there is asked
      {"over", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    if (c.pausedFirst) world.engine().keyPressed("P");
    EXPECT_EQ(paused(), c.pausedFirst);
    game->playing = c.playing;
    game->takesMoves = c.takesMoves;
    world.engine().keyPressed("Left");
    world.engine().keyPressed("Space");
    EXPECT_EQ(game->heard.size(), c.heard ? 2u : 0u);
  }
}

TEST_F(PlayShellTest, EscIsTheGamesAnswerThenThePauseThenTheWayHomeOnceOver) {
  struct Case {
    const char* name;
    bool withHome, playing, answersBack;
    bool pauses, answered, leaves;
  };
  const Case cases[] = {
      {"playing", false, true, false, true, false, false},
      {"playing, a home button", true, true, false, true, false, false},
      {"the game answers", true, true, true, false, true, false},
      {"over, no home button", false, false, false, false, false, false},
      {"over, a home button", true, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.withHome);
    game->playing = c.playing;
    game->answersBack = c.answersBack;
    ads = 0;
    world.engine().backKey();
    EXPECT_EQ(paused(), c.pauses);
    EXPECT_EQ(!game->heard.empty(), c.answered);
    EXPECT_EQ(leaving(), c.leaves);
    EXPECT_EQ(ads, c.leaves ? 1 : 0);
    if (c.pauses) {
      world.engine().backKey();
      EXPECT_FALSE(paused()) << "Esc again lets the game go on";
    }
  }
}

TEST_F(PlayShellTest, FocusLossPausesOnlyAPlayingGame) {
  for (bool playing : {true, false}) {
    SCOPED_TRACE(playing ? "playing" : "over");
    start();
    game->playing = playing;
    world.engine().focusLost();
    EXPECT_EQ(paused(), playing);
    world.engine().focusLost();
    EXPECT_EQ(paused(), playing) << "a second loss keeps the pause";
  }
}

TEST_F(PlayShellTest, TheWayHomeWaitsForTheGameToLetThePlayerGo) {
  for (bool letsGo : {false, true}) {
    SCOPED_TRACE(letsGo ? "lets go" : "holds");
    start(true);
    game->letsGo = letsGo;
    ads = 0;
    eng::audio().clearHistory();
    game->shell.pauseCard()->pause();
    game->shell.pauseCard()->onHome();
    EXPECT_EQ(leaving(), letsGo);
    EXPECT_EQ(ads, letsGo ? 1 : 0);
    EXPECT_EQ(playedEffects().size(), letsGo ? 1u : 0u) << "the click comes with the leave";
  }
}

}  // namespace
