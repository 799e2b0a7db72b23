// The TouchMe result scene: the counter, the money, "New Best" and "Best", the run's total, and
// the home and replay buttons with their adverts.
#include "engine/menu.h"
#include "engine/settings.h"
#include "support/room_opened.h"
#include "touchme_world.h"

namespace {

// GoogleTest builds a new fixture, and so a new world, for each test. The world already exists
// when a test body starts, so a test can store settings first and then open the result with
// showResult.
class TouchMeResultScene : public ::testing::Test {
 protected:
  TouchMeWorld w;
};

}  // namespace

TEST_F(TouchMeResultScene, IsBuiltInItsOrderWithItsPicturesAndButtons) {
  TouchMeResult* r = w.showResult(0);
  ASSERT_NE(r, nullptr);
  const float W = r->screenSize.width, H = r->screenSize.height;
  struct Picture {
    int z, tag;
    const char* file;
  } pictures[] = {{0, 0, "bg/bg_home.jpg"},
                  {1, 1, "bg/bg_black.png"},
                  {2, 2, "games/touch_me/ranking_result.png"},
                  {3, 3, "games/touch_me/touch_me_icon.png"}};
  // Unlike in the game scene, each picture is looked up by its tag. The ASSERT ends the test on a
  // missing one before its pointer is used.
  for (const Picture& p : pictures) {
    auto* s = r->getChildByTag<eng::Sprite>(p.tag);
    ASSERT_NE(s, nullptr) << p.file;
    EXPECT_EQ(s->getFile(), p.file);
    EXPECT_EQ(s->getLocalZOrder(), p.z);
  }
  EXPECT_EQ(r->getChildByTag(2)->getPosition(), (eng::Vec2{W / 2, 0.27f * H}));
  auto* icon = r->getChildByTag(3);
  // Set by the icon's own height: one 100 high stands 70 below the top edge.
  EXPECT_EQ(icon->getPosition(), (eng::Vec2{W / 2, H - 0.7f * icon->getContentSize().height}));

  EXPECT_EQ(r->homeButton->getNormalImage()->getFile(), "games/touch_me/btn_home.png");
  EXPECT_EQ(r->homeButton->getSelectedImage()->getFile(), "games/touch_me/btn_home_tapped.png");
  EXPECT_EQ(r->replayButton->getNormalImage()->getFile(), "games/touch_me/btn_replay.png");
  EXPECT_EQ(r->replayButton->getSelectedImage()->getFile(), "games/touch_me/btn_replay_tapped.png");
  EXPECT_EQ(r->homeButton->getPosition(), (eng::Vec2{0.32f * W, 0.7f * r->homeButton->getContentSize().height}));
  // The height is taken from the home button, so the two stay in one row even if their pictures
  // differ in size.
  EXPECT_EQ(r->replayButton->getPosition(), (eng::Vec2{0.7f * W, r->homeButton->getPositionY()}));
  // The buttons hang in a container, and it is this parent, not the buttons, that carries z-order
  // and tag 4 in the scene.
  EXPECT_EQ(r->homeButton->getParent()->getLocalZOrder(), 4);
  EXPECT_EQ(r->homeButton->getParent()->getTag(), 4);

  EXPECT_EQ(r->moneyLabel->getLocalZOrder(), 5);
  EXPECT_EQ(r->moneyLabel->getPosition(), (eng::Vec2{W / 2, H / 2}));
  auto* caption = r->getChildByTag<eng::Label>(6);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->getString(), "You have got");
  EXPECT_EQ(caption->getTextColor(), (eng::Color4B{255, 210, 2, 255}));
  // The distance follows the height of the money label, so a change of that label's font moves the
  // caption too.
  EXPECT_FLOAT_EQ(caption->getPositionY(), H / 2 + 0.4f * r->moneyLabel->getContentSize().height);
}

TEST_F(TouchMeResultScene, TheFirstGameEverWithNothingWonShowsNoBestAndStoresATotalOfZero) {
  // Set beforehand so that the last check of this test can show that the result scene clears it.
  TouchMeManager::isFailedGame = true;
  TouchMeResult* r = w.showResult(0);
  // With -1 as the default, a missing key cannot pass for a stored number.
  EXPECT_EQ(eng::settings().getInt("TouchMe_PlayingCounter", -1), 1);
  EXPECT_EQ(TouchMeManager::playingCounter, 1);
  EXPECT_EQ(r->moneyLabel->getString(), "$0");
  EXPECT_EQ(r->newBestLabel, nullptr);
  EXPECT_EQ(r->bestLabel, nullptr);
  EXPECT_EQ(r->bestMoneyLabel, nullptr);
  // Tags 7 and 8 belong to "New Best" and "Best". Looking them up as well shows that neither label
  // was added to the scene with its pointer left null.
  EXPECT_EQ(r->getChildByTag(7), nullptr);
  EXPECT_EQ(r->getChildByTag(8), nullptr);
  // The total is stored even when it is 0, but the best is not: a first game with nothing won
  // leaves its key absent.
  EXPECT_TRUE(eng::settings().has("TouchMe_totalGotMoney"));
  EXPECT_EQ(eng::settings().getFloat("TouchMe_totalGotMoney", -1), 0);
  EXPECT_FALSE(eng::settings().has("TouchMe_BestResult_GotPoint"));
  EXPECT_FALSE(TouchMeManager::isFailedGame);
}

