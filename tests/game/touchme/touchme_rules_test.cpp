// TouchMe's rules on plain numbers, without pictures or frames: the start's empty lower screen,
// the random draws of a fill in the game's order, the scroll and a Tibos getting away at the
// bottom line, the quarter-second recycling and relaxing, taps that hit and miss (the reach of a
// cell, a Tibos already tapped, a popup, two panels under one finger) and the speed table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/touchme/touchme_manager.h"
#include "games/touchme/touchme_rules.h"

namespace {

using Kind = TouchMeRules::Kind;
using Ref = TouchMeRules::Ref;

// A 480 x 800 screen with panels the screen's size, a popup 60 wide and Tibos faces 90 high.
constexpr TouchMeRules::Layout kTouchLayout{480, 800, 480, 800, 60, 90};
constexpr int kTibos = 11, kTV = 1, kVase = 7;  // kind numbers

// Rules with every panel emptied, the game started.
TouchMeRules emptyGame() {
  TouchMeRules rules(kTouchLayout);
  for (int n = 0; n < TouchMeRules::kPanels; ++n) rules.clearPanel(n);
  rules.start();
  return rules;
}

// Puts an object of `kind` with its middle at a point of the screen on panel `n`.
Ref putAt(TouchMeRules& rules, int n, int kind, float x, float y) {
  const float left = kTouchLayout.screenWidth / 2 - kTouchLayout.panelWidth / 2;
  const float bottom = rules.panelY(n) - kTouchLayout.panelHeight / 2;
  return rules.addObject(n, kind, x - left, y - bottom);
}

size_t objectCount(const TouchMeRules& rules) {
  size_t n = 0;
  for (int p = 0; p < TouchMeRules::kPanels; ++p) n += rules.objects(p).size();
  return n;
}

}  // namespace

TEST(TouchMeRules, TheGridIsThreeByFourWholePixelCellsInsideAMarginOfEightHundredths) {
  const TouchMeRules rules(kTouchLayout);
  EXPECT_FLOAT_EQ(rules.sideMargin, 38.4f);
  EXPECT_EQ(rules.cellWidth, 134);  // trunc(480 - 76.8) / 3
  EXPECT_EQ(rules.cellHeight, 200);
  EXPECT_FLOAT_EQ(rules.scaleFactor, 1.5f);
  for (int n = 0; n < TouchMeRules::kPanels; ++n) EXPECT_EQ(rules.panelY(n), 400 + 800 * n);
}

TEST(TouchMeRules, AtTheStartNothingStandsInTheLowerThreeQuartersAndTheUpperPanelsAreFull) {
  for (long seed : {1L, 7L, 99L}) {
    srand48(seed);
    TouchMeRules rules(kTouchLayout);
    rules.fillForStart({});
    for (int n = 0; n < TouchMeRules::kPanels; ++n)
      for (size_t i = 0; i < rules.objects(n).size(); ++i) EXPECT_GT(rules.screenY({n, i}), 600) << seed;
    EXPECT_EQ(rules.objects(1).size(), 12u);
    EXPECT_EQ(rules.objects(2).size(), 12u);
    EXPECT_LE(rules.objects(0).size(), 6u);  // at most the top two rows of the first panel
  }
}

TEST(TouchMeRules, AFillDrawsKindPlaceAndHeightPerCellAndTellsEachObjectBeforeTheNextDraw) {
  // Each cell draws the kind, the sideways shift and the height shift; the listener's own draw
  // (the scene's wobble) comes before the next cell's. Replaying the same seed by hand must
  // give the same kinds and places.
  srand48(5);
  TouchMeRules rules(kTouchLayout);
  std::vector<std::string> heard;
  TouchMeRules::Events events{.emptied = [&](int n) { heard.push_back("emptied " + std::to_string(n)); },
                              .placed =
                                  [&](Ref r) {
                                    heard.push_back("placed " + std::to_string(r.panel));
                                    lrand48();
                                  }};
  rules.fillForStart(events);

  srand48(5);
  const int cw = rules.cellWidth, ch = rules.cellHeight;
  for (int n = 0; n < TouchMeRules::kPanels; ++n) {
    size_t next = 0;
    for (int row = 1; row <= 4; ++row) {
      for (int column = 1; column <= 3; ++column) {
        const int kind = int(lrand48() % 18) + 1;
        const double u = double(lrand48()) / 2147483648.0, v = double(lrand48()) / 2147483648.0;
        const float y = float(row * ch - ch / 2) + float(ch) * float(2 * v - 1) / 6;
        if (y + (rules.panelY(n) - 400) <= 600) continue;
        lrand48();  // the listener's
        ASSERT_LT(next, rules.objects(n).size());
        const TouchMeRules::Object& o = rules.objects(n)[next++];
        EXPECT_EQ(o.kind, kind);
        EXPECT_EQ(o.y, float(int(y)));
        EXPECT_NEAR(o.x, float(cw * column) + rules.sideMargin - float(cw / 2) + float(cw) * float(2 * u - 1) / 8, 1);
        EXPECT_EQ(o.is, TouchMeRules::kindOf(kind));
      }
    }
    EXPECT_EQ(next, rules.objects(n).size());
  }
  EXPECT_EQ(heard.front(), "emptied 0");
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "placed 2"), 12);
}

