// SpiderDrop among the other scenes: from the room's chooser through a game and its result to a
// new game and home again; the scenes by name; and many visits that leave nothing behind.
#include <memory>

#include "engine/scene_registry.h"
#include "florbin/scene_table.h"
#include "games/spiderdrop/spider_drop_game.h"
#include "games/spiderdrop/spider_drop_result.h"
#include "home/home_room.h"
#include "spider_drop_game.h"
#include "support/room_opened.h"

namespace {

// Plays until the game is over (the face stays where the spiders find it), at most a minute.
void playToTheEnd(GameWorld& world) {
  for (int t = 0; t < 1200; ++t) {
    auto* game = world.layerAs<SpiderDrop>();
    if (!game || game->isGameOver) return;
    world.advance(0.05);
  }
}

}  // namespace

TEST(SpiderDropFlow, FromTheChooserThroughTheResultToANewGameAndHome) {
  HomeRoom h;
  resetSpiderDropState();
  Home* room = h.start();
  room->showGameMenu();
  h.world.advance(0.4);
  h.tapOn(room->gameIcon("spiderdrop"));
  h.world.advance(1.1);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "SpiderDrop");

  playToTheEnd(h.world);
  auto* game = h.world.layerAs<SpiderDrop>();
  ASSERT_TRUE(game->isGameOver);
  const float points = game->rules.score;
  h.world.advance(1.75 + 0.3);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "SpiderDropResult");
  auto* result = h.world.layerAs<SpiderDropResult>();
  EXPECT_EQ(result->played.points, points) << "the game hands its points to its result";
  EXPECT_EQ(SpiderDropManager::playingCounter, 1);
  h.world.advance(0.5);

  h.tapOn(result->replayButton);
  h.world.advance(1.1);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "SpiderDrop");
  auto* second = h.world.layerAs<SpiderDrop>();
  EXPECT_EQ(second->rules.score, 0);
  EXPECT_EQ(second->rules.hits, 0);
  EXPECT_FALSE(second->isGameOver);

  playToTheEnd(h.world);
  h.world.advance(1.75 + 0.3 + 0.5);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "SpiderDropResult");
  EXPECT_EQ(SpiderDropManager::playingCounter, 2);
  h.tapOn(h.world.layerAs<SpiderDropResult>()->homeButton);
  h.world.advance(1.1);
  EXPECT_EQ(eng::nodeClassName(h.world.layer()), "Home");
  EXPECT_EQ(roomOpenedFrom(h.world), RoomOpening::From::AGame);
  resetSpiderDropState();
}

TEST(SpiderDropFlow, BothScenesStartByName) {
  SpiderDropGame g;
  registerGameScenes();  // as the game does at start-up
  auto& registry = eng::SceneRegistry::instance();
  for (const auto& [name, cls] : {std::pair{"spiderdrop", "SpiderDrop"}, {"spiderdropresult", "SpiderDropResult"}}) {
    ASSERT_TRUE(registry.has(name)) << name;
    g.world.run(registry.create(name));
    EXPECT_EQ(g.runningClass(), cls);
  }
}

TEST(SpiderDropFlow, LeavingAndComingBackManyTimesLeavesNothingBehind) {
  SpiderDropGame g;
  auto& director = eng::director();
  std::vector<std::weak_ptr<eng::Node>> layers;
  size_t timersAfterFirst = 0, actionsAfterFirst = 0;
  for (int visit = 0; visit < 12; ++visit) {
    SpiderDrop* game = g.start();
    layers.push_back(game->shared_from_this());
    g.world.advance(visit % 2 ? 3.0 : 1.0);  // mid-drop, points texts on the way
    if (visit % 3 == 0) {
      game->rules.hits = 2;
      g.place(0, g.facePosition());
      g.world.advance(2.5);  // game over, on to the result
    }
    g.world.run(SpiderDropResult::createScene(spiderDropGame(), PlayedGame{}));
    g.world.advance(0.1);
    if (visit == 0) {
      timersAfterFirst = director.getScheduler().size();
      actionsAfterFirst = director.getActionManager().size();
    }
    EXPECT_LE(director.getScheduler().size(), timersAfterFirst + 1) << visit;
    EXPECT_LE(director.getActionManager().size(), actionsAfterFirst + 1) << visit;
  }
  for (size_t i = 0; i < layers.size(); ++i) EXPECT_TRUE(layers[i].expired()) << "visit " << i;
}
