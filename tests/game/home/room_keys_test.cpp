// The room's actions from keys: each key does to the pet what the finger does (the same
// reaction, the same sounds), feeding picks and gives the trays' items, and the shower runs while
// its key is held.
#include "home_room.h"

namespace {

void press(HomeRoom& h, const char* key) { h.world.engine().keyPressed(key); }

// What the pet did, as a test can see it a moment after.
struct Reaction {
  std::vector<std::string> effects;
  bool punching, laughing;
  int punchCount;
  bool caressed;
  bool operator==(const Reaction&) const = default;
};

Reaction reactionAfter(HomeRoom& h, double seconds) {
  h.world.advance(seconds);
  const PetReactions& pet = h.room->reactions;
  return {HomeRoom::effects(), pet.isPunching, pet.isLaughing, pet.punchCount, pet.caressedThisTouch};
}
void PrintTo(const Reaction& r, std::ostream* os) {
  *os << "punching " << r.punching << " laughing " << r.laughing << " punches " << r.punchCount << " caressed "
      << r.caressed << " effects";
  for (const auto& e : r.effects) *os << " " << e;
}

struct PetCase {
  const char* key;
  void (*finger)(HomeRoom&);
  const char* sound;  // a sound the reaction plays, or null
};
void PrintTo(const PetCase& c, std::ostream* os) { *os << c.key; }

class RoomKeysOnThePet : public ::testing::TestWithParam<PetCase> {};

}  // namespace

