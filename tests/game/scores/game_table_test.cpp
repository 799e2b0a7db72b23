// The games table: the highest bests it gives each game's play, and every row whole: the pictures
// it names (the chooser's icon, the rules card's title and its move's actors, the result's
// buttons) are in every resource folder, its names are its own, and its result's menu has the
// way home and the way to a new game.
#include <climits>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "games/game_table.h"

// TouchMe's money and SpiderDrop's points are float sums: the highest best of each is where the
// largest step of its play stops changing the sum, so no game ever ends above it.
TEST(GameTable, TheHighestBestsAreWhereThePlaysFloatSumsStopGrowing) {
  const struct {
    const char* game;
    float step;  // the most one tap or one spider brings
  } games[] = {{"touchme", 100}, {"spiderdrop", 50}};
  for (const auto& g : games) {
    SCOPED_TRACE(g.game);
    const auto highest = float(miniGame(g.game).scores.highestBest);
    // From below, step by step as the game's play adds: the sum reaches the highest best and stays.
    float sum = highest - 40 * g.step;
    for (int step = 0; step < 1000; ++step) sum += g.step;
    EXPECT_EQ(sum, highest);
  }
  EXPECT_EQ(miniGame("swipeme").scores.highestBest, INT_MAX);  // SwipeMe's points are an int
}

namespace {

// The pictures a row names, as paths of a resource folder.
std::vector<std::string> picturesOf(const MiniGame& game) {
  const std::string icon = std::string("games/") + game.icon;
  std::vector<std::string> out = {icon + "_icon.png", icon + "_icon_tapped.png", game.rulesCard.titlePicture};
  for (const RulesMoveActor& actor : game.rulesMove.actors) out.push_back(actor.picture);
  const ResultMenu& menu = game.resultMenu;
  for (const ResultButton* b : {&menu.home, &menu.share, &menu.replay})
    if (b->picture) {
      out.push_back(b->picture);
      out.push_back(b->tapped);
    }
  return out;
}

}  // namespace

TEST(GameRows, EveryPictureARowNamesIsInEveryResourceFolder) {
  for (const char* folder : {"320x480", "480x800", "800x1280"})
    for (const MiniGame& game : miniGames())
      for (const std::string& picture : picturesOf(game)) {
        const std::filesystem::path path = std::filesystem::path(FLORBIN_TEST_RESOURCES) / folder / picture;
        EXPECT_TRUE(std::filesystem::exists(path)) << game.name << " in " << folder << ": " << picture;
      }
}

TEST(GameRows, EachRowHasNamesKeysAndAMenuOfItsOwn) {
  std::set<std::string> names, titles, counters, seenKeys;
  for (const MiniGame& game : miniGames()) {
    SCOPED_TRACE(game.name);
    EXPECT_TRUE(names.insert(game.name).second);
    EXPECT_TRUE(titles.insert(game.title).second);
    EXPECT_TRUE(counters.insert(game.scores.playingCounterKey).second) << "a play counter of its own";
    EXPECT_TRUE(seenKeys.insert(game.rulesCard.seenKey).second) << "a rules card seen on its own";
    ASSERT_NE(game.createScene, nullptr);
    ASSERT_NE(game.createResultScene, nullptr);
    EXPECT_NE(game.resultMenu.home.picture, nullptr) << "the way home";
    EXPECT_NE(game.resultMenu.replay.picture, nullptr) << "the way to a new game";
    EXPECT_NE(game.resultMenu.homeSound, nullptr);
    EXPECT_NE(game.resultMenu.replaySound, nullptr);
    EXPECT_EQ(game.scores.mostBurstsKey == nullptr, game.scores.takeOneGameCount == nullptr)
        << "a most-in-one-game key comes with the count it keeps";
  }
}
