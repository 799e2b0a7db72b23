// Feeding a tray item to the mouth and washing the face with the shower head, on small
// fixtures of known sizes, through virtual time.
#include <algorithm>

#include "core/core_fixture.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "home/tray_and_shower.h"

namespace {

// Screen 480 x 800. The tray (400 x 100) is centred at (240, 150): its lower-left corner is at
// (40, 100). The face (200 x 180) stands on (240, 400), so its lower-left corner is (140, 400);
// the mouth (80 x 40) sits at (100, 72) in the face: on screen 200..280 x 452..492.
class TrayTest : public StageTest {
 protected:
  static constexpr float kRowY = 70;
  void SetUp() override {
    StageTest::SetUp();
    tray = sized(400, 100);
    tray->setPosition(240, 150);
    stage->addChild(tray, 12, 12);
    const float widths[5] = {40, 40, 40, 50, 30};
    const float slots[5] = {-2.6f, -1.3f, 0, 1.3f, 2.6f};
    for (int k = 0; k < 5; ++k) {
      items[k] = sized(widths[k], 40);
      items[k]->setPosition(200 + slots[k] * 40, kRowY);
      tray->addChild(items[k], k + 1, k + 1);
    }
    face = sized(200, 180);
    face->setAnchorPoint({0.5f, 0});
    face->setPosition(240, 400);
    stage->addChild(face, 10, 10);
    mouth = sized(80, 40);
    mouth->setPosition(100, 72);
    face->addChild(mouth, 3, 4);
    eng::audio().clearHistory();
  }
  // The screen point of an item's resting place.
  eng::Vec2 onScreen(int k) const { return tray->convertToWorldSpace(items[k]->getPosition()); }
  bool select(eng::Vec2 p) {
    eng::Touch t = touchAt(p.x, p.y);
    return TrayAndShower::foodSelect(tray, items, &t);
  }
  bool drag(eng::Vec2 p, bool isDrink = false) {
    eng::Touch t = touchAt(p.x, p.y);
    return TrayAndShower::foodChkForMoving(face, mouth, tray, items, &t, kRowY, isDrink);
  }
  // The finger slides in small steps from `from` to `to`, dragging whatever it holds.
  bool slide(eng::Vec2 from, eng::Vec2 to, bool isDrink = false) {
    bool onItem = false;
    const int steps = 40;
    for (int i = 1; i <= steps; ++i) onItem = drag(from + (to - from) * (float(i) / steps), isDrink);
    return onItem;
  }
  void moveItem(int k, eng::Vec2 p, bool isDrink = false) {
    eng::Touch t = touchAt(p.x, p.y);
    TrayAndShower::foodMoving(face, mouth, tray, items[k], &t, kRowY, isDrink);
  }
  std::vector<std::string> effects() const {
    std::vector<std::string> out;
    for (const auto& r : eng::audio().history())
      if (r.kind == eng::AudioRequest::Effect) out.push_back(r.path);
    return out;
  }

