// The finger on the pet: punches and their count, caresses, ear tickles, the eyes following,
// and what the room ignores.
#include "engine/particles.h"
#include "engine/touch.h"
#include "home_room.h"

namespace {

// Looks only at direct children, so an emitter nested deeper is not counted. Each cast that
// succeeds adds true, which counts as 1.
int emittersOn(const eng::Node* node) {
  int n = 0;
  for (const auto& child : node->getChildren()) n += dynamic_cast<eng::ParticleSystem*>(child.get()) != nullptr;
  return n;
}

// Each test gets its own room, already started: `room` is null until SetUp fills it from `h`, and
// the punch count begins anew, so no test depends on the punches of another.
class HomeTouches : public ::testing::Test {
 protected:
  void SetUp() override { room = h.start(); }
  // A quick tap on the middle of the face, clear of the ears.
  void punch() { h.tapAt(h.facePoint(0.5f, 0.3f)); }
  HomeRoom h;
  Home* room = nullptr;
};

}  // namespace

TEST_F(HomeTouches, AQuickTapOnTheFaceIsAPunch) {
  // Read before the punch, because the knock moves the face and the expected place is measured
  // from here.
  const float startX = room->face->getPositionX();
  punch();
  EXPECT_TRUE(room->reactions.isPunching);
  EXPECT_TRUE(room->reactions.punchedThisTouch);
  EXPECT_EQ(room->reactions.punchCount, 1);
  EXPECT_GE(HomeRoom::countEffects("sounds/punch_pain_"), 1);
  EXPECT_EQ(emittersOn(room->face), 1);  // the stars
  h.world.advance(0.3);
  // Hit straight on, the face is knocked a little to the left and lands at rest height.
  EXPECT_NEAR(room->face->getPositionX(), startX - 0.075f * room->faceSize.width, 0.5f);
  EXPECT_FLOAT_EQ(room->face->getPositionY(), room->faceY);
  // With the 0.3 s above this makes 1.3 s since the punch, so the pain mouth is over with 0.16 s
  // to spare.
  h.world.advance(1.0);  // the 1.14 s pain mouth has ended
  EXPECT_FALSE(room->reactions.isPunching);
  EXPECT_EQ(room->leftEar->getScale(), 1);
}

// The holds bracket the limit: 0.06 s still punches and 0.085 s no longer does, so the limit may
// move between the two without failing here.
TEST(HomeTouchLimit, OnlyTouchesShorterThanTheTapLimitPunch) {
  struct Hold {
    double seconds;
    bool punches;
  };
  for (Hold hold : {Hold{0.03, true}, Hold{0.06, true}, Hold{0.085, false}, Hold{0.3, false}}) {
    // A new room for each hold keeps the count at 0 or 1; in a shared room the second punch would
    // make it 2.
    HomeRoom fresh;
    Home* r = fresh.start();
    fresh.tapAt(fresh.facePoint(0.5f, 0.3f), hold.seconds);
    EXPECT_EQ(r->reactions.isPunching, hold.punches) << hold.seconds;
    EXPECT_EQ(r->reactions.punchCount, hold.punches ? 1 : 0) << hold.seconds;
  }
}

TEST_F(HomeTouches, FourPunchesBringTheNoNoThenCryingAndTheFifthStartsAgain) {
  const double gap = 2.5;  // each punch after the previous reaction is over
  punch();
  h.world.advance(gap);
  punch();  // the second
  EXPECT_EQ(room->reactions.punchCount, 2);
  // The two waits, 0.9 s and then 0.15 s, set a window: the no-no has to start between 0.9 s and
  // 1.05 s after the second punch.
  h.world.advance(0.9);
  EXPECT_FALSE(HomeRoom::played("sounds/says_no_no.mp3"));
  h.world.advance(0.15);
  EXPECT_TRUE(HomeRoom::played("sounds/says_no_no.mp3"));
  h.world.advance(gap);
  punch();
  EXPECT_EQ(room->reactions.punchCount, 3);
  h.world.advance(gap);
  punch();  // the fourth
  // The count goes back to 0 with the fourth punch itself, before the crying starts, which is why
  // the next punch counts as 1.
  EXPECT_EQ(room->reactions.punchCount, 0);
  h.world.advance(0.9);
  EXPECT_FALSE(room->reactions.isCrying);
  h.world.advance(0.15);
  EXPECT_TRUE(room->reactions.isCrying);
  EXPECT_TRUE(HomeRoom::played("sounds/child_crying_01.mp3"));
  EXPECT_EQ(HomeRoom::countEffects("sounds/says_no_no.mp3"), 1);

  // While it cries a tap is no punch; after the 11 s of crying it rests again.
  const int painsBefore = HomeRoom::countEffects("sounds/punch_pain_");
  punch();
  EXPECT_EQ(HomeRoom::countEffects("sounds/punch_pain_"), painsBefore);
  h.world.advance(11.2);
  EXPECT_FALSE(room->reactions.isCrying);

  punch();  // the fifth counts as the first again
  EXPECT_EQ(room->reactions.punchCount, 1);
  // Longer than the 1.05 s a no-no may take to come, so a wrongly repeated one would be counted
  // below.
  h.world.advance(gap);
  EXPECT_EQ(HomeRoom::countEffects("sounds/says_no_no.mp3"), 1);
}