TEST_F(TouchMeResultScene, AGameThatEqualsTheBestIsNoNewBestAndShowsTheBest) {
  // Stored before the scene is built, as the best is compared while it is being set up. Here 500
  // meets 500, and only a higher sum counts as new.
  eng::settings().setFloat("TouchMe_BestResult_GotPoint", 500);
  TouchMeResult* r = w.showResult(500);
  EXPECT_EQ(r->moneyLabel->getString(), "$500");
  EXPECT_EQ(r->newBestLabel, nullptr);
  ASSERT_NE(r->bestLabel, nullptr);
  ASSERT_NE(r->bestMoneyLabel, nullptr);
  EXPECT_EQ(r->bestLabel->getString(), "Best");
  EXPECT_EQ(r->bestMoneyLabel->getString(), "$500");
  EXPECT_EQ(r->bestLabel->getLocalZOrder(), 8);
  EXPECT_EQ(r->bestMoneyLabel->getLocalZOrder(), 9);
  const float W = r->screenSize.width, H = r->screenSize.height;
  const eng::Size best = r->bestLabel->getContentSize();
  // The label and its sum stand on either side of the middle, each moved by a share of its own
  // width, so a longer sum shifts itself and not the word "Best".
  EXPECT_FLOAT_EQ(r->bestLabel->getPositionX(), W / 2 - 0.85f * best.width);
  EXPECT_FLOAT_EQ(r->bestLabel->getPositionY(), H / 2 - 1.95f * best.height);
  EXPECT_FLOAT_EQ(r->bestMoneyLabel->getPositionX(), W / 2 + 0.55f * r->bestMoneyLabel->getContentSize().width);
  EXPECT_EQ(r->bestMoneyLabel->getPositionY(), r->bestLabel->getPositionY());
  EXPECT_EQ(eng::settings().getFloat("TouchMe_BestResult_GotPoint", 0), 500);
}

TEST_F(TouchMeResultScene, ALowerGameShowsTheStandingBestAndAHigherOneIsANewBest) {
  eng::settings().setFloat("TouchMe_BestResult_GotPoint", 500);
  // 300 against 500 leaves the stored best alone, so the 700 that follows is still measured
  // against 500.
  TouchMeResult* lower = w.showResult(300);
  ASSERT_NE(lower->bestMoneyLabel, nullptr);
  EXPECT_EQ(lower->bestMoneyLabel->getString(), "$500");

  TouchMeResult* higher = w.showResult(700);
  ASSERT_NE(higher->newBestLabel, nullptr);
  EXPECT_EQ(higher->newBestLabel->getString(), "New Best");
  EXPECT_EQ(higher->newBestLabel->getLocalZOrder(), 7);
  EXPECT_FLOAT_EQ(higher->newBestLabel->getPositionY(),
                  higher->screenSize.height / 2 - 1.35f * higher->newBestLabel->getContentSize().height);
  // The two captions exclude each other: a new best leaves out the old one.
  EXPECT_EQ(higher->bestLabel, nullptr);
  EXPECT_EQ(eng::settings().getFloat("TouchMe_BestResult_GotPoint", 0), 700);
  EXPECT_EQ(TouchMeManager::BestResult_GotPoint, 700);
  // Two results were opened in this world, and each added one to the counter.
  EXPECT_EQ(eng::settings().getInt("TouchMe_PlayingCounter", 0), 2);
}

TEST_F(TouchMeResultScene, TheStoredTotalHoldsOnlyThisRunsGames) {
  // An earlier run of the app left its total; this run starts again from its own first game.
  eng::settings().setFloat("TouchMe_totalGotMoney", 5000);
  // The 5000 is overwritten and not added to: the stored total goes to 300, then to 300 + 200 =
  // 500, and never to 5300.
  w.showResult(300);
  EXPECT_EQ(eng::settings().getFloat("TouchMe_totalGotMoney", 0), 300);
  w.showResult(200);
  EXPECT_EQ(eng::settings().getFloat("TouchMe_totalGotMoney", 0), 500);
  EXPECT_EQ(TouchMeManager::totalGotPoint, 500);
}