  eng::Sprite* tray = nullptr;
  TrayAndShower::TrayItems items{};
  eng::Sprite* face = nullptr;
  eng::Sprite* mouth = nullptr;
};

TEST_F(TrayTest, SelectingPicksTheItemUnderTheFingerAndMakesItGrow) {
  EXPECT_FALSE(select({60, 110}));  // the bare tray
  ASSERT_TRUE(select(onScreen(2)));
  world.advance(0.15);
  EXPECT_NEAR(items[2]->getScale(), 1.75f, 0.02f);
  world.advance(0.2);
  EXPECT_FLOAT_EQ(items[2]->getScale(), 1.5f);
  for (int k : {0, 1, 3, 4}) EXPECT_FLOAT_EQ(items[k]->getScale(), 1.0f);
}

TEST_F(TrayTest, AnEatenItemCannotBePickedButIsStillRecognisedUnderTheFinger) {
  items[1]->setTag(-1);
  items[1]->setOpacity(0);  // eaten, but its box is still under the finger
  EXPECT_FALSE(select(onScreen(1)));
  eng::Vec2 before = items[1]->getPosition();
  EXPECT_TRUE(drag(onScreen(1)));
  EXPECT_EQ(items[1]->getPosition(), before);  // not followed: its opacity is not full
}

TEST_F(TrayTest, AHeldItemFollowsTheFingerOnlyAboveTheRow) {
  ASSERT_TRUE(select(onScreen(0)));
  world.advance(0.3);
  moveItem(0, {150, 250});  // tray coordinates (110, 150), above the row
  EXPECT_EQ(items[0]->getPosition(), eng::Vec2(110, 150));
  moveItem(0, {150, 100 + kRowY});  // exactly on the row: stays where it was
  EXPECT_EQ(items[0]->getPosition(), eng::Vec2(110, 150));
  moveItem(0, {300, 120});
  EXPECT_EQ(items[0]->getPosition(), eng::Vec2(110, 150));
  EXPECT_FALSE(GameManager::isEatingOrDrinking);
}

TEST_F(TrayTest, FoodDroppedOnTheMouthIsEaten) {
  ASSERT_TRUE(select(onScreen(3)));
  world.advance(0.3);
  ASSERT_TRUE(slide(onScreen(3), {240, 472}));  // the item follows the finger onto the mouth
  EXPECT_EQ(items[3]->getTag(), -1);
  EXPECT_TRUE(GameManager::isEatingOrDrinking);
  EXPECT_EQ(effects(), std::vector<std::string>{"sounds/eating10.mp3"});
  EXPECT_GT(mouth->getNumberOfRunningActions(), 0u);  // closing and chewing
  world.advance(0.25);
  EXPECT_EQ(items[3]->getOpacity(), 0);
  EXPECT_FLOAT_EQ(items[3]->getScale(), 0.0f);
  eng::Vec2 eatenAt = items[3]->getPosition();
  moveItem(3, {300, 600});  // an eaten item no longer follows
  EXPECT_EQ(items[3]->getPosition(), eatenAt);
}

TEST_F(TrayTest, ADrinkDroppedOnTheMouthStaysBesideIt) {
  ASSERT_TRUE(select(onScreen(4)));
  world.advance(0.3);
  ASSERT_TRUE(slide(onScreen(4), {250, 480}, true));
  EXPECT_EQ(items[4]->getTag(), -1);
  EXPECT_EQ(items[4]->getOpacity(), 252);
  EXPECT_EQ(effects(), std::vector<std::string>{"sounds/drinking_03.mp3"});
  // Beside the mouth (centre (240, 472) on screen), by 0.38 of the drink's own 30 x 40 size.
  eng::Vec2 at = tray->convertToWorldSpace(items[4]->getPosition());
  EXPECT_NEAR(at.x, 240 - 0.38f * 30, 1e-3);
  EXPECT_NEAR(at.y, 472 - 0.38f * 40, 1e-3);
  world.advance(0.05);
  EXPECT_FLOAT_EQ(items[4]->getScale(), 0.9f);
  moveItem(4, {300, 600}, true);  // it no longer follows the finger
  EXPECT_NEAR(tray->convertToWorldSpace(items[4]->getPosition()).x, 240 - 0.38f * 30, 1e-3);
}

TEST_F(TrayTest, EatingIsSilentWithSoundOff) {
  GameManager::soundOn = false;
  ASSERT_TRUE(select(onScreen(2)));
  world.advance(0.3);
  ASSERT_TRUE(slide(onScreen(2), {240, 472}));
  EXPECT_EQ(items[2]->getTag(), -1);
  EXPECT_TRUE(effects().empty());
}

TEST_F(TrayTest, ReturningSendsEachItemHomeTheWayItsStateSays) {
  // Item 1 held above the row; item 2 eaten; items 3 to 5 resting on the row.
  ASSERT_TRUE(select(onScreen(0)));
  world.advance(0.3);
  moveItem(0, {150, 300});
  ASSERT_TRUE(select(onScreen(1)));
  world.advance(0.3);
  ASSERT_TRUE(slide(onScreen(1), {240, 472}));
  world.advance(0.3);
  ASSERT_EQ(items[1]->getTag(), -1);
  items[3]->setPosition(10, 10);  // below its row: left alone

  TrayAndShower::foodReturn(items, 400, kRowY, false);
  world.advance(0.3);  // still waiting or shrinking
  EXPECT_NE(items[0]->getPosition(), eng::Vec2(200 - 2.6f * 40, kRowY));
  world.advance(0.2);
  EXPECT_EQ(items[0]->getPosition(), eng::Vec2(200 - 2.6f * 40, kRowY));
  EXPECT_FLOAT_EQ(items[0]->getScale(), 1.0f);
  EXPECT_EQ(items[1]->getPosition(), eng::Vec2(200 - 1.3f * 40, kRowY));
  EXPECT_EQ(items[1]->getOpacity(), 0);  // an eaten food stays invisible at home
  EXPECT_EQ(items[3]->getPosition(), eng::Vec2(10, 10));
}

TEST_F(TrayTest, ADrunkDrinkSlidesAwayAndComesBackInvisible) {
  ASSERT_TRUE(select(onScreen(3)));
  world.advance(0.3);
  ASSERT_TRUE(slide(onScreen(3), {240, 472}, true));
  world.advance(0.1);
  ASSERT_LT(items[3]->getScale(), 1.0f);
  const float yAtMouth = items[3]->getPositionY();
  const eng::Vec2 home(200 + 1.3f * 50, kRowY);  // item 4 is 50 wide

  TrayAndShower::foodReturn(items, 400, kRowY, true);
  world.advance(1.4);
  EXPECT_EQ(items[3]->getOpacity(), 252);  // still waiting beside the mouth
  world.advance(0.65);                     // the 0.5 s slide away has ended
  EXPECT_NEAR(items[3]->getPositionX(), -2 * 50, 1e-3);
  EXPECT_NEAR(items[3]->getPositionY(), yAtMouth - 0.7f * 40, 1e-3);
  EXPECT_EQ(items[3]->getOpacity(), 0);
  EXPECT_FLOAT_EQ(items[3]->getScale(), 0.0f);
  world.advance(0.2);
  EXPECT_EQ(items[3]->getPosition(), home);
}

TEST_F(TrayTest, AJustDroppedDrinkAtFullScaleIsLeftAlone) {
  items[2]->setPosition(200, 150);
  items[2]->setOpacity(252);  // at the mouth, its shrink not started yet
  TrayAndShower::foodReturning(items[2], 200, kRowY, true);
  world.advance(3);
  EXPECT_EQ(items[2]->getPosition(), eng::Vec2(200, 150));
}

// The face (200 x 180) stands on (240, 400); the washing zone is x 190..490, y 553..823; the
// head is kept within x 190..490, y 535..823.
class ShowerTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    face = sized(200, 180);
    face->setAnchorPoint({0.5f, 0});
    face->setPosition(240, 400);
    stage->addChild(face, 10, 10);
    head = sized(80, 100);
    stage->addChild(head, 14, 14);
  }
  eng::Sprite* addSpot(int tag, uint8_t opacity) {
    eng::Sprite* spot = sized(10, 10);
    spot->setOpacity(opacity);
    face->addChild(spot, 2, tag);
    return spot;
  }
  bool moveTo(float x, float y) {
    eng::Touch t = touchAt(x, y);
    return TrayAndShower::showerMoving(face, head, &t);
  }
  eng::Sprite* face = nullptr;
  eng::Sprite* head = nullptr;
};

