// RescueMe among the other scenes: from the room's chooser into a game, lost to its result, a
// new game by replay and home again; and both scenes by name.
#include "engine/menu.h"
#include "engine/scene_registry.h"
#include "florbin/scene_table.h"
#include "games/rescueme/rescue_me_result.h"
#include "home/home_room.h"
#include "rescue_me_game.h"
#include "support/room_opened.h"

namespace {

// Rises without moves until the game is lost and the result shows, at most a minute.
void loseAndWaitForTheResult(GameWorld& world) {
  for (int n = 0; n < 40; ++n) {
    auto* game = world.layerAs<RescueMe>();
    if (!game) return;
    if (!game->isGameOver && !game->isBoardMoving) game->moveAllUp();
    world.advance(1.5);
  }
}

}  // namespace

TEST(RescueMeFlow, FromTheChooserThroughTheResultToANewGameAndHome) {
  HomeRoom h;
  resetRescueMeState();
  registerGameScenes();
  Home* room = h.start();
  room->showGameMenu();
  h.world.advance(0.4);
  h.tapOn(room->gameIcon("rescueme"));
  h.world.advance(1.1);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "RescueMe");
  h.world.advance(RescueMeGame::kSettled);

  loseAndWaitForTheResult(h.world);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "RescueMeResult");
  EXPECT_EQ(RescueMeManager::playingCounter, 1);
  h.world.advance(0.5);
  h.tapOn(h.world.layerAs<RescueMeResult>()->replayButton);
  h.world.advance(1.1);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "RescueMe");
  auto* second = h.world.layerAs<RescueMe>();
  EXPECT_FALSE(second->isGameOver);
  EXPECT_EQ(RescueMeManager::playingLevel, 1);
  EXPECT_EQ(RescueMeManager::playingScore, 0);
  // The second game of the run draws a background other than the first one's.
  EXPECT_NE(second->bgSprite->getFile(), "games/rescue_me/bg/bg_playing_01.jpg");

  h.world.advance(RescueMeGame::kSettled);
  loseAndWaitForTheResult(h.world);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "RescueMeResult");
  EXPECT_EQ(RescueMeManager::playingCounter, 2);
  h.tapOn(h.world.layerAs<RescueMeResult>()->homeButton);
  h.world.advance(1.1);
  EXPECT_EQ(eng::nodeClassName(h.world.layer()), "Home");
  EXPECT_EQ(roomOpenedFrom(h.world), RoomOpening::From::AGame);
  resetRescueMeState();
}

TEST(RescueMeFlow, BothScenesStartByName) {
  RescueMeGame g;
  auto& registry = eng::SceneRegistry::instance();
  for (const auto& [name, cls] : {std::pair{"rescueme", "RescueMe"}, {"rescuemeresult", "RescueMeResult"}}) {
    ASSERT_TRUE(registry.has(name)) << name;
    g.world.run(registry.create(name));
    EXPECT_EQ(g.runningClass(), cls);
  }
}

TEST(RescueMeFlow, TheBackKeyDoesNothingInTheGame) {
  RescueMeGame g;
  g.startSettled();
  g.world.engine().backKey();
  g.world.advance(1.1);
  EXPECT_EQ(g.runningClass(), "RescueMe");
}
