// Feeding and drinking: the trays from the top bar, dragging items to the mouth, the thank-you
// once a tray is empty, the self-closing of an unfinished tray and the settling of a drink.
#include "home_room.h"

namespace {

class HomeFeeding : public ::testing::Test {
 protected:
  void SetUp() override { room = h.start(); }
  eng::Vec2 mouthPoint() const { return HomeRoom::screenPoint(room->mouth); }
  // Drags a tray item onto the mouth and lets go.
  void feed(eng::Sprite* item) { h.drag(HomeRoom::screenPoint(item), mouthPoint()); }
  bool trayShown(eng::Sprite* tray) const { return tray->getPositionY() > 0; }
  HomeRoom h;
  Home* room = nullptr;
};

}  // namespace

TEST_F(HomeFeeding, FoodButtonSlidesTheTrayUpAndHidesTheTopBar) {
  h.tapOn(room->topBar.foodButton);
  EXPECT_TRUE(HomeRoom::played("sounds/touches/menu-selection-2.mp3"));
  h.world.advance(0.4);
  EXPECT_FLOAT_EQ(room->trays.foodTray->getPositionY(), 0.5f * room->trays.foodTray->getContentSize().height);
  EXPECT_FLOAT_EQ(room->topBar.topMenu->getPositionY(), room->screenSize.height + room->topBar.chatButtonHeight);
  for (auto* item : room->trays.foodItems) {
    EXPECT_EQ(item->getOpacity(), 255);
    EXPECT_FLOAT_EQ(item->getScale(), 1);
  }
}

TEST_F(HomeFeeding, AllFiveFoodsEatenBringTheThanksOneQuarterPastASecondAfterTheLastRelease) {
  room->trays.showFood();
  h.world.advance(0.4);
  for (int k = 0; k < 5; ++k) {
    feed(room->trays.foodItems[k]);
    EXPECT_EQ(room->trays.foodItems[k]->getTag(), -1) << room->trays.foodItems[k]->getFile();
    EXPECT_TRUE(GameManager::isEatingOrDrinking);
    if (k < 4) h.world.advance(1.5);  // each release's check runs before the next food
  }
  EXPECT_EQ(HomeRoom::countEffects("sounds/eating10.mp3"), 5);
  EXPECT_EQ(h.calloutText(), "");
  // The check comes 1.25 s after the last release.
  h.world.advance(1.2);
  EXPECT_EQ(h.calloutText(), "");
  h.world.advance(0.1);
  EXPECT_EQ(h.calloutText(), "Very delicious! \nThanks!");
  EXPECT_FLOAT_EQ(room->callout.calloutLabel->getScale(), 1.75f);
  EXPECT_EQ(room->callout.kind, CalloutKind::None);
  h.world.advance(0.4);
  EXPECT_FALSE(trayShown(room->trays.foodTray));
}

TEST_F(HomeFeeding, APartlyEatenTrayClosesItselfAfterSevenSeconds) {
  room->trays.showFood();
  h.world.advance(0.4);
  for (int k = 0; k < 4; ++k) {
    feed(room->trays.foodItems[k]);
    h.world.advance(0.3);
  }
  // Last release 0.3 s ago; 1.25 s check, then 7 s until the tray goes.
  h.world.advance(0.95 + 6.9);
  EXPECT_TRUE(trayShown(room->trays.foodTray));
  h.world.advance(0.2 + 0.4);
  EXPECT_FALSE(trayShown(room->trays.foodTray));
  EXPECT_EQ(h.calloutText(), "");
  EXPECT_EQ(room->trays.foodItems[4]->getOpacity(), 0);  // the untouched one went with the tray
}

TEST_F(HomeFeeding, AFoodLetGoOffTheMouthGoesBackToItsPlace) {
  room->trays.showFood();
  h.world.advance(0.4);
  eng::Sprite* item = room->trays.foodItems[2];
  const eng::Vec2 home = item->getPosition();
  const eng::Vec2 start = HomeRoom::screenPoint(item);
  h.drag(start, {start.x, start.y + 40}, 3);
  EXPECT_FALSE(GameManager::isEatingOrDrinking);
  EXPECT_NE(item->getPosition(), home);
  h.world.advance(0.5);
  EXPECT_EQ(item->getPosition(), home);
  EXPECT_FLOAT_EQ(item->getScale(), 1);
  EXPECT_EQ(item->getTag(), 3);
}