TEST_F(ShowerTest, TheHeadFollowsTheFingerInsideItsBox) {
  const std::pair<eng::Vec2, eng::Vec2> cases[] = {
      {{300, 600}, {300 - 32, 600 + 28.8f}},  // inside: offset by (-0.16 fw, +0.16 fh)
      {{0, 0}, {190, 535}},                   // clamped low left
      {{900, 2000}, {490, 823}},              // clamped high right
      {{250, 100}, {218, 535}},
  };
  for (const auto& [finger, want] : cases) {
    moveTo(finger.x, finger.y);
    EXPECT_NEAR(head->getPositionX(), want.x, 1e-3) << finger.x << "," << finger.y;
    EXPECT_NEAR(head->getPositionY(), want.y, 1e-3) << finger.x << "," << finger.y;
  }
}

TEST_F(ShowerTest, WashingFadesEachVisibleSpotOneStepPerMove) {
  eng::Sprite* full = addSpot(-1, 255);
  eng::Sprite* faint = addSpot(-20, 2);
  eng::Sprite* gone = addSpot(-7, 0);
  eng::Sprite* notDirt = addSpot(3, 200);  // a face part, not a spot
  EXPECT_FALSE(moveTo(300, 600));
  EXPECT_EQ(full->getOpacity(), 254);
  EXPECT_EQ(faint->getOpacity(), 1);
  EXPECT_EQ(gone->getOpacity(), 0);
  EXPECT_EQ(notDirt->getOpacity(), 200);
  // Outside the zone nothing is washed, and the pet counts as clean.
  EXPECT_TRUE(moveTo(100, 300));
  EXPECT_EQ(full->getOpacity(), 254);
  // A full spot needs 255 moves in all; the move after the last step reports clean.
  for (int i = 1; i < 255; ++i) EXPECT_FALSE(moveTo(191, 554)) << i;  // near the zone corner
  EXPECT_EQ(full->getOpacity(), 0);
  EXPECT_TRUE(moveTo(490, 823));
}

