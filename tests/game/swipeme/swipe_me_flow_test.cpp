// The whole way: from the room's game chooser into SwipeMe, a game that ends, the result, its
// replay button, another ending and the result's home button back to the room, which then
// knows a game was just played; and both scenes started by name as the command line does.
#include "app/navigation.h"
#include "engine/settings.h"
#include "games/how_to_play.h"
#include "games/swipeme/swipe_me_result.h"
#include "support/room_opened.h"
#include "swipe_me_table.h"

namespace {

std::string runningClass(SwipeMeTable& t) { return eng::nodeClassName(t.world.layer()); }

// Ends the running game on a full board without pairs, and waits for its result.
void endTheGame(SwipeMeTable& t, int points) {
  t.game = t.world.layerAs<SwipeMe>();
  t.lay({"GBGBG", "BGBGB", "GBGBG", "BGBGB", "GBGBG"});
  t.game->showScore({100, 100}, points);
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{100, 0});
  ASSERT_TRUE(t.game->isGameOver);
  t.world.advance(1.75 + 0.55);
}

}  // namespace

TEST(SwipeMeFlow, FromTheChooserThroughTheResultAndAReplayBackToTheRoom) {
  SwipeMeTable t;
  markEveryHowToPlaySeen();  // a returning player: the tile opens the game at once
  t.world.run(Home::createScene());
  Home* room = t.world.layerAs<Home>();
  room->showGameMenu();
  t.world.advance(0.4);
  t.tapOn(room->gameIcon("swipeme"));
  t.world.advance(1.1);
  ASSERT_EQ(runningClass(t), "SwipeMe");

  endTheGame(t, 90);
  ASSERT_EQ(runningClass(t), "SwipeMeResult");
  EXPECT_EQ(t.world.layer()->getChildByTag<eng::Label>(5)->getString(), "90");
  t.tapOn(t.world.layerAs<SwipeMeResult>()->replayButton);
  t.world.advance(1.1);
  ASSERT_EQ(runningClass(t), "SwipeMe");
  EXPECT_EQ(t.world.layerAs<SwipeMe>()->score, 0);

  endTheGame(t, 40);
  ASSERT_EQ(runningClass(t), "SwipeMeResult");
  EXPECT_EQ(eng::settings().getInt("SwipeMe_PlayingCounter", 0), 2);
  EXPECT_EQ(eng::settings().getInt("SwipeMe_BestResult_GotPoint", 0), 90);
  EXPECT_EQ(eng::settings().getInt("SwipeMe_totalGotPoint", 0), 130);
  t.tapOn(t.world.layerAs<SwipeMeResult>()->homeButton);
  t.world.advance(1.1);
  ASSERT_EQ(runningClass(t), "Home");
  Home* back = t.world.layerAs<Home>();
  EXPECT_EQ(roomOpenedFrom(t.world), RoomOpening::From::AGame);
  t.world.advance(0.05);
  EXPECT_TRUE(back->callout.kind == CalloutKind::Hungry ||
              back->callout.kind == CalloutKind::Drink);  // and asks about food or a drink
  EXPECT_EQ(t.ads, 2);                                    // the result's replay and home buttons
}

TEST(SwipeMeFlow, BothScenesStartByNameAsTheCommandLineStartsThem) {
  SwipeMeTable t;
  t.start();
  for (const char* name : {"swipeme", "swipemeresult"}) {
    ASSERT_TRUE(goToScene(name, 0));
    t.world.advance(1.0 / 60);
    EXPECT_EQ(runningClass(t), std::string(name) == "swipeme" ? "SwipeMe" : "SwipeMeResult");
  }
}
