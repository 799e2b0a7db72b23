// TouchMe's aim from the keys, on the rules alone: it starts on the lowest object, keeps its
// object as the panels scroll, steps to the nearest object in a direction (straight on before
// aside), passes over popups and tapped faces, and takes the nearest object once its own is gone.
#include <gtest/gtest.h>

#include <cmath>

#include "games/touchme/touchme_aim.h"

namespace {

using Ref = TouchMeRules::Ref;
constexpr TouchMeRules::Layout kAimLayout{480, 800, 480, 800, 60, 90};
constexpr int kAimTibos = 11, kAimTV = 1;

class TouchMeAimTest : public ::testing::Test {
 protected:
  TouchMeAimTest() : rules(kAimLayout) {
    for (int n = 0; n < TouchMeRules::kPanels; ++n) rules.clearPanel(n);
    rules.start();
  }
  // An object of `kind` with its middle at a point of the screen, on the first panel.
  Ref put(int kind, float x, float y) {
    const float bottom = rules.panelY(0) - kAimLayout.panelHeight / 2;
    return rules.addObject(0, kind, x, y - bottom);
  }
  Ref aimed() {
    const auto o = aim.follow(rules);
    return o ? o->object : Ref{-1, 0};
  }
  TouchMeRules rules;
  TouchMeAim aim;
};

TEST_F(TouchMeAimTest, StartsOnTheLowestObjectAndKeepsItAsThePanelsScroll) {
  put(kAimTibos, 240, 600);
  const Ref low = put(kAimTV, 100, 300);
  put(kAimTibos, 380, 450);
  EXPECT_EQ(aimed(), low);
  for (int f = 0; f < 20; ++f) rules.frame();
  EXPECT_EQ(aimed(), low) << "the same object, lower now";
  const auto o = aim.follow(rules);
  ASSERT_TRUE(o);
  EXPECT_FLOAT_EQ(o->y, rules.screenY(low));
}

TEST_F(TouchMeAimTest, EachDirectionTakesTheNearestObjectThatWayStraightOnBeforeAside) {
  const Ref middle = put(kAimTibos, 240, 400);
  const Ref left = put(kAimTibos, 100, 420);
  const Ref farLeftInLine = put(kAimTibos, 20, 400);
  const Ref right = put(kAimTV, 380, 330);
  const Ref up = put(kAimTibos, 250, 600);
  const Ref upAside = put(kAimTibos, 400, 560);
  const Ref down = put(kAimTibos, 230, 200);
  struct Case {
    const char* name;
    PlayMove move;
    Ref from, to;
  };
  const Case cases[] = {
      {"left: the near one a little higher", PlayMove::Left, middle, left},
      {"left again", PlayMove::Left, left, farLeftInLine},
      {"left at the edge stays", PlayMove::Left, farLeftInLine, farLeftInLine},
      {"right: furniture is aimed at too", PlayMove::Right, middle, right},
      {"up: straight on before aside", PlayMove::Up, middle, up},
      {"up from the aside one: nothing above", PlayMove::Up, upAside, upAside},
      {"down", PlayMove::Down, middle, down},
      {"Press moves nothing", PlayMove::Press, middle, middle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const TouchMeRules::OnScreen& o : rules.onScreen())
      if (o.object == c.from) aim.aimAt(o);
    ASSERT_EQ(aimed(), c.from);
    aim.step(rules, c.move);
    EXPECT_EQ(aimed(), c.to);
  }
}

TEST_F(TouchMeAimTest, PassesOverPopupsAndTappedFacesAndTakesTheNearestWhenItsOwnIsGone) {
  const Ref low = put(kAimTibos, 240, 300);
  const Ref near = put(kAimTibos, 300, 420);
  put(kAimTibos, 60, 700);
  EXPECT_EQ(aimed(), low);
  const TouchMeRules::Tap tap = rules.tap(240, 300);  // it earns its money and leaves a popup there
  ASSERT_EQ(tap.hits.size(), 1u);
  EXPECT_EQ(aimed(), near) << "the popup on its place is passed over";
  aim.step(rules, PlayMove::Down);
  EXPECT_EQ(aimed(), near) << "the tapped face below is no more";
  // Scrolled off the bottom, every object is gone: nothing is aimed at.
  for (int f = 0; f < 400 && !rules.onScreen().empty(); ++f) rules.setPanelY(0, rules.panelY(0) - 10);
  EXPECT_FALSE(aim.follow(rules));
}

}  // namespace
