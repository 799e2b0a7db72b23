// The About page: its layout, the pulsing home button, the way back to the room, and a tap
// turning the page to the credits and back.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "home/home.h"
#include "screens/about.h"
#include "screens/about_credits.h"
#include "support/game_world.h"

namespace {

// Runs the About scene in a test world and checks its layout, the button's motion and the ways out
// of it. SetUp starts the scene and finds the page, its menu and the home button; a fatal failure
// there keeps the test body from running. The tests move time themselves, with step() where the
// exact moment counts and world.advance() where it is enough to wait long enough.
class AboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.prepareResources();
    world.run(About::createScene());
    page = world.layerAs<About>();
    ASSERT_NE(page, nullptr);
    menu = page->getChildByTag<eng::Menu>(About::kMenuTag);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    home = dynamic_cast<eng::MenuItemImage*>(menu->getChildren().front().get());
    ASSERT_NE(home, nullptr);
  }
  // Runs 5 ms frames until the span is covered, so a span that is no multiple of 5 ms ends up to a
  // frame late. The 1e-9 keeps rounding in the summed t from adding a frame: 0.45 gives 90 frames,
  // not 91.
  void step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.005) world.engine().stepFrame(0.005);
  }
  GameWorld world;
  About* page = nullptr;
  eng::Menu* menu = nullptr;
  eng::MenuItemImage* home = nullptr;
};

TEST_F(AboutTest, PictureAndHomeButtonAreLaidOut) {
  const eng::Size screen(480, 800);
  std::vector<eng::Sprite*> sprites;
  for (const auto& child : page->getChildren())
    if (auto* s = dynamic_cast<eng::Sprite*>(child.get())) sprites.push_back(s);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->getLocalZOrder(), 0);
  EXPECT_EQ(sprites[0]->getPosition(), eng::Vec2(240, 400));
  EXPECT_EQ(sprites[1]->getLocalZOrder(), 1);
  EXPECT_EQ(sprites[1]->getPosition(), eng::Vec2(240, screen.height - 0.75f * sprites[1]->getContentSize().height));
  EXPECT_EQ(menu->getLocalZOrder(), 2);
  EXPECT_EQ(menu->getPosition(), eng::Vec2(0, 0));
  EXPECT_EQ(home->getPosition(), eng::Vec2(240, home->getContentSize().height));
}

TEST_F(AboutTest, TheHomeButtonPulsesForEver) {
  const double start = 1.0 / 60;  // one frame has passed
  const std::pair<double, eng::Vec2> moments[] = {
      {1.0, {0.96f, 1.04f}}, {2.0, {1.04f, 0.96f}}, {3.0, {0.96f, 1.04f}}, {10.0, {1.04f, 0.96f}}};
  double now = start;
  for (const auto& [at, scale] : moments) {
    // The first span, 0.9833 s, takes 197 frames or 0.985 s, so the samples fall about 1.7 ms
    // after their nominal moments. The later spans are whole seconds and add no lag.
    step(at - now);
    now = at;
    EXPECT_NEAR(home->getScaleX(), scale.x, 1e-3) << at;
    EXPECT_NEAR(home->getScaleY(), scale.y, 1e-3) << at;
  }
}

TEST_F(AboutTest, HomeFadesBackToTheRoomSilently) {
  eng::audio().clearHistory();
  home->activate();
  EXPECT_TRUE(world.engine().director().isInTransition());
  step(0.45);  // the page fades to black without a sound
  for (const auto& r : eng::audio().history()) EXPECT_NE(r.kind, eng::AudioRequest::Effect) << r.path;
  EXPECT_NE(world.layerAs<About>(), nullptr);
  // Now 0.55 s after the press: the swap of scenes has to fall between 0.45 and 0.55 s.
  step(0.1);
  EXPECT_NE(world.layerAs<Home>(), nullptr);
  step(0.5);
  EXPECT_FALSE(world.engine().director().isInTransition());
}

TEST_F(AboutTest, ATapTurnsThePageToTheCreditsAndEscTurnsItBackBeforeGoingHome) {
  EXPECT_TRUE(page->version->isVisible());
  EXPECT_EQ(page->version->getString(), versionLine());
  EXPECT_FALSE(page->creditsShown());
  world.tap(240, 500);  // on the picture
  EXPECT_TRUE(page->creditsShown());
  EXPECT_FALSE(page->picture->isVisible());
  world.tap(240, 500);
  EXPECT_FALSE(page->creditsShown());
  EXPECT_TRUE(page->picture->isVisible());
  world.tap(240, 500);
  world.engine().backKey();
  EXPECT_FALSE(page->creditsShown());
  // Longer than the whole fade home, so a wrong exit would show the room by now.
  world.advance(1.2);
  EXPECT_NE(world.layerAs<About>(), nullptr) << "the first Esc only closed the credits";
  world.engine().backKey();
  world.advance(1.2);
  EXPECT_NE(world.layerAs<Home>(), nullptr);
}

}  // namespace