TEST_F(HomeFeeding, ADrinkSettlesForOnePointEightFiveSecondsAndTouchesWait) {
  h.tapOn(room->topBar.drinkButton);
  h.world.advance(0.4);
  ASSERT_TRUE(trayShown(room->trays.drinkTray));
  feed(room->trays.drinkItems[0]);
  EXPECT_TRUE(room->trays.drinkSettling);
  EXPECT_TRUE(HomeRoom::played("sounds/drinking_03.mp3"));
  // A tap on the face now is not a punch.
  h.world.advance(0.5);
  h.tapAt(h.facePoint(0.5f, 0.3f));
  EXPECT_FALSE(room->reactions.isPunching);
  h.world.advance(1.85 - 0.5 - 0.04 - 0.05);
  EXPECT_TRUE(room->trays.drinkSettling);
  h.world.advance(0.1);
  EXPECT_FALSE(room->trays.drinkSettling);
  h.tapAt(h.facePoint(0.5f, 0.3f));  // settled: the finger works again
  EXPECT_TRUE(room->reactions.isPunching);
}

// The drink tray filled again while a drink settles (its check on the tray is cancelled by the
// filling) leaves a room that answers touches, not one that waits for ever.
TEST_F(HomeFeeding, RefillingTheDrinkTrayWhileADrinkSettlesKeepsTheRoomAnswering) {
  room->trays.showDrinks();
  h.world.advance(0.4);
  feed(room->trays.drinkItems[0]);
  ASSERT_TRUE(room->trays.drinkSettling);
  h.world.advance(0.5);
  room->trays.showDrinks();
  h.world.advance(3);
  EXPECT_FALSE(room->trays.drinkSettling);
  h.tapAt(h.facePoint(0.5f, 0.3f));
  EXPECT_TRUE(room->reactions.isPunching);
}

TEST_F(HomeFeeding, AllFiveDrinksBringTheirOwnThanks) {
  room->trays.showDrinks();
  h.world.advance(0.4);
  for (auto* item : room->trays.drinkItems) {
    feed(item);
    h.world.advance(2.2);  // each drink waits at the mouth, then fades
  }
  EXPECT_EQ(h.calloutText(), "Good drinks! \nThank you :)");
  EXPECT_FLOAT_EQ(room->callout.calloutLabel->getScale(), 1.25f);
  EXPECT_EQ(HomeRoom::countEffects("sounds/drinking_03.mp3"), 5);
}

TEST_F(HomeFeeding, OneTrayAtATimeAndEachShowingRefills) {
  room->trays.showDrinks();
  h.world.advance(0.4);
  feed(room->trays.drinkItems[1]);
  h.world.advance(2.5);
  room->trays.showFood();
  h.world.advance(0.4);
  EXPECT_TRUE(trayShown(room->trays.foodTray));
  EXPECT_FALSE(trayShown(room->trays.drinkTray));
  room->trays.showDrinks();
  h.world.advance(0.4);
  EXPECT_FALSE(trayShown(room->trays.foodTray));
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(room->trays.drinkItems[k]->getTag(), k + 1);  // the drunk one is back, pickable again
    EXPECT_EQ(room->trays.drinkItems[k]->getOpacity(), 255);
  }
}

TEST_F(HomeFeeding, AFreshlyFilledTrayIsNotClosedByTheLastFillingsTimer) {
  room->trays.showFood();
  h.world.advance(0.4);
  feed(room->trays.foodItems[0]);
  h.world.advance(2.0);  // the check ran: the tray would close 7 s after it
  room->trays.hideFood();
  h.world.advance(0.5);
  room->trays.showFood();
  h.world.advance(8.0);
  EXPECT_TRUE(trayShown(room->trays.foodTray));
  for (auto* item : room->trays.foodItems) EXPECT_EQ(item->getOpacity(), 255);
}
