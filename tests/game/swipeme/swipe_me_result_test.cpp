// The SwipeMe result: the game counted, the points shown, "New Best" or the standing best by
// their rules, the run's total, the two buttons and the back key.
#include "games/swipeme/swipe_me_result.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/settings.h"
#include "support/room_opened.h"
#include "swipe_me_table.h"

namespace {

// One finished game: the best stored before it, the points it made, and what the screen and the
// settings must hold afterwards. newBest and a non-zero bestShown exclude each other in the rows
// below.
struct ResultCase {
  const char* name;
  int storedBest;  // < 0: no stored best at all
  int got;
  bool newBest;
  int bestShown;  // 0: no "Best" line
  int bestAfter;
};
// googletest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

// A new best needs strictly more points than the stored one: 150 over 100 replaces it, while 200
// against 200 leaves "Best 200" standing. With nothing stored the comparison is against zero, so
// 120 is a new best but 0 shows neither text.
const ResultCase kResults[] = {
    {"FirstGameNoPoints", -1, 0, false, 0, 0},     {"FirstGameWithPoints", -1, 120, true, 0, 120},
    {"EqualToTheBest", 200, 200, false, 200, 200}, {"LowerThanTheBest", 500, 120, false, 500, 500},
    {"HigherThanTheBest", 100, 150, true, 0, 150}, {"NoPointsUnderABest", 90, 0, false, 90, 90},
};

class SwipeMeResults : public ::testing::TestWithParam<ResultCase> {};

// A tag without a label gives the empty string, so a test can expect "" for a line that must not
// appear.
std::string labelText(eng::Node* layer, int tag) {
  auto* label = layer->getChildByTag<eng::Label>(tag);
  return label ? label->getString() : "";
}

}  // namespace