TEST_F(HomeTouches, StrokingTheFaceAfterTheFirstMomentIsACaress) {
  const eng::Vec2 a = h.facePoint(0.35f, 0.4f), b = h.facePoint(0.6f, 0.45f);
  h.world.down(a.x, a.y);
  h.world.advance(0.03);
  h.world.move(a.x + 2, a.y);  // too early for a caress
  EXPECT_FALSE(room->reactions.caressedThisTouch);
  // The touch is now 0.1 s old. The move at 0.03 s was refused, so the moment from which a stroke
  // counts lies between the two.
  h.world.advance(0.07);
  h.world.move(b.x, b.y);
  EXPECT_TRUE(room->reactions.caressedThisTouch);
  // The answer may come from either group of sounds, so only their sum is fixed.
  const int happy = HomeRoom::countEffects("sounds/happy_") + HomeRoom::countEffects("sounds/praise_");
  EXPECT_EQ(happy, 1);
  EXPECT_EQ(emittersOn(room->face), 1);  // the hearts
  h.world.move(a.x, a.y);                // one caress per touch
  h.world.up(a.x, a.y);
  EXPECT_FALSE(room->reactions.isPunching);
  EXPECT_EQ(HomeRoom::countEffects("sounds/happy_") + HomeRoom::countEffects("sounds/praise_"), 1);
  EXPECT_EQ(room->reactions.punchCount, 0);
}

TEST_F(HomeTouches, TouchingAnEarTicklesThePet) {
  h.tapOn(room->leftEar);
  EXPECT_TRUE(room->reactions.isLaughing);
  EXPECT_EQ(HomeRoom::countEffects("sounds/laugh_"), 1);
  EXPECT_EQ(room->reactions.punchCount, 0);
  h.world.advance(5.2);  // the laugh set lasts 5.05 s
  EXPECT_FALSE(room->reactions.isLaughing);

  // Moving over the other ear laughs too.
  const eng::Vec2 ear = HomeRoom::screenPoint(room->rightEar);
  h.world.down(ear.x - 3, ear.y);
  h.world.advance(0.1);
  h.world.move(ear.x, ear.y);
  EXPECT_TRUE(room->reactions.isLaughing);
  h.world.up(ear.x, ear.y);
}

TEST_F(HomeTouches, TheEyesFollowTheFingerAndGoHomeAfter) {
  // Far left and at the height the face stands on, so the eyes must turn left and down. The next
  // move, to the opposite corner, must turn them right and up past their home.
  h.world.down(5, room->faceY);
  EXPECT_LT(room->leftIris->getPositionX(), room->leftIrisHome.x);
  EXPECT_LT(room->rightIris->getPositionY(), room->rightIrisHome.y);
  h.world.move(room->screenSize.width - 5, room->screenSize.height - 5);
  EXPECT_GT(room->leftIris->getPositionX(), room->leftIrisHome.x);
  EXPECT_GT(room->rightIris->getPositionY(), room->rightIrisHome.y);
  h.world.up(room->screenSize.width - 5, room->screenSize.height - 5);
  h.world.advance(0.3);
  EXPECT_EQ(room->leftIris->getPosition(), room->leftIrisHome);
  EXPECT_EQ(room->rightIris->getPosition(), room->rightIrisHome);
}

TEST_F(HomeTouches, WhileTheGameChooserShowsTheFingerDoesNothing) {
  room->showGameMenu();
  h.world.advance(0.4);
  // Taken once the chooser is open, so any difference later can only come from the taps.
  const eng::Vec2 eyesBefore = room->leftIris->getPosition();
  punch();
  h.tapOn(room->leftEar);
  EXPECT_FALSE(room->reactions.isPunching);
  EXPECT_FALSE(room->reactions.isLaughing);
  EXPECT_FALSE(room->touchInProgress);
  EXPECT_EQ(room->leftIris->getPosition(), eyesBefore);
}

TEST_F(HomeTouches, ASecondFingerIsNotClaimed) {
  // The touches go straight to the handlers, because the result of onTouchBegan is what shows
  // whether a finger was claimed. Both points lie on the face, so the second is refused for coming
  // while the first is down, not for its place.
  eng::Touch first, second;
  first.location = h.facePoint(0.5f, 0.3f);
  second.location = h.facePoint(0.4f, 0.3f);
  EXPECT_TRUE(room->onTouchBegan(&first));
  EXPECT_FALSE(room->onTouchBegan(&second));
  room->onTouchEnded(&first);
  EXPECT_FALSE(room->touchInProgress);
}

TEST_F(HomeTouches, NoSoundsWhenSoundIsOff) {
  // Switched off after the room has started. The reaction must still run in full; only its sounds
  // are left out.
  GameManager::soundOn = false;
  punch();
  EXPECT_TRUE(room->reactions.isPunching);
  EXPECT_TRUE(HomeRoom::effects().empty());
}

TEST_F(HomeTouches, AQuickFlickFromAFoodOntoTheFaceIsNoPunch) {
  room->trays.showFood();
  h.world.advance(0.4);
  const eng::Vec2 food = HomeRoom::screenPoint(room->trays.foodItems[0]);
  const eng::Vec2 onFace = h.facePoint(0.5f, 0.6f);
  h.world.down(food.x, food.y);
  EXPECT_TRUE(room->trays.foodPicked);
  // A touch of 0.02 s that ends on the face is short enough for a punch, so what rules it out is
  // that it began on a food.
  h.world.advance(0.02);
  h.world.up(onFace.x, onFace.y);
  EXPECT_FALSE(room->reactions.isPunching);
  EXPECT_EQ(room->reactions.punchCount, 0);
}