TEST(TouchMeRules, KindNumbersNameTheirRoles) {
  struct Case {
    int kind;
    Kind is;
  } cases[] = {{1, Kind::Furniture}, {5, Kind::Furniture},  {6, Kind::Furniture},
               {7, Kind::Furniture}, {10, Kind::Furniture}, {11, Kind::Tibos},
               {18, Kind::Tibos},    {0, Kind::Popup},      {19, Kind::Popup}};
  for (const Case& c : cases) EXPECT_EQ(TouchMeRules::kindOf(c.kind), c.is) << c.kind;
}

TEST(TouchMeRules, ATibosNotTappedGetsAwayWhenItsMiddleComesDownToFourTenthsOfItsHeight) {
  const float line = 0.4f * kTouchLayout.tibosHeight;  // 36
  struct Case {
    const char* what;
    int kind;
    float aboveAfterStep;
    bool tapFirst;
    bool gotAway;
  } cases[] = {
      {"half a pixel above", kTibos, 0.5f, false, false}, {"on the line", kTibos, 0, false, true},
      {"below the line", kTibos, -30, false, true},       {"tapped before", kTibos, -30, true, false},
      {"a television", kTV, -30, false, false},           {"a vase", kVase, -30, false, false},
  };
  for (const Case& c : cases) {
    TouchMeRules rules = emptyGame();
    const float y = line + c.aboveAfterStep - rules.speed;
    const Ref ref = putAt(rules, 0, c.kind, 240, y);
    if (c.tapFirst) {
      rules.tap(240, y);
      rules.speed = -3.5f * rules.scaleFactor;
    }
    const std::vector<Ref> gotAway = rules.frame();
    EXPECT_EQ(gotAway.size(), c.gotAway ? 1u : 0u) << c.what;
    EXPECT_EQ(rules.over, c.gotAway) << c.what;
    if (c.gotAway) {
      EXPECT_EQ(gotAway[0], ref) << c.what;
    }
  }
}

TEST(TouchMeRules, OnlyThePanelOfTheFirstTibosToGetAwayIsToldAndTheGameStopsThere) {
  TouchMeRules rules = emptyGame();
  rules.setPanelY(1, 400);  // three panels over the screen, the first empty
  rules.setPanelY(2, 400);
  const Ref a = putAt(rules, 1, kTibos, 100, 10), b = putAt(rules, 1, kTibos, 300, 20);
  putAt(rules, 2, kTibos, 100, 10);
  const std::vector<Ref> gotAway = rules.frame();
  EXPECT_EQ(gotAway, (std::vector<Ref>{a, b}));
  const float y = rules.panelY(0);
  EXPECT_TRUE(rules.frame().empty());  // over: nothing moves any more
  EXPECT_EQ(rules.panelY(0), y);
  EXPECT_TRUE(rules.tap(100, 10).hits.empty());
}

TEST(TouchMeRules, EachFrameMovesEveryPanelByTheSpeed) {
  TouchMeRules rules = emptyGame();
  for (int i = 0; i < 10; ++i) rules.frame();
  for (int n = 0; n < TouchMeRules::kPanels; ++n) EXPECT_NEAR(rules.panelY(n), 400 + 800 * n - 10 * 5.25f, 1e-3f);
}

TEST(TouchMeRules, AQuarterSendsAPanelWhollyBelowTheScreenBackOnTopFilledAnew) {
  struct Case {
    float y, after;
    bool refilled;
  } cases[] = {{-800.5f, 1599.5f, true}, {-800, 1600, true}, {-803, 1597, true}, {-799.5f, -799.5f, false}};
  for (const Case& c : cases) {
    srand48(3);
    TouchMeRules rules = emptyGame();
    putAt(rules, 0, kTibos, 240, 400);
    rules.tap(240, 400);  // a tapped Tibos and a popup on the panel
    rules.setPanelY(0, c.y);
    int emptied = 0, placed = 0;
    rules.quarter({.emptied = [&](int n) { emptied += n == 0; }, .placed = [&](Ref r) { placed += r.panel == 0; }});
    EXPECT_EQ(rules.panelY(0), c.after) << c.y;
    EXPECT_EQ(emptied, c.refilled ? 1 : 0) << c.y;
    EXPECT_EQ(placed, c.refilled ? 12 : 0) << c.y;
    if (c.refilled) {
      for (const TouchMeRules::Object& o : rules.objects(0)) {
        EXPECT_NE(o.is, Kind::Popup);  // nothing of the old panel survives
        EXPECT_FALSE(o.tapped);
      }
    }
  }
}