TEST_P(SwipeMeResults, ShowThePointsAgainstTheStoredBest) {
  const ResultCase& c = GetParam();
  SwipeMeTable t;
  // A negative storedBest leaves the key unset, as before a first game.
  if (c.storedBest >= 0) eng::settings().setInt("SwipeMe_BestResult_GotPoint", c.storedBest);
  // Starting from 6 shows that the count goes on from the stored value, to 7 in memory and in the
  // settings.
  eng::settings().setInt("SwipeMe_PlayingCounter", 6);
  t.world.run(swipeMeResult(c.got));
  auto* result = t.world.layerAs<SwipeMeResult>();
  ASSERT_NE(result, nullptr);

  EXPECT_EQ(SwipeMeManager::playingCounter, 7);
  EXPECT_EQ(eng::settings().getInt("SwipeMe_PlayingCounter", 0), 7);
  EXPECT_EQ(labelText(result, 5), std::to_string(c.got));
  EXPECT_EQ(labelText(result, 6), "You have got scores:");
  EXPECT_EQ(labelText(result, 7), c.newBest ? "New Best" : "");
  EXPECT_EQ(labelText(result, 8), c.bestShown ? "Best" : "");
  EXPECT_EQ(labelText(result, 9), c.bestShown ? std::to_string(c.bestShown) : "");
  EXPECT_EQ(eng::settings().getInt("SwipeMe_BestResult_GotPoint", 0), c.bestAfter);
  EXPECT_EQ(SwipeMeManager::BestResult_GotPoint, c.bestAfter);
  // The total is written even for a game without points; the default of -1 below keeps a missing
  // key from passing as 0.
  EXPECT_TRUE(eng::settings().has("SwipeMe_totalGotPoint"));
  EXPECT_EQ(eng::settings().getInt("SwipeMe_totalGotPoint", -1), c.got);
  if (c.bestShown) {  // "Best" left of the middle, its value right of it, on one line
    auto* best = result->getChildByTag(8);
    auto* value = result->getChildByTag(9);
    EXPECT_LT(best->getPositionX(), result->screenCenter.x);
    EXPECT_GT(value->getPositionX(), result->screenCenter.x);
    EXPECT_EQ(best->getPositionY(), value->getPositionY());
  }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SwipeMeResults, ::testing::ValuesIn(kResults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwipeMeResult, TheTitlePopsInAndTheScreenIsLaidOut) {
  SwipeMeTable t;
  t.world.run(swipeMeResult());
  auto* result = t.world.layerAs<SwipeMeResult>();
  // The layout is scaled from a width of 320, so a screen 480 wide would give 1.5.
  EXPECT_FLOAT_EQ(result->scaleFactor, result->screenSize.width / 320);
  auto* background = result->getChildByTag<eng::Sprite>(0);
  EXPECT_EQ(background->getFile(), "bg/bg_home.jpg");
  EXPECT_EQ(background->getOpacity(), 110);
  EXPECT_EQ(result->getChildByTag<eng::Sprite>(1)->getFile(), "games/swipe_me/swipe_me_icon.png");
  auto* title = result->getChildByTag<eng::Sprite>(3);
  EXPECT_EQ(title->getFile(), "msg/game_over.png");
  EXPECT_EQ(title->getScale(), 0);
  // The title grows from 0 past its full size, is near 1.25 at 0.85 s and rests at exactly 1 a
  // second later. The tolerance is for frames that don't land exactly on the peak.
  t.world.advance(0.5 + 0.35);
  EXPECT_NEAR(title->getScale(), 1.25f, 0.03f);
  t.world.advance(1.0);
  EXPECT_EQ(title->getScale(), 1.0f);
  EXPECT_EQ(result->homeButton->getNormalImage()->getFile(), "games/common/btn_home.png");
  EXPECT_EQ(result->replayButton->getNormalImage()->getFile(), "games/common/btn_replay.png");
  EXPECT_EQ(result->homeButton->getPositionY(), result->replayButton->getPositionY());
  EXPECT_FLOAT_EQ(result->homeButton->getPositionX(), 0.32f * result->screenSize.width);
  EXPECT_FLOAT_EQ(result->replayButton->getPositionX(), 0.7f * result->screenSize.width);
}

// Results of 120 and 30 in one run store 150. With the in-memory total back at zero, the next 40
// overwrites that 150 instead of making 190.
TEST(SwipeMeResult, TheTotalAddsUpInOneRunAndStartsAgainAfterARestart) {
  SwipeMeTable t;
  for (int got : {120, 30}) {
    t.world.run(swipeMeResult(got));
  }
  EXPECT_EQ(eng::settings().getInt("SwipeMe_totalGotPoint", 0), 150);
  EXPECT_EQ(eng::settings().getInt("SwipeMe_PlayingCounter", 0), 2);
  SwipeMeManager::totalGotPoint = 0;  // the app starts again; the stored total is never read back
  t.world.run(swipeMeResult(40));
  EXPECT_EQ(eng::settings().getInt("SwipeMe_totalGotPoint", 0), 40);
}

TEST(SwipeMeResult, HomeTellsTheRoomAGameWasPlayedAndReplayStartsANewGame) {
  SwipeMeTable t;
  t.world.run(swipeMeResult());
  auto* result = t.world.layerAs<SwipeMeResult>();
  t.tapOn(result->replayButton);
  EXPECT_TRUE(SwipeMeTable::played("sounds/touches/fairy-sparkle-menu-select.mp3"));
  EXPECT_EQ(t.ads, 1);
  // The scene change needs this time before the new layer can be looked at.
  t.world.advance(1.1);
  ASSERT_EQ(eng::nodeClassName(t.world.layer()), "SwipeMe");

  t.world.run(swipeMeResult());
  // Replay has replaced the first result's layer, so the pointer must be fetched again from the
  // new one.
  result = t.world.layerAs<SwipeMeResult>();
  // Without this, sounds from the replay half could satisfy the check on the home button's sound.
  eng::audio().clearHistory();
  t.tapOn(result->homeButton);
  EXPECT_TRUE(SwipeMeTable::played("sounds/touches/menu-selection-2.mp3"));
  EXPECT_EQ(t.ads, 2);
  t.world.advance(1.1);
  EXPECT_EQ(eng::nodeClassName(t.world.layer()), "Home");
  EXPECT_EQ(roomOpenedFrom(t.world), RoomOpening::From::AGame);
}

// The key must match a tap on the home button in its effects too: one ad counted, and a room that
// is told a game was played.
TEST(SwipeMeResult, TheBackKeyGoesHomeAsTheHomeButtonDoes) {
  SwipeMeTable t;
  t.world.run(swipeMeResult());
  t.world.engine().backKey();
  EXPECT_EQ(t.ads, 1);
  t.world.advance(1.1);
  EXPECT_EQ(eng::nodeClassName(t.world.layer()), "Home");
  EXPECT_EQ(roomOpenedFrom(t.world), RoomOpening::From::AGame);
}
