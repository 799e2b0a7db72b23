// The logo splash: its timings, the two sound flags from the settings store, the way to the room.
#include <gtest/gtest.h>

#include "app/game_manager.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "home/home.h"
#include "screens/startup.h"
#include "support/game_world.h"

namespace {

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override { world.prepareResources(); }
  void TearDown() override {
    GameManager::soundOn = true;
    GameManager::backgroundMusicOn = true;
  }
  // Moves virtual time in small exact steps.
  void step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.005) world.engine().stepFrame(0.005);
  }
  Startup* start() {
    world.run(Startup::createScene());
    return world.layerAs<Startup>();
  }
  GameWorld world;
};

TEST_F(StartupTest, WithNothingStoredBothSoundFlagsAreOn) {
  GameManager::soundOn = false;
  GameManager::backgroundMusicOn = false;
  ASSERT_NE(start(), nullptr);
  EXPECT_TRUE(GameManager::soundOn);
  EXPECT_TRUE(GameManager::backgroundMusicOn);
}

TEST_F(StartupTest, TheStoredSoundFlagsAreLoaded) {
  const std::pair<bool, bool> cases[] = {{false, false}, {false, true}, {true, false}};
  for (const auto& [sound, music] : cases) {
    eng::settings().setBool("soundOn", sound);
    eng::settings().setBool("backgroundMusicOn", music);
    start();
    EXPECT_EQ(GameManager::soundOn, sound);
    EXPECT_EQ(GameManager::backgroundMusicOn, music);
  }
}

TEST_F(StartupTest, TheLogosFadeInAndOutOnTime) {
  Startup* splash = start();
  auto* logo = splash->getChildByTag<eng::Sprite>(1);
  auto* logo3d = splash->getChildByTag<eng::Sprite>(2);
  ASSERT_NE(logo, nullptr);
  ASSERT_NE(logo3d, nullptr);
  EXPECT_EQ(logo->getLocalZOrder(), 1);
  EXPECT_EQ(logo3d->getLocalZOrder(), 2);
  eng::Size screen = world.engine().director().getOpenGLView()->getFrameSize();
  EXPECT_EQ(logo->getPosition(), eng::Vec2(screen.width / 2, screen.height / 2 + 0.6f * logo->getContentSize().height));
  EXPECT_EQ(logo3d->getPosition(), logo->getPosition());

  // Opacities at moments of the two timelines (the first frame has already passed).
  struct Moment {
    double at;
    int logo, logo3d;  // -1: not checked
  };
  // The flat logo: in by 1.0, out from 3.25 to 4.0; the 3D logo: in from 1.0 to 1.75, out from
  // 2.5 to 3.25.
  const Moment moments[] = {{0.99, -1, 0},   {1.01, 255, -1}, {1.76, 255, 255}, {2.49, 255, 255},
                            {3.24, 255, -1}, {3.26, -1, 0},   {4.001, 0, 0}};
  double now = 1.0 / 60;
  for (const Moment& m : moments) {
    step(m.at - now);
    now = m.at;
    SCOPED_TRACE(m.at);
    if (m.logo >= 0) {
      EXPECT_EQ(logo->getOpacity(), m.logo);
    }
    if (m.logo3d >= 0) {
      EXPECT_EQ(logo3d->getOpacity(), m.logo3d);
    }
  }
}

TEST_F(StartupTest, TheRoomFadesInAfterFourSeconds) {
  start();
  step(3.97);
  EXPECT_FALSE(world.engine().director().isInTransition());
  step(0.05);
  EXPECT_TRUE(world.engine().director().isInTransition());
  EXPECT_NE(world.layerAs<Startup>(), nullptr);  // the splash fades to black first
  step(0.6);
  EXPECT_NE(world.layerAs<Home>(), nullptr);
  step(0.5);
  EXPECT_FALSE(world.engine().director().isInTransition());
}

}  // namespace