TEST(TouchMeRules, WithoutTapsTheSpeedRelaxesByOneStepAQuarterOnlyWhileFasterThanMinus475) {
  struct Case {
    float from, after;  // in scale factors per frame
  } cases[] = {{-11.1f, -10.1f}, {-5.7f, -4.7f}, {-4.76f, -3.76f}, {-4.75f, -4.75f}, {-4.6f, -4.6f}, {-3.5f, -3.5f}};
  for (const Case& c : cases) {
    TouchMeRules rules = emptyGame();
    const float k = rules.scaleFactor;
    rules.speed = c.from * k;
    rules.quarter({});
    EXPECT_NEAR(rules.speed, c.after * k, 1e-3f) << c.from;
  }
}

TEST(TouchMeRules, TapsThatDoNotLoseStepTheSpeedThroughTheTableUntilItStopsGrowing) {
  TouchMeRules rules = emptyGame();
  const float k = rules.scaleFactor;
  for (float expected : {-4.6f, -5.7f, -6.8f, -7.75f, -8.7f, -9.5f, -10.3f, -11.1f, -11.1f}) {
    const TouchMeRules::Tap tap = rules.tap(240, 400);  // nothing there
    EXPECT_TRUE(tap.hits.empty());
    EXPECT_FALSE(tap.lost);
    EXPECT_NEAR(rules.speed, expected * k, 1e-3f);
  }
  EXPECT_EQ(rules.money, 0);
}

TEST(TouchMeRules, ATapTakesTheFirstObjectWithinHalfACellEachWay) {
  // A Tibos at (240, 400); half a cell is 67 across and 100 up and down.
  struct Case {
    const char* what;
    float dx, dy;
    bool hit;
  } cases[] = {{"on its middle", 0, 0, true},
               {"at the reach sideways", 67, 0, true},
               {"past it sideways", 67.5f, 0, false},
               {"at the reach upwards", 0, 100, true},
               {"past it downwards", 0, -100.5f, false},
               {"at the corner", -67, -100, true}};
  for (const Case& c : cases) {
    TouchMeRules rules = emptyGame();
    const Ref tibos = putAt(rules, 0, kTibos, 240, 400);
    const TouchMeRules::Tap tap = rules.tap(240 + c.dx, 400 + c.dy);
    ASSERT_EQ(tap.hits.size(), c.hit ? 1u : 0u) << c.what;
    EXPECT_EQ(rules.money, c.hit ? 100 : 0) << c.what;
    EXPECT_EQ(rules.at(tibos).tapped, c.hit) << c.what;
    EXPECT_NEAR(rules.speed, -4.6f * rules.scaleFactor, 1e-3f) << c.what;  // a hit or a miss, faster
  }
}

TEST(TouchMeRules, WhatATapMeetsDecidesTheMoneyTheEndAndTheSpeed) {
  struct Case {
    const char* what;
    std::vector<int> kinds;  // laid at the same point, in order
    bool tapTwice;
    Kind first;
    float money;
    bool lost;
  } cases[] = {
      {"a Tibos", {kTibos}, false, Kind::Tibos, 100, false},
      {"a television", {kTV}, false, Kind::Furniture, 0, true},
      {"a vase over a Tibos", {kVase, kTibos}, false, Kind::Furniture, 0, true},
      {"a Tibos over a vase", {kTibos, kVase}, false, Kind::Tibos, 100, false},
      // The second tap passes the tapped face over and meets its popup: nothing happens.
      {"the same Tibos twice", {kTibos}, true, Kind::Popup, 100, false},
      // ... or the vase behind it, which ends the game.
      {"a Tibos twice over a vase", {kTibos, kVase}, true, Kind::Furniture, 100, true},
  };
  for (const Case& c : cases) {
    TouchMeRules rules = emptyGame();
    for (int kind : c.kinds) putAt(rules, 0, kind, 240, 400);
    TouchMeRules::Tap tap = rules.tap(240, 400);
    if (c.tapTwice) tap = rules.tap(240, 400);
    ASSERT_EQ(tap.hits.size(), 1u) << c.what;
    EXPECT_EQ(tap.hits[0].is, c.first) << c.what;
    EXPECT_EQ(rules.money, c.money) << c.what;
    EXPECT_EQ(tap.lost, c.lost) << c.what;
    EXPECT_EQ(rules.over, c.lost) << c.what;
    const float steps = (c.tapTwice ? 1.0f : 0.0f) + (c.lost ? 0.0f : 1.0f);
    const float expected = steps == 0 ? -3.5f : steps == 1 ? -4.6f : -5.7f;
    EXPECT_NEAR(rules.speed, expected * rules.scaleFactor, 1e-3f) << c.what;
  }
}

