// SwipeMe's top row as a player sees it: the pause button, the game's icon, the home button, the
// score box and the board each stand clear of the others on the three screens, and on every frame
// the pause card fits the pause button lies whole in the frame, clear of each part of the game's
// that lies whole in it too (on a wide frame the board runs off the bottom and covers the width).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/menu.h"
#include "games/game_pause.h"
#include "support/game_pause_steps.h"
#include "support/text_legibility.h"
#include "swipe_me_table.h"

namespace {

struct Part {
  std::string name;
  eng::Rect box;
};

GameWorld::Options frameOf(eng::Size frame) {
  GameWorld::Options o;
  o.frame = frame;
  return o;
}

// Whether two boxes share more than a pixel's rounding.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
  constexpr float kRounding = 0.5f;
  return a.minX() + kRounding < b.maxX() && b.minX() + kRounding < a.maxX() && a.minY() + kRounding < b.maxY() &&
         b.minY() + kRounding < a.maxY();
}

std::string describe(const Part& p) {
  return p.name + " (" + std::to_string(int(p.box.minX())) + "," + std::to_string(int(p.box.minY())) + " to " +
         std::to_string(int(p.box.maxX())) + "," + std::to_string(int(p.box.maxY())) + ")";
}

// The pause button first, then the game's own parts.
std::vector<Part> partsOf(SwipeMeTable& t) {
  const SwipeMe* game = t.start();
  return {{"the pause button", screenBox(pauseCardOf(t.world)->pauseButton)},
          {"the icon", screenBox(game->getChildByTag(1))},
          {"the home button", screenBox(game->homeButton)},
          {"the score box", screenBox(game->getChildByTag(2))},
          {"the board", screenBox(game->playingBoard)}};
}

class SwipeMeOnTheThreeScreens : public ::testing::TestWithParam<eng::Size> {};

TEST_P(SwipeMeOnTheThreeScreens, EveryPartOfTheTopStandsClearOfTheOthers) {
  SwipeMeTable t(frameOf(GetParam()));
  const std::vector<Part> parts = partsOf(t);
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(overlap(parts[i].box, parts[j].box)) << describe(parts[i]) << " covers " << describe(parts[j]);
}

INSTANTIATE_TEST_SUITE_P(Screens, SwipeMeOnTheThreeScreens,
                         ::testing::Values(eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

class SwipeMePauseButtonOnAnyFrame : public ::testing::TestWithParam<eng::Size> {};

TEST_P(SwipeMePauseButtonOnAnyFrame, LiesInTheFrameClearOfTheGamesParts) {
  const eng::Size frame = GetParam();
  SwipeMeTable t(frameOf(frame));
  const std::vector<Part> parts = partsOf(t);
  const Part& button = parts.front();
  auto inFrame = [&](const eng::Rect& b) {
    return b.minX() >= -1 && b.minY() >= -1 && b.maxX() <= frame.width + 1 && b.maxY() <= frame.height + 1;
  };
  EXPECT_TRUE(inFrame(button.box)) << describe(button);
  for (size_t j = 1; j < parts.size(); ++j) {
    if (!inFrame(parts[j].box)) continue;
    EXPECT_FALSE(overlap(button.box, parts[j].box)) << describe(button) << " covers " << describe(parts[j]);
  }
}

INSTANTIATE_TEST_SUITE_P(LandscapeAndPortrait, SwipeMePauseButtonOnAnyFrame,
                         ::testing::Values(eng::Size(100, 100), eng::Size(100, 4096), eng::Size(4096, 100),
                                           eng::Size(1000, 600), eng::Size(800, 480), eng::Size(1280, 720),
                                           eng::Size(1920, 1080), eng::Size(4096, 2160), eng::Size(481, 801),
                                           eng::Size(600, 1000), eng::Size(2160, 4096), eng::Size(150, 100)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
