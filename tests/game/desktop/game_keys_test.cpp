// The desktop keys on the real game, through SDL events and the window loop: Esc in the diary
// and in a result scene, SpiderDrop's keys and its pause, and M, whose choice is kept across a
// restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/game_manager.h"
#include "app/key_help_card.h"
#include "desktop/desktop_host.h"
#include "desktop/options.h"
#include "desktop/window_run.h"
#include "diary/statistic.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/notice_layer.h"
#include "engine/scene_registry.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "florbin/scene_table.h"
#include "game_in_window.h"
#include "games/spiderdrop/spider_drop.h"
#include "shared/temp_folder.h"
#include "support/shared_state.h"
#include "window_events.h"

namespace fs = std::filesystem;
namespace ev = window_events;

namespace {

class GameKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    dir_ = florbintest::makeTempFolder("florbin-keys");
    registerGameScenes();
    resetSharedState();
  }
  void TearDown() override {
    resetSharedState();
    fs::remove_all(dir_);
  }
  std::string dir_;
};

TEST_F(GameKeys, EscInTheDiaryGoesHomeAsItsHomeButton) {
  GameInWindow game(dir_, "statistic");
  game.steps(5);
  ASSERT_EQ(game.layerClass(), "Statistic");
  ev::key(SDLK_ESCAPE);
  game.steps(90);  // the 1 s fade
  EXPECT_EQ(game.layerClass(), "Home");
}

TEST_F(GameKeys, EscDoesNothingWhileTheDiaryHistoryShows) {
  GameInWindow game(dir_, "statistic");
  game.steps(5);
  auto* diary = dynamic_cast<Statistic*>(game.engine->director().getRunningScene()->getChildren().front().get());
  ASSERT_NE(diary, nullptr);
  diary->showStatistic();
  game.steps(30);
  ev::key(SDLK_ESCAPE);
  game.steps(90);
  EXPECT_EQ(game.layerClass(), "Statistic") << "the home button is unavailable under the history view";
}

TEST_F(GameKeys, EscInAResultSceneGoesHome) {
  if (!eng::SceneRegistry::instance().has("touchmeresult")) GTEST_SKIP();
  GameInWindow game(dir_, "touchmeresult");
  game.steps(5);
  const std::string result = game.layerClass();
  ev::key(SDLK_ESCAPE);
  game.steps(90);
  EXPECT_EQ(game.layerClass(), "Home") << "from " << result;
}

// In SpiderDrop through the window: the arrows slide the face, losing the focus pauses the game,
// P lets it go on and Esc pauses it again.
TEST_F(GameKeys, TheArrowsSlideSpiderDropAndTheFocusLossPOrEscPauseIt) {
  GameInWindow game(dir_, "spiderdrop");
  game.steps(5);
  auto* spiders = dynamic_cast<SpiderDrop*>(game.engine->director().getRunningScene()->getChildren().front().get());
  ASSERT_NE(spiders, nullptr);
  const float middle = spiders->face->getPositionX();
  ev::key(SDLK_LEFT);
  game.steps(30);
  EXPECT_LT(spiders->face->getPositionX(), middle);
  ev::key(SDLK_d);
  game.steps(30);
  EXPECT_NEAR(spiders->face->getPositionX(), middle, 0.01f) << "as far back as it went";
  ev::window(SDL_WINDOWEVENT_FOCUS_LOST);
  game.steps(1);
  EXPECT_TRUE(game.engine->director().isScenePaused());
  ev::key(SDLK_RIGHT);  // a paused game does not move
  game.steps(30);
  EXPECT_NEAR(spiders->face->getPositionX(), middle, 0.01f);
  ev::key(SDLK_p);
  game.steps(1);
  EXPECT_FALSE(game.engine->director().isScenePaused());
  ev::key(SDLK_ESCAPE);
  game.steps(1);
  EXPECT_TRUE(game.engine->director().isScenePaused());
}

// F1 shows the key-help card over any scene and closes it again; over a game that plays, the
// game pauses first, and stays paused when the card goes (the card keeps the other keys).
TEST_F(GameKeys, F1ShowsTheKeyHelpCardAndAGamePausesUnderIt) {
  {
    GameInWindow game(dir_, "statistic");
    game.steps(5);
    ev::key(SDLK_F1);
    game.steps(1);
    EXPECT_NE(KeyHelpCard::shown(), nullptr);
    ev::key(SDLK_F1);
    game.steps(1);
    EXPECT_EQ(KeyHelpCard::shown(), nullptr);
  }
  resetSharedState();
  GameInWindow game(dir_, "touchme");
  game.steps(5);
  ev::key(SDLK_F1);
  game.steps(1);
  EXPECT_NE(KeyHelpCard::shown(), nullptr);
  EXPECT_TRUE(game.engine->director().isScenePaused());
  ev::key(SDLK_p);  // under the card the game hears no key
  game.steps(1);
  EXPECT_TRUE(game.engine->director().isScenePaused());
  ev::key(SDLK_ESCAPE);  // the card's
  game.steps(1);
  EXPECT_EQ(KeyHelpCard::shown(), nullptr);
  EXPECT_TRUE(game.engine->director().isScenePaused()) << "the game waits under its pause card";
  ev::key(SDLK_p);
  game.steps(1);
  EXPECT_FALSE(game.engine->director().isScenePaused());
}

TEST_F(GameKeys, MMutesEverySoundAndTheChoiceIsKeptAcrossARestart) {
  {
    GameInWindow game(dir_, "home");
    game.steps(2);
    game.engine->audio().playBackgroundMusic("sounds/shower_01.mp3");
    ev::key(SDLK_m);
    game.steps(1);
    EXPECT_TRUE(game.engine->muted());
    EXPECT_FALSE(GameManager::soundOn);
    EXPECT_FALSE(GameManager::backgroundMusicOn);
    EXPECT_FALSE(game.engine->audio().isBackgroundMusicPlaying()) << "the music stops";
    game.engine->audio().clearHistory();
    game.engine->audio().playEffect("sounds/touches/menu-selection-2.mp3");  // as TouchMe plays, on its own flag
    EXPECT_TRUE(game.engine->audio().history().empty()) << "no effect is heard";
    EXPECT_FALSE(game.engine->settings().getBool(GameManager::kSoundOnKey, true));
    EXPECT_FALSE(game.engine->settings().getBool(GameManager::kBackgroundMusicOnKey, true));
  }
  resetSharedState();
  {
    GameInWindow game(dir_, "home");
    EXPECT_TRUE(game.engine->muted()) << "read at start-up";
    EXPECT_FALSE(GameManager::soundOn);
    EXPECT_FALSE(GameManager::backgroundMusicOn);
    ev::key(SDLK_m);
    game.steps(1);
    EXPECT_FALSE(game.engine->muted());
    EXPECT_TRUE(GameManager::soundOn);
    EXPECT_TRUE(GameManager::backgroundMusicOn);
  }
  resetSharedState();
  GameInWindow game(dir_, "home");
  EXPECT_FALSE(game.engine->muted());
  EXPECT_TRUE(game.engine->settings().getBool(GameManager::kSoundOnKey, false));
}

TEST_F(GameKeys, MTellsWhatItDidInANotice) {
  GameInWindow game(dir_, "home");
  std::vector<std::string> told;
  game.engine->notices().setObserver([&](const std::string& text) { told.push_back(text); });
  game.steps(2);
  ev::key(SDLK_m);
  game.steps(1);
  ev::key(SDLK_m);
  game.steps(2 * 60 + 10);
  EXPECT_EQ(told, (std::vector<std::string>{"Sound and music off", "Sound and music on"}));
}

}  // namespace