TEST_F(ShowerTest, AFaceWithoutSpotsIsClean) { EXPECT_TRUE(moveTo(300, 600)); }

TEST_F(ShowerTest, TheWaterEmitterSitsOnTheHead) {
  TrayAndShower::showering(head, 1.5f);
  ASSERT_EQ(head->getChildrenCount(), 1u);
  auto* water = dynamic_cast<eng::ParticleSystem*>(head->getChildren().front().get());
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->getLocalZOrder(), 1);
  EXPECT_EQ(water->getPosition(), eng::Vec2(0.15f * 80, 0.75f * 100));
  const eng::ParticleConfig& c = water->config();
  EXPECT_EQ(c.texture, "particles/left_tear.png");
  EXPECT_EQ(c.totalParticles, 80u);
  EXPECT_FLOAT_EQ(c.emissionRate, 1500 / 3.5f);
  EXPECT_FLOAT_EQ(c.angle, 235);
  EXPECT_FLOAT_EQ(c.angleVar, 20);
  EXPECT_FLOAT_EQ(c.duration, 16);
  EXPECT_FLOAT_EQ(c.speed, 225);
  EXPECT_FLOAT_EQ(c.speedVar, 120);
  EXPECT_FLOAT_EQ(c.radialAccel, 0);
  EXPECT_EQ(c.startColor, (eng::Color4F{1, 1, 1, 1}));
  EXPECT_EQ(c.startColorVar, (eng::Color4F{0, 0, 0, 0}));
  EXPECT_EQ(c.endColor, (eng::Color4F{0.7f, 0.7f, 0.7f, 0.7f}));
  EXPECT_EQ(c.endColorVar, (eng::Color4F{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(c.life, 0.2f);
  EXPECT_FLOAT_EQ(c.lifeVar, 0.4f);
  EXPECT_FLOAT_EQ(c.startSize, 6);
  EXPECT_FLOAT_EQ(c.startSizeVar, 6.75f);
  EXPECT_FLOAT_EQ(c.endSize, 6);
  EXPECT_FLOAT_EQ(c.endSizeVar, 1.5f);
  EXPECT_EQ(c.gravity, eng::Vec2(0, -450));
  EXPECT_FALSE(c.additive);
}

}  // namespace
