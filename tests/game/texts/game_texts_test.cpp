// Every text that the mini-games and their result scenes show is whole on the screen, clear of
// the buttons and stands out from what lies behind it (a contrast of at least 4.5 to 1), on
// each of the three screen classes and in the states that change what is written.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/SceneTable.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/scene_registry.h"
#include "engine/settings.h"
#include "games/spiderdrop/SpiderDropManager.h"
#include "games/touchme/TouchMeManager.h"
#include "support/game_world.h"
#include "support/shared_state.h"
#include "support/text_legibility.h"

namespace {

struct TextCase {
  const char* name;
  const char* scene;
  std::function<void()> before;  // sets the values the scene shows, before it is built
  double settle;                 // seconds of play before the texts are looked at
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

void touchMeGame(float money, float storedBest) {
  TouchMeManager::gotPoint = money;
  TouchMeManager::totalGotPoint = 0;
  if (storedBest > 0) eng::settings().setFloat("TouchMe_BestResult_GotPoint", storedBest);
}

void spiderDropGame(float points, float storedBest) {
  SpiderDropManager::gotPoint = points;
  SpiderDropManager::totalGotPoint = 0;
  if (storedBest != 0) eng::settings().setFloat("SpiderDrop_BestResult_GotPoint", storedBest);
}

const TextCase kCases[] = {
    {"TouchMeAtStart", "touchme", [] {}, 0.5},
    {"TouchMeResultFirstGameWonNothing", "touchmeresult", [] { touchMeGame(0, 0); }, 0.5},
    {"TouchMeResultNewBest", "touchmeresult", [] { touchMeGame(1000, 0); }, 0.5},
    {"TouchMeResultBestStands", "touchmeresult", [] { touchMeGame(500, 1000); }, 0.5},
    {"TouchMeResultMillions", "touchmeresult", [] { touchMeGame(9876500, 12345600); }, 0.5},
    {"SpiderDropScoresFalling", "spiderdrop", [] {}, 4.0},
    {"SpiderDropResultNewBest", "spiderdropresult", [] { spiderDropGame(135, 0); }, 1.5},
    {"SpiderDropResultNegativeUnderABest", "spiderdropresult", [] { spiderDropGame(-250, 1350); }, 1.5},
};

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
  c.before();
  world.run(eng::SceneRegistry::instance().create(c.scene));
  world.advance(c.settle);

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

}  // namespace