TEST(TouchMeRules, OneTapMeetsAnObjectOnEachPanelUnderItUntilOneEndsTheGame) {
  TouchMeRules rules = emptyGame();
  rules.setPanelY(1, 400);
  rules.setPanelY(2, 400);
  putAt(rules, 0, kTibos, 240, 400);
  putAt(rules, 1, kVase, 240, 400);
  putAt(rules, 2, kTibos, 240, 400);
  const TouchMeRules::Tap tap = rules.tap(240, 400);
  ASSERT_EQ(tap.hits.size(), 2u);  // the third panel is not looked at
  EXPECT_EQ(tap.hits[0].object.panel, 0);
  EXPECT_EQ(tap.hits[1].is, Kind::Furniture);
  EXPECT_EQ(rules.money, 100);
  EXPECT_TRUE(tap.lost);
}

TEST(TouchMeRules, APopupStandsWhereTheTibosWasKeptInsideTheScreenByItsWidth) {
  // The popup is 60 wide: its middle stays between 48 and 456.
  struct Case {
    float x, popupX;
  } cases[] = {{240, 240}, {47, 48}, {48, 48}, {457, 456}, {456, 456}};
  for (const Case& c : cases) {
    TouchMeRules rules = emptyGame();
    putAt(rules, 0, kTibos, c.x, 500);
    const TouchMeRules::Tap tap = rules.tap(c.x, 500);
    ASSERT_EQ(tap.hits.size(), 1u);
    const TouchMeRules::Object& popup = rules.at({0, tap.hits[0].popup});
    EXPECT_EQ(popup.is, Kind::Popup);
    EXPECT_EQ(popup.x, c.popupX) << c.x;
    EXPECT_EQ(popup.y, 500) << c.x;
  }
}

TEST(TouchMeRules, WhatIsOnScreenIsListedWithWhereItsMiddleIs) {
  TouchMeRules rules = emptyGame();
  const Ref low = putAt(rules, 0, kTibos, 100, 50);
  putAt(rules, 0, kTV, 100, -20);  // below the screen
  const Ref high = putAt(rules, 1, kVase, 300, 850);
  const std::vector<TouchMeRules::OnScreen> shown = rules.onScreen();
  ASSERT_EQ(shown.size(), 1u);  // the television and the vase lie below and above the screen
  EXPECT_EQ(shown[0].object, low);
  EXPECT_EQ(shown[0].is, Kind::Tibos);
  EXPECT_EQ(shown[0].x, 100);
  EXPECT_EQ(shown[0].y, 50);
  EXPECT_EQ(rules.screenY(high), 850);
  EXPECT_EQ(objectCount(rules), 3u);
}

TEST(TouchMeRules, AWholeGameKeepsItsSpeedInBoundsAndItsMoneyAHundredATibos) {
  for (long seed : {2L, 8L, 21L}) {
    srand48(seed);
    TouchMeRules rules(kTouchLayout);
    rules.fillForStart({});
    rules.start();
    const float k = rules.scaleFactor;
    int tibosTapped = 0;
    for (int frame = 1; frame <= 60 * 120 && !rules.over; ++frame) {
      rules.frame();
      if (frame % 15 == 0) rules.quarter({});
      if (frame % 9 != 0 || rules.over) continue;
      // The lowest Tibos on screen not yet tapped, tapped on its middle.
      const TouchMeRules::OnScreen* lowest = nullptr;
      const std::vector<TouchMeRules::OnScreen> shown = rules.onScreen();
      for (const TouchMeRules::OnScreen& s : shown)
        if (s.is == Kind::Tibos && !rules.at(s.object).tapped && (!lowest || s.y < lowest->y)) lowest = &s;
      if (!lowest) continue;
      const TouchMeRules::Tap tap = rules.tap(lowest->x, lowest->y);
      for (const TouchMeRules::Hit& hit : tap.hits) tibosTapped += hit.is == Kind::Tibos;
      // A tap from just above -11 steps past it by 0.8 at most (quick taps from the start stop at -11.1).
      ASSERT_GE(rules.speed, -11.8f * k - 1e-3f) << seed;
      ASSERT_LE(rules.speed, -3.5f * k + 1e-3f) << seed;
      for (int n = 0; n < TouchMeRules::kPanels; ++n) {
        ASSERT_GT(rules.panelY(n), -1.5f * kTouchLayout.panelHeight) << seed;  // recycled in time
        ASSERT_LT(rules.panelY(n), 3 * kTouchLayout.panelHeight) << seed;
      }
    }
    EXPECT_EQ(rules.money, 100.0f * float(tibosTapped)) << seed;
    EXPECT_GT(tibosTapped, 20) << seed;
  }
}