TEST_F(TouchMeResultScene, HomeClicksSetsTheFlagAsksForAnAdvertAndFadesToTheRoom) {
  TouchMeResult* r = w.showResult(100);
  w.world.tap(TouchMeWorld::screenPoint(r->homeButton).x, TouchMeWorld::screenPoint(r->homeButton).y);
  // The whole list is compared, so one click and no other sound may have been played.
  EXPECT_EQ(w.effects(), std::vector<std::string>{"sounds/touches/menu-selection-2.mp3"});
  EXPECT_EQ(w.ads, 1);
  w.tapAt(TouchMeWorld::screenPoint(r->replayButton));  // too late: the scene is leaving
  EXPECT_EQ(w.ads, 1);
  // The two steps bracket the change of scene: at 0.45 seconds the result is still running, at
  // 0.55 the room is.
  w.world.advance(0.45);
  EXPECT_EQ(w.runningClass(), "TouchMeResult");
  w.world.advance(0.1);
  EXPECT_EQ(w.runningClass(), "Home");
}

TEST_F(TouchMeResultScene, TheBackKeyActsAsTheHomeButton) {
  w.showResult(100);
  w.world.engine().backKey();
  EXPECT_EQ(w.ads, 1);
  w.world.advance(0.6);
  EXPECT_EQ(w.runningClass(), "Home");
  // The room is told that it was opened from a game, while leaving through the pause card counts
  // as Elsewhere.
  EXPECT_EQ(roomOpenedFrom(w.world), RoomOpening::From::AGame);
}

TEST_F(TouchMeResultScene, ReplayAsksForAnAdvertAfterTheSecondAndEverySixthCountedGame) {
  for (int counted = 1; counted <= 13; ++counted) {
    // Opening the result adds one to the counter, so it is stored one lower: for round 6 a 5 is
    // stored and the scene makes it 6.
    eng::settings().setInt("TouchMe_PlayingCounter", counted - 1);
    TouchMeResult* r = w.showResult(0);
    ASSERT_EQ(TouchMeManager::playingCounter, counted);
    // The world is kept for all the rounds, so adverts and sounds pile up and are compared as
    // differences.
    const int before = w.ads;
    const size_t clicks = w.effects().size();
    w.tapAt(TouchMeWorld::screenPoint(r->replayButton));
    // Game 2, and then each multiple of six: 6 and 12 among the thirteen rounds. Game 1 and the
    // others get none.
    const bool expected = counted == 2 || counted == 6 || counted == 12;
    EXPECT_EQ(w.ads - before, expected ? 1 : 0) << counted;
    EXPECT_EQ(w.effects().size(), clicks + 1);
    // Lets the new game become the running scene before the next round opens another result.
    w.world.advance(1.05);
    EXPECT_EQ(w.runningClass(), "TouchMe") << counted;
  }
}

// The best is larger than the sum just won, so both sums and the word "Best" are on the screen
// together.
TEST(TouchMeResultFit, BigSumsStayOnTheScreenOnEverySize) {
  for (eng::Size size : {eng::Size{320, 480}, eng::Size{480, 800}, eng::Size{800, 1280}}) {
    TouchMeWorld w(size);
    eng::settings().setFloat("TouchMe_BestResult_GotPoint", 98700);
    TouchMeResult* r = w.showResult(45600);
    ASSERT_NE(r->bestMoneyLabel, nullptr);
    for (eng::Label* label : {r->moneyLabel, r->bestMoneyLabel, r->bestLabel}) {
      const eng::Rect box = label->getBoundingBox();
      EXPECT_GE(box.minX(), 0) << label->getString() << " at " << size.width;
      EXPECT_LE(box.maxX(), size.width) << label->getString() << " at " << size.width;
    }
    EXPECT_EQ(r->bestMoneyLabel->getString(), "$98700");
    // On each of the three sizes the longer sum fits only because it is scaled down.
    EXPECT_LT(r->bestMoneyLabel->getScale(), 1);
    // Short sums keep their full size.
    eng::settings().setFloat("TouchMe_BestResult_GotPoint", 500);
    // The same world is used again with a lower best stored, which shows that the shrinking
    // depends on the text and is not carried over from the result before.
    TouchMeResult* small = w.showResult(300);
    EXPECT_EQ(small->moneyLabel->getScale(), 1);
    EXPECT_EQ(small->bestMoneyLabel->getScale(), 1);
  }
}
