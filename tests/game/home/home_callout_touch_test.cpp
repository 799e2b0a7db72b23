// The callout takes only the touches that land on its drawn bubble: the pet's ears and face
// right under it answer while it shows, on every screen class, and its shape is the picture's.
#include <SDL.h>

#include "engine/texture.h"
#include "home/callout_shape.h"
#include "home_room.h"

namespace {

class CalloutTouch : public ::testing::TestWithParam<eng::Size> {
 protected:
  void SetUp() override {
    HomeRoom::Setup setup;
    setup.world.frame = GetParam();
    h = std::make_unique<HomeRoom>(setup);
    room = h->start();
  }
  // The chat's opening question, answered No: the comfort text stays in the bubble for a while.
  void chatAndSayNo() {
    h->tapOn(room->topBar.chatButton);
    h->world.advance(0.6);
    h->tapOn(room->callout.noButton);
    h->world.advance(1.0);
    ASSERT_TRUE(room->callout.calloutMenu->isEnabled());
  }
  // A point of the bubble picture given as fractions of its size (y from its bottom).
  eng::Vec2 bubblePoint(float fx, float fy) const {
    const eng::Size s = room->callout.calloutBubble->getContentSize();
    return room->callout.calloutBubble->convertToWorldSpace({fx * s.width, fy * s.height});
  }
  bool irisesAtHome() const {
    return room->leftIris->getPosition() == room->leftIrisHome && room->rightIris->getPosition() == room->rightIrisHome;
  }
  // Presses at a point and tells whether the room saw the finger (its eyes turn to it).
  bool roomSeesPressAt(eng::Vec2 p) {
    h->world.down(p.x, p.y);
    const bool seen = !irisesAtHome();
    h->world.up(p.x, p.y);
    h->world.advance(0.5);
    return seen;
  }
  std::unique_ptr<HomeRoom> h;
  Home* room = nullptr;
};

}  // namespace

TEST_P(CalloutTouch, AnEarTappedWhileTheComfortTextShowsMakesThePetLaugh) {
  chatAndSayNo();
  // The ear's middle lies inside the bubble picture's box on the small screen.
  h->tapOn(room->leftEar);
  EXPECT_TRUE(room->reactions.isLaughing);
  EXPECT_EQ(HomeRoom::countEffects("sounds/laugh_"), 1);
  EXPECT_TRUE(room->callout.calloutMenu->isEnabled());
}

TEST_P(CalloutTouch, UnderAQuestionTheFaceIsPunchedAndYesStillAnswers) {
  h->tapOn(room->topBar.chatButton);
  h->world.advance(0.6);
  h->tapAt(h->facePoint(0.5f, 0.3f));
  EXPECT_TRUE(room->reactions.isPunching);
  h->world.advance(2.0);
  const std::string question = h->calloutText();
  h->tapOn(room->callout.yesButton);  // on the bubble's body, and taken by the button
  h->world.advance(0.6);
  EXPECT_NE(h->calloutText(), question);
}

TEST_P(CalloutTouch, TheDrawnBubbleAbsorbsItsTouchesAndTheClearPartOfThePictureDoesNot) {
  chatAndSayNo();
  EXPECT_FALSE(roomSeesPressAt(bubblePoint(0.5f, 0.95f)));   // the body's top
  EXPECT_FALSE(roomSeesPressAt(bubblePoint(0.03f, 0.5f)));   // its left rim
  EXPECT_FALSE(roomSeesPressAt(bubblePoint(0.43f, 0.18f)));  // the tail near its tip
  EXPECT_TRUE(roomSeesPressAt(bubblePoint(0.5f, 0.08f)));    // below the tip, still in the picture's box
  EXPECT_TRUE(roomSeesPressAt(bubblePoint(0.8f, 0.18f)));    // beside the tail
  EXPECT_TRUE(roomSeesPressAt(bubblePoint(0.005f, 0.99f)));  // the rounded corner's outside

  // A hidden bubble takes nothing.
  room->callout.hide();
  h->world.advance(0.5);
  EXPECT_TRUE(roomSeesPressAt(bubblePoint(0.5f, 0.95f)));
}

TEST_P(CalloutTouch, TheTouchAreaIsWhereThePictureIsDrawn) {
  const eng::Texture* picture = eng::textures().get("chat/callout_65.png");
  ASSERT_NE(picture, nullptr);
  const SDL_Surface* s = picture->surface();
  const eng::Size size(float(s->w), float(s->h));
  int drawn = 0, drawnMissed = 0, clear = 0, clearTaken = 0;
  for (int row = 0; row < s->h; ++row) {
    const auto* px = static_cast<const uint8_t*>(s->pixels) + row * s->pitch;
    for (int col = 0; col < s->w; ++col) {
      const uint8_t alpha = px[4 * col + 3];
      const bool taken = calloutBubbleDrawnAt({col + 0.5f, s->h - row - 0.5f}, size);
      if (alpha >= 128) {
        ++drawn;
        drawnMissed += !taken;
      } else if (alpha == 0) {
        ++clear;
        clearTaken += taken;
      }
    }
  }
  // Only the antialiased edge may disagree: a sliver of a pixel around the outline.
  EXPECT_LT(drawnMissed, 0.001 * drawn) << drawnMissed << " of " << drawn << " drawn pixels";
  EXPECT_LT(clearTaken, 0.001 * clear) << clearTaken << " of " << clear << " clear pixels";
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, CalloutTouch,
                         ::testing::Values(eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });
