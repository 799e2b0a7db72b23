// Bathing: the bathroom from the shower question, washing the spots with the shower head, the
// dance while being washed and the thank-you after.
#include "engine/particles.h"
#include "home_room.h"

namespace {

class HomeBathing : public ::testing::Test {
 protected:
  void SetUp() override {
    HomeRoom::Setup setup;
    setup.lastStartAt = 12200000;  // long ago: the pet gets dirty at once
    h = std::make_unique<HomeRoom>(setup);
    room = h->start();
    h->world.advance(0.6);  // the spots have faded in, the shower question is up
  }
  // A point of the washing zone above the face.
  eng::Vec2 washPoint(float dx = 0) const {
    const eng::Vec2 f = room->face->getPosition();
    return {f.x + 0.2f * room->faceSize.width + dx, f.y + 1.1f * room->faceSize.height};
  }
  int spotsLeft() const {
    int n = 0;
    for (int tag = -1; tag >= -20; --tag) n += room->face->getChildByTag(tag)->getOpacity() > 0;
    return n;
  }
  int danceSounds() const { return HomeRoom::countEffects("sounds/happy_") + HomeRoom::countEffects("sounds/praise_"); }
  void grabShower() {
    const eng::Vec2 p = HomeRoom::screenPoint(room->bath.shower);
    h->world.down(p.x, p.y);
  }
  std::unique_ptr<HomeRoom> h;
  Home* room = nullptr;
};

}  // namespace

TEST_F(HomeBathing, YesToTheShowerQuestionOpensTheBathroom) {
  ASSERT_EQ(room->callout.kind, CalloutKind::Shower);
  h->tapOn(room->callout.yesButton);
  h->world.advance(0.3);
  EXPECT_EQ(room->callout.kind, CalloutKind::None);
  EXPECT_EQ(room->bath.bathtubBack->getOpacity(), 255);
  EXPECT_EQ(room->bath.bathtubFront->getOpacity(), 255);
  EXPECT_EQ(room->bath.shower->getOpacity(), 255);
  EXPECT_EQ(room->sofa->getOpacity(), 0);
  // The shower button closes it again.
  h->world.advance(0.5);
  room->topBar.show();
  h->world.advance(0.4);
  h->tapOn(room->topBar.showerButton);
  h->world.advance(0.3);
  EXPECT_EQ(room->bath.bathtubBack->getOpacity(), 0);
  EXPECT_EQ(room->sofa->getOpacity(), 255);
}

TEST_F(HomeBathing, EachMoveInTheZoneWashesOneStepOf255) {
  room->bath.show();
  h->world.advance(0.3);
  grabShower();
  EXPECT_TRUE(room->bath.isShowering);
  ASSERT_FALSE(eng::audio().history().empty());
  EXPECT_TRUE(eng::audio().isBackgroundMusicPlaying());
  int sprays = 0;
  for (const auto& c : room->bath.shower->getChildren())
    sprays += dynamic_cast<eng::ParticleSystem*>(c.get()) != nullptr;
  EXPECT_EQ(sprays, 1);

  for (int i = 0; i < 254; ++i) h->world.move(washPoint(i % 2).x, washPoint(i % 2).y);
  EXPECT_EQ(spotsLeft(), 20);
  h->world.move(washPoint().x, washPoint().y);
  EXPECT_EQ(spotsLeft(), 0);
  EXPECT_TRUE(room->bath.isDirty);  // that move still washed
  h->world.move(washPoint(1).x, washPoint(1).y);
  EXPECT_FALSE(room->bath.isDirty);

  h->world.up(washPoint().x, washPoint().y);
  EXPECT_FALSE(room->bath.isShowering);
  EXPECT_TRUE(GameManager::haveABath);
  EXPECT_FALSE(eng::audio().isBackgroundMusicPlaying());
  EXPECT_EQ(room->bath.shower->getChildrenCount(), 0u);
  h->world.advance(1.3);  // the next check thanks
  EXPECT_EQ(h->calloutText(), "Very comfortable!\nThank you very much!");
  EXPECT_FALSE(GameManager::haveABath);
  EXPECT_EQ(room->bath.shower->getPosition(), room->bath.showerHome);
}