// The same seed, the same moment: the key and the finger lead to the same reaction and sounds.
TEST_P(RoomKeysOnThePet, TheKeyDoesWhatTheFingerDoes) {
  const PetCase c = GetParam();
  Reaction byFinger, byKey;
  {
    HomeRoom h;
    h.start();
    h.world.advance(0.5);
    c.finger(h);
    byFinger = reactionAfter(h, 0.6);
  }
  {
    HomeRoom h;
    h.start();
    h.world.advance(0.5);
    press(h, c.key);
    byKey = reactionAfter(h, 0.6);
    EXPECT_FALSE(h.room->keys.fingerDown()) << "the keys' finger lifted";
    EXPECT_FALSE(h.room->touchInProgress);
  }
  EXPECT_EQ(byKey, byFinger);
  if (c.sound) {
    EXPECT_TRUE(std::any_of(byKey.effects.begin(), byKey.effects.end(), [&](const std::string& e) {
      return e.rfind(c.sound, 0) == 0;
    })) << c.sound;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RoomKeysOnThePet,
    ::testing::Values(PetCase{"O", [](HomeRoom& h) { h.tapAt(h.facePoint(0.5f, 0.4f)); }, "sounds/punch_pain_"},
                      PetCase{"T",
                              [](HomeRoom& h) {
                                const eng::Rect ear = h.room->leftEar->getBoundingBox();
                                h.tapAt(h.room->face->convertToWorldSpace({ear.midX(), ear.midY()}));
                              },
                              nullptr},
                      PetCase{"R",
                              [](HomeRoom& h) {
                                h.world.down(h.facePoint(0.35f, 0.45f).x, h.facePoint(0.35f, 0.45f).y);
                                h.world.advance(0.1);
                                for (int i = 1; i <= 6; ++i) {
                                  const eng::Vec2 p = h.facePoint(0.35f + 0.05f * i, 0.45f);
                                  h.world.move(p.x, p.y);
                                  h.world.advance(0.05);
                                }
                                h.world.up(h.facePoint(0.65f, 0.45f).x, h.facePoint(0.65f, 0.45f).y);
                              },
                              nullptr}),
    [](const auto& info) { return std::string(info.param.key); });

TEST(RoomKeys, PokesCountAsPunchesAndTickleAsALaugh) {
  HomeRoom h;
  Home* room = h.start();
  h.world.advance(0.5);
  press(h, "O");
  EXPECT_TRUE(room->reactions.isPunching);
  EXPECT_EQ(room->reactions.punchCount, 1);
  h.world.advance(2.5);
  press(h, "T");
  EXPECT_TRUE(room->reactions.isLaughing);
  for (int i = 0; i < 40 && room->reactionRuns(); ++i) h.world.advance(0.25);  // the laugh is long
  ASSERT_FALSE(room->reactionRuns());
  press(h, "R");
  h.world.advance(0.6);
  EXPECT_TRUE(room->reactions.caressedThisTouch);
  EXPECT_FALSE(room->reactions.isPunching) << "a stroke is no punch";
  EXPECT_EQ(room->reactions.punchCount, 1);
}

TEST(RoomKeys, NPicksTheTraysItemsInTurnAndGGivesTheHeldOneToTheMouth) {
  HomeRoom h;
  Home* room = h.start();
  press(h, "N");
  EXPECT_FALSE(room->keys.fingerDown()) << "no tray shows: nothing to pick";
  room->trays.showFood();
  h.world.advance(0.4);
  press(h, "N");
  EXPECT_TRUE(room->trays.foodPicked);
  h.world.advance(0.3);
  EXPECT_FLOAT_EQ(room->trays.foodItems[0]->getScale(), 1.5f);
  press(h, "N");  // the first goes back, the second is picked
  h.world.advance(0.5);
  EXPECT_FLOAT_EQ(room->trays.foodItems[0]->getScale(), 1);
  EXPECT_FLOAT_EQ(room->trays.foodItems[1]->getScale(), 1.5f);
  press(h, "G");
  h.world.advance(1.0);
  EXPECT_EQ(room->trays.foodItems[1]->getTag(), -1) << "eaten";
  EXPECT_FALSE(room->trays.foodPicked);
  EXPECT_FALSE(room->keys.fingerDown());
  EXPECT_TRUE(HomeRoom::played("sounds/eating10.mp3"));
}

TEST(RoomKeys, GGivesEveryFoodInTurnAndThePetThanksAsForTheFinger) {
  HomeRoom h;
  Home* room = h.start();
  room->trays.showFood();
  h.world.advance(0.4);
  for (int k = 0; k < 5; ++k) {
    press(h, "G");
    h.world.advance(1.5);
    EXPECT_EQ(room->trays.foodItems[k]->getTag(), -1) << k;
  }
  h.world.advance(1.0);
  EXPECT_EQ(HomeRoom::countEffects("sounds/eating10.mp3"), 5);
  EXPECT_EQ(h.calloutText(), "Very delicious! \nThanks!");
}

TEST(RoomKeys, GGivesADrinkThatSettlesBesideTheMouth) {
  HomeRoom h;
  Home* room = h.start();
  room->trays.showDrinks();
  h.world.advance(0.4);
  press(h, "G");
  h.world.advance(1.0);
  EXPECT_EQ(room->trays.drinkItems[0]->getTag(), -1);
  EXPECT_TRUE(room->trays.drinkSettling);
  h.world.advance(2.0);
  EXPECT_FALSE(room->trays.drinkSettling);
}

TEST(RoomKeys, TheShowerRunsWhileItsKeyIsHeldAndWashesThePetClean) {
  HomeRoom::Setup setup;
  setup.lastStartAt = 12200000;  // long ago: the pet is dirty
  HomeRoom h(setup);
  Home* room = h.start();
  h.world.advance(0.6);
  press(h, "H");
  EXPECT_FALSE(room->keys.fingerDown()) << "no bathroom: no shower";
  room->bath.show();
  h.world.advance(0.4);
  // Held: the system repeats the key every 0.05 s.
  press(h, "H");
  EXPECT_TRUE(room->bath.isShowering);
  for (int i = 0; i < 120 && room->bath.isDirty; ++i) {
    h.world.advance(0.05);
    press(h, "H");
  }
  EXPECT_FALSE(room->bath.isDirty);
  EXPECT_TRUE(room->bath.isShowering);
  // Let go: the water stops a moment after the last repeat, and the pet had its bath.
  h.world.advance(RoomKeys::kShowerHold + 0.1);
  EXPECT_FALSE(room->bath.isShowering);
  EXPECT_FALSE(room->keys.fingerDown());
  h.world.advance(1.3);
  EXPECT_EQ(h.calloutText(), "Very comfortable!\nThank you very much!");
}

TEST(RoomKeys, OneShowerPressRunsTheWaterBrieflyAndTheFingerIsRefusedMeanwhile) {
  HomeRoom h;
  Home* room = h.start();
  room->bath.show();
  h.world.advance(0.4);
  press(h, "H");
  EXPECT_TRUE(room->bath.isShowering);
  press(h, "O");  // one finger at a time: the poke waits for none, it is dropped
  EXPECT_EQ(room->reactions.punchCount, 0);
  h.world.advance(RoomKeys::kShowerHold - 0.1);
  EXPECT_TRUE(room->bath.isShowering);
  h.world.advance(0.2);
  EXPECT_FALSE(room->bath.isShowering);
}

TEST(RoomKeys, OverTheOpenChooserTheKeysTouchNothing) {
  HomeRoom h;
  Home* room = h.start();
  room->showGameMenu();
  h.world.advance(0.4);
  for (const char* key : {"O", "T", "R", "N", "G", "H"}) press(h, key);
  h.world.advance(0.6);
  EXPECT_EQ(room->reactions.punchCount, 0);
  EXPECT_FALSE(room->reactions.isLaughing);
  EXPECT_FALSE(room->keys.fingerDown());
  EXPECT_FALSE(room->touchInProgress);
}

// The pet's mouth and eyes as a test sees them.
struct PetLook {
  std::string mouth;
  eng::Vec2 leftIris, rightIris;
};
PetLook lookOf(const Home& room) {
  return {room.mouth->getTexture()->path(), room.leftIris->getPosition(), room.rightIris->getPosition()};
}

// Opens the food tray from the top bar by keys: the focus moves on to the tray's arrow.
void openFoodTrayByKeys(HomeRoom& h) {
  h.world.advance(0.5);
  for (int i = 0; i < 3; ++i) press(h, "Tab");  // onto the food button
  press(h, "Return");
  h.world.advance(0.5);
}

// The food tray closed by its arrow while the keys hold one of its items: the keys' finger lets
// go of it and the pet looks as after a finger's put-back; G later gives nothing from the
// closed tray, and nothing is eaten or thanked for.
TEST(RoomKeys, TheTrayClosingUnderTheHeldItemMakesTheKeysLetGo) {
  PetLook afterPutBack;
  {
    HomeRoom h;
    Home* room = h.start();
    openFoodTrayByKeys(h);
    const eng::Vec2 item = HomeRoom::screenPoint(room->trays.foodItems[0]);
    h.world.down(item.x, item.y);
    h.world.advance(0.5);
    h.world.up(item.x, item.y);
    h.world.advance(1.0);
    afterPutBack = lookOf(*room);
  }
  HomeRoom h;
  Home* room = h.start();
  openFoodTrayByKeys(h);
  ASSERT_GT(room->trays.foodTray->getPositionY(), 0) << "the food tray shows";
  const PetLook atRest = lookOf(*room);
  press(h, "N");
  h.world.advance(0.5);
  ASSERT_TRUE(room->trays.foodPicked);
  ASSERT_NE(lookOf(*room).mouth, atRest.mouth) << "the mouth opened for the item";
  press(h, "Return");  // the focus is on the tray's arrow: it closes the tray
  EXPECT_FALSE(room->keys.fingerDown());
  EXPECT_FALSE(room->touchInProgress);
  EXPECT_FALSE(room->trays.foodPicked);
  h.world.advance(1.0);
  EXPECT_LT(room->trays.foodTray->getPositionY(), 0) << "the tray went down";
  const PetLook after = lookOf(*room);
  EXPECT_EQ(after.mouth, afterPutBack.mouth);
  EXPECT_EQ(after.leftIris, afterPutBack.leftIris) << "the eyes look ahead again";
  EXPECT_EQ(after.rightIris, afterPutBack.rightIris);
  EXPECT_EQ(after.leftIris, room->leftIrisHome);
  press(h, "G");
  h.world.advance(3.0);
  EXPECT_FALSE(room->keys.fingerDown()) << "nothing to give from a closed tray";
  EXPECT_FALSE(room->trays.foodPicked);
  EXPECT_EQ(HomeRoom::countEffects("sounds/eating10.mp3"), 0);
  EXPECT_FALSE(GameManager::isEatingOrDrinking);
  EXPECT_EQ(h.calloutText().find("delicious"), std::string::npos) << h.calloutText();
  for (const eng::Sprite* item : room->trays.foodItems) EXPECT_GE(item->getTag(), 1) << "nothing eaten";
}
