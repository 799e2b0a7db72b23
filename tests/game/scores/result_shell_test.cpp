// Every game's result, reached by name with what its game handed over: it shows that game's
// outcome, and answers its menu once: after home, replay or the back key no tap and no key does
// anything more, and the scene that follows is the one the first choice named.
#include <gtest/gtest.h>

#include <string>

#include "engine/host.h"
#include "engine/menu.h"
#include "engine/scene_registry.h"
#include "florbin/scene_table.h"
#include "games/game_table.h"
#include "games/result_shell.h"
#include "scores/every_games_results.h"
#include "support/played_effects.h"
#include "support/room_opened.h"

namespace {

// A fresh data folder with the game's scenes by name; counts the adverts asked for.
class ResultWorld {
 public:
  ResultWorld() {
    resetEveryGamesResults();
    world.prepareResources();
    registerGameScenes();
    srand48(7);
    eng::host().add("showAd", "()V", [this](const std::vector<eng::HostValue>&) {
      ++ads;
      return eng::HostValue{};
    });
    eng::host().add("isNetworkAvailable", "()Z",
                    [](const std::vector<eng::HostValue>&) { return eng::HostValue{true}; });
  }
  ~ResultWorld() { resetEveryGamesResults(); }

  // The result of `game`, reached by name as its play reaches it.
  ResultShell* reach(const MiniGame& game, const eng::SceneValue& handed) {
    world.run(eng::SceneRegistry::instance().create(resultSceneName(game), handed));
    return dynamic_cast<ResultShell*>(world.layer());
  }

  GameWorld world;
  int ads = 0;
};

enum class Choice { Home, Replay, Back, Share };

const char* nameOf(Choice c) {
  switch (c) {
    case Choice::Home: return "home";
    case Choice::Replay: return "replay";
    case Choice::Back: return "back key";
    case Choice::Share: return "share";
  }
  return "";
}

// Makes the choice as a player does: a tap on its button, or the back key.
void choose(ResultWorld& w, ResultShell* result, Choice c) {
  eng::MenuItemImage* button = c == Choice::Home     ? result->homeButton
                               : c == Choice::Replay ? result->replayButton
                               : c == Choice::Share  ? result->shareButton
                                                     : nullptr;
  if (c == Choice::Back) w.world.engine().backKey();
  else if (button) w.world.tap(button->getPositionX(), button->getPositionY());
}

}  // namespace

TEST(ResultShell, AResultReachedByNameShowsWhatItsGameHandedOver) {
  for (const MiniGame& game : miniGames()) {
    SCOPED_TRACE(game.name);
    {
      ResultWorld w;
      ResultShell* result = w.reach(game, PlayedGame{40, 2});
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(eng::nodeClassName(result), std::string(game.title) + "Result");
      EXPECT_EQ(result->game, &game) << "handed its own row";
      EXPECT_EQ(result->outcome.points, 40);
      EXPECT_EQ(result->played.level, 2);
      EXPECT_EQ(result->outcome.playingCounter, 1);
      EXPECT_TRUE(result->outcome.isNewBest) << "40 on level 2 beats no best";
    }
    {
      ResultWorld w;  // started from the command line: handed nothing
      ResultShell* result = w.reach(game, {});
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(result->outcome.points, 0);
      EXPECT_EQ(result->outcome.level, 1);
      EXPECT_FALSE(result->outcome.isNewBest) << "nothing won on level 1 is no new best";
    }
  }
}

TEST(ResultShell, OnceHomeOrReplayIsChosenNoTapOrKeyDoesMore) {
  const Choice firsts[] = {Choice::Home, Choice::Replay, Choice::Back};
  const Choice seconds[] = {Choice::Home, Choice::Replay, Choice::Back, Choice::Share};
  for (const MiniGame& game : miniGames())
    for (Choice first : firsts)
      for (Choice second : seconds) {
        SCOPED_TRACE(std::string(game.name) + ": " + nameOf(first) + " then " + nameOf(second));
        ResultWorld w;
        ResultShell* result = w.reach(game, PlayedGame{40, 1});
        ASSERT_NE(result, nullptr);
        eng::audio().clearHistory();
        choose(w, result, first);
        ASSERT_TRUE(result->leaving);
        ASSERT_EQ(playedEffects().size(), 1u) << "the choice's own sound";
        const int ads = w.ads;
        const bool toTheRoom = first != Choice::Replay;

        w.world.advance(0.1);
        choose(w, result, second);
        EXPECT_EQ(playedEffects().size(), 1u) << "no second sound";
        EXPECT_EQ(w.ads, ads) << "no second advert";
        w.world.advance(1.1);
        EXPECT_EQ(eng::nodeClassName(w.world.layer()), toTheRoom ? "Home" : game.title);
        if (toTheRoom) {
          EXPECT_EQ(roomOpenedFrom(w.world), RoomOpening::From::AGame) << "the room is told";
        }
      }
}