TEST_F(HomeBathing, HoldingTheShowerDancesEightTimesAtMost) {
  room->bath.show();
  h->world.advance(0.3);
  const int before = danceSounds();
  grabShower();
  h->world.advance(0.2);
  EXPECT_EQ(danceSounds(), before);
  h->world.advance(0.1);  // 0.25 s after the water started
  EXPECT_EQ(danceSounds(), before + 1);
  EXPECT_EQ(room->bath.bathDanceCount, 1);
  h->world.advance(1.75);
  EXPECT_EQ(danceSounds(), before + 2);
  h->world.advance(20);
  EXPECT_EQ(danceSounds(), before + 8);
  EXPECT_EQ(room->bath.bathDanceCount, 0);
  EXPECT_TRUE(room->bath.isShowering);  // the water keeps running until the finger lets go
  h->world.up(HomeRoom::screenPoint(room->bath.shower).x, HomeRoom::screenPoint(room->bath.shower).y);
  // Never moved in the zone: the pet is still dirty and gets no bath flag.
  EXPECT_TRUE(room->bath.isDirty);
  EXPECT_FALSE(GameManager::haveABath);
}

TEST_F(HomeBathing, AShortBathLeavesTheDanceCountForTheNext) {
  room->bath.show();
  h->world.advance(0.3);
  grabShower();
  h->world.advance(2.1);  // dances at 0.25 and 2.0 s
  const eng::Vec2 p = HomeRoom::screenPoint(room->bath.shower);
  h->world.up(p.x, p.y);
  EXPECT_EQ(room->bath.bathDanceCount, 2);
  h->world.advance(1.0);
  grabShower();
  h->world.advance(0.3);
  EXPECT_EQ(room->bath.bathDanceCount, 3);
}

TEST_F(HomeBathing, OutsideTheZoneThePetCountsAsClean) {
  room->bath.show();
  h->world.advance(0.3);
  grabShower();
  const eng::Vec2 f = room->face->getPosition();
  h->world.move(f.x - 0.4f * room->faceSize.width, f.y + 0.2f * room->faceSize.height);
  EXPECT_FALSE(room->bath.isDirty);
  EXPECT_EQ(spotsLeft(), 20);
  // The head never leaves the box around the face.
  const eng::Vec2 head = room->bath.shower->getPosition();
  EXPECT_GE(head.x, f.x - 0.25f * room->faceSize.width - 0.01f);
  EXPECT_GE(head.y, f.y + 0.75f * room->faceSize.height - 0.01f);
  h->world.up(f.x, f.y);
  EXPECT_TRUE(GameManager::haveABath);
}

TEST_F(HomeBathing, AfterTheChatACalloutClosesTheOpenBathroom) {
  room->callout.hide();
  room->callout.chatStarted = true;
  room->bath.show();
  h->world.advance(0.3);
  room->callout.show("Hi!", CalloutButtons::None, 1.0f);
  h->world.advance(0.3);
  EXPECT_EQ(room->bath.shower->getOpacity(), 0);
  EXPECT_EQ(room->sofa->getOpacity(), 255);
}

TEST(HomeBath, WithoutMusicTheShowerIsSilent) {
  HomeRoom h;
  Home* room = h.start();
  GameManager::backgroundMusicOn = false;
  room->bath.show();
  h.world.advance(0.3);
  const eng::Vec2 p = HomeRoom::screenPoint(room->bath.shower);
  h.world.down(p.x, p.y);
  h.world.advance(0.5);
  h.world.up(p.x, p.y);
  for (const auto& r : eng::audio().history()) EXPECT_EQ(r.kind, eng::AudioRequest::Effect);
  EXPECT_TRUE(GameManager::haveABath);  // a clean pet thanks even for a tap on the head
}
