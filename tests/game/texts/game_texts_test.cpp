// Every text that the mini-games and their result scenes show is whole on the screen, clear of
// the buttons and stands out from what lies behind it (a contrast of at least 4.5 to 1), on
// each of the three screen classes and in the states that change what is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/scene_registry.h"
#include "engine/settings.h"
#include "florbin/scene_table.h"
#include "games/game_outcome.h"
#include "games/game_table.h"
#include "games/rescueme/rescue_me_manager.h"
#include "games/spiderdrop/spider_drop_manager.h"
#include "games/swipeme/swipe_me_manager.h"
#include "games/touchme/touchme_manager.h"
#include "support/game_world.h"
#include "support/shared_state.h"
#include "support/text_legibility.h"

namespace {

struct TextCase {
  const char* name;
  const char* scene;
  std::function<eng::SceneValue()> before;  // sets the values the scene shows and gives what it is handed
  double settle;                            // seconds of play before the texts are looked at
  bool waitForPoints = false;               // then plays on, up to 30 s, until points pop up ("+N")
  bool paused = false;                      // then the player pauses the game (P): its pause card shows
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

eng::SceneValue touchMeGame(float money, float storedBest) {
  TouchMeManager::totalGotPoint = 0;
  if (storedBest > 0) eng::settings().setFloat("TouchMe_BestResult_GotPoint", storedBest);
  return PlayedGame{money};
}

eng::SceneValue spiderDropGame(float points, float storedBest) {
  SpiderDropManager::totalGotPoint = 0;
  if (storedBest != 0) eng::settings().setFloat("SpiderDrop_BestResult_GotPoint", storedBest);
  return PlayedGame{points};
}

eng::SceneValue swipeMeGame(int points, int storedBest) {
  SwipeMeManager::totalGotPoint = 0;
  if (storedBest > 0) eng::settings().setInt("SwipeMe_BestResult_GotPoint", storedBest);
  return PlayedGame{double(points)};
}

eng::SceneValue rescueMeGame(int score, int level, int bestScore) {
  RescueMeManager::playingScore = score;
  RescueMeManager::playingLevel = level;
  RescueMeManager::playingCounter = bestScore > 0 ? 1 : 0;
  RescueMeManager::bestResult_Score = bestScore;
  RescueMeManager::bestResult_Level = 1;
  return PlayedGame{double(score), level};
}

const TextCase kCases[] = {
    {"TouchMeAtStart", "touchme", [] { return eng::SceneValue(); }, 0.5},
    {"TouchMePaused", "touchme", [] { return eng::SceneValue(); }, 0.5, false, true},
    {"TouchMeResultFirstGameWonNothing", "touchmeresult", [] { return touchMeGame(0, 0); }, 0.5},
    {"TouchMeResultNewBest", "touchmeresult", [] { return touchMeGame(1000, 0); }, 0.5},
    {"TouchMeResultBestStands", "touchmeresult", [] { return touchMeGame(500, 1000); }, 0.5},
    {"TouchMeResultMillions", "touchmeresult", [] { return touchMeGame(9876500, 12345600); }, 0.5},
    {"SpiderDropPointsFalling", "spiderdrop", [] { return eng::SceneValue(); }, 1.0, true},
    {"SpiderDropPausedWithPointsFalling", "spiderdrop", [] { return eng::SceneValue(); }, 1.0, true, true},
    {"SpiderDropResultNewBest", "spiderdropresult", [] { return spiderDropGame(135, 0); }, 1.5},
    {"SpiderDropResultNegativeUnderABest", "spiderdropresult", [] { return spiderDropGame(-250, 1350); }, 1.5},
    {"SwipeMeAtStart", "swipeme", [] { return eng::SceneValue(); }, 1.0},
    {"SwipeMePaused", "swipeme", [] { return eng::SceneValue(); }, 1.0, false, true},
    {"SwipeMeResultNewBest", "swipemeresult", [] { return swipeMeGame(1050, 0); }, 1.5},
    {"SwipeMeResultBestStands", "swipemeresult", [] { return swipeMeGame(200, 1050); }, 1.5},
    {"RescueMeReady", "rescueme", [] { return rescueMeGame(0, 1, 0); }, 4.0},
    {"RescueMePaused", "rescueme", [] { return rescueMeGame(0, 1, 0); }, 4.0, false, true},
    {"RescueMeResultFirstGame", "rescuemeresult", [] { return rescueMeGame(12345, 3, 0); }, 2.0},
    {"RescueMeResultUnderABest", "rescuemeresult", [] { return rescueMeGame(250, 1, 99999); }, 2.0},
};

// A "+N" of points is on screen.
bool pointsShown(GameWorld& world) {
  for (eng::Label* label : visibleLabels(world.runningScene()))
    if (label->getString().rfind('+', 0) == 0) return true;
  return false;
}

class GameTexts : public ::testing::TestWithParam<std::tuple<TextCase, eng::Size>> {};

TEST_P(GameTexts, AreWholeClearOfTheButtonsAndStandOut) {
  const auto& [c, screen] = GetParam();
  resetSharedState();
  GameWorld::Options o;
  o.frame = screen;
  o.draws = true;
  GameWorld world(o);
  world.prepareResources();
  registerGameScenes();
  srand48(7);  // the games that do not seed go on from here
  const eng::SceneValue handed = c.before();
  world.run(eng::SceneRegistry::instance().create(c.scene, handed));
  world.advance(c.settle);
  for (int step = 0; c.waitForPoints && step < 300 && !pointsShown(world); ++step) world.advance(0.1);
  if (c.paused) world.engine().keyPressed("P");

  const std::vector<eng::Label*> labels = visibleLabels(world.runningScene());
  ASSERT_FALSE(labels.empty());
  const std::vector<eng::MenuItemImage*> buttons = visibleButtons(world.runningScene());
  for (eng::Label* label : labels) {
    SCOPED_TRACE("\"" + label->getString() + "\"");
    const eng::Rect box = inkBox(world, label);
    EXPECT_GE(box.minX(), -1);
    EXPECT_GE(box.minY(), -1);
    EXPECT_LE(box.maxX(), screen.width + 1);
    EXPECT_LE(box.maxY(), screen.height + 1);
    for (eng::MenuItemImage* button : buttons) EXPECT_FALSE(box.intersectsRect(screenBox(button)));
    EXPECT_GE(contrastBehind(world, label), 4.5f);
  }
  resetSharedState();
}

INSTANTIATE_TEST_SUITE_P(AllGames, GameTexts,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(eng::Size(320, 480), eng::Size(480, 800),
                                                              eng::Size(800, 1280))),
                         [](const auto& info) {
                           const eng::Size s = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_" + std::to_string(int(s.width)) + "x" +
                                  std::to_string(int(s.height));
                         });

// A game added to the games table has its texts looked at here too, playing and in its result,
// or this fails.
TEST(GameTextCases, LookAtEveryGameOfTheTableAndItsResult) {
  for (const MiniGame& game : miniGames()) {
    for (const std::string& scene : {std::string(game.name), resultSceneName(game)}) {
      EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases), [&](const TextCase& c) {
        return c.scene == scene;
      })) << scene;
    }
  }
}

}  // namespace
