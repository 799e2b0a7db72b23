// SpiderDrop's rules on plain numbers, without pictures or frames: the columns and where things
// start, the tick's picks and the draws of a drop in the game's order, the timing of a drop
// (wait, fall, fade, end), hits at the hit distance and only one a call, the points of an end by
// its distance, the face's slide, and the third hit that freezes everything.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "app/random_unit.h"
#include "games/spiderdrop/spider_drop_manager.h"
#include "games/spiderdrop/spider_drop_rules.h"

namespace {

using Spot = SpiderDropRules::Spot;
using Phase = SpiderDropRules::Phase;

// A 480 x 800 screen, a face 120 x 110 and spiders 60 x 50: eight columns, a hit within 90.
constexpr SpiderDropRules::Layout kSpiderLayout{480, 800, 120, 110, 60, 50};
constexpr double kSpiderFrame = 1.0 / 60;

// What the rules told, in order.
struct HeardFromSpiders {
  std::vector<int> hits;
  std::vector<int> points;
  std::vector<Spot> scoredAt;
  int overs = 0;
};

class SpiderDropRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heard = {};
    srand48(11);
    rules = SpiderDropRules(kSpiderLayout);
    rules.listen({.hit = [this](int c) { heard.hits.push_back(c); },
                  .scored =
                      [this](Spot at, int p) {
                        heard.points.push_back(p);
                        heard.scoredAt.push_back(at);
                      },
                  .over = [this] { ++heard.overs; }});
    face = rules.face();
  }
  // Every spider held still where it is, out of the tick's picks.
  void holdAll() {
    for (int c = 0; c < rules.columns(); ++c) rules.hold(c, rules.spider(c).at);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rules.advance(kSpiderFrame);
  }
  SpiderDropRules rules;
  HeardFromSpiders heard;
  Spot face;
};

// The wait and the fall of the next drop from the seed, drawn as a drop draws them (the fall's
// length, the wait's whole seconds, its fraction); the generator is left seeded again.
std::pair<double, double> dropTimes(long seed) {
  srand48(seed);
  const float u1 = randomUnit();
  const int k = SpiderDropManager::randomPick(6);
  const float u3 = randomUnit();
  srand48(seed);
  return {double(float(k) + u3), double(1 + 4 * u1)};
}

Spot beside(Spot a, float dx, float dy) { return {a.x + dx, a.y + dy}; }

}  // namespace

TEST_F(SpiderDropRulesTest, OneColumnPerSpiderWidthEverySpiderAboveTheTopEdgeTheFaceLow) {
  ASSERT_EQ(rules.columns(), 8);
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(rules.spider(c).at, (Spot{30 + 60.0f * float(c), 825})) << c;
    EXPECT_EQ(rules.spider(c).phase, Phase::Idle);
    EXPECT_TRUE(rules.hasThread(c));
  }
  EXPECT_EQ(face, (Spot{240, 165}));
  EXPECT_EQ(rules.hitDistance, 90);
  // A screen a little narrower than nine spiders leaves the rest empty on the right.
  EXPECT_EQ(SpiderDropRules({539, 800, 120, 110, 60, 50}).columns(), 8);
  EXPECT_EQ(SpiderDropRules({540, 800, 120, 110, 60, 50}).columns(), 9);
  EXPECT_EQ(SpiderDropRules({480, 800, 120, 110, 0, 50}).columns(), 0);
}

TEST_F(SpiderDropRulesTest, ATickDrawsTenColumnsAndStartsTheIdleOnesWithTheirThreeDraws) {
  rules.hold(2, rules.spider(2).at);  // busy: passed over
  srand48(31);
  std::set<int> expected;
  for (int pick = 0; pick < 10; ++pick) {
    const int column = int(lrand48() % 8);
    if (column != 2 && expected.insert(column).second) {
      lrand48();
      lrand48();
      lrand48();
    }
  }
  const long next = lrand48();

  srand48(31);
  rules.tick();
  std::set<int> dropping;
  for (int c = 0; c < 8; ++c)
    if (rules.spider(c).phase == Phase::Waiting) dropping.insert(c);
  EXPECT_EQ(dropping, expected);
  EXPECT_EQ(rules.spider(2).phase, Phase::Held);
  EXPECT_EQ(lrand48(), next);  // nothing else was drawn
}

TEST_F(SpiderDropRulesTest, ADropWaitsFallsToBelowTheFacesMiddleFadesAndEndsWithItsPoints) {
  holdAll();
  const Spot start = rules.spider(0).at;
  const auto [wait, fall] = dropTimes(5);
  rules.startDrop(0);
  const Spot target{start.x, face.y - 0.25f * kSpiderLayout.faceHeight};

  struct Moment {
    double at;  // seconds since the start
    Phase phase;
  } moments[] = {{wait - 0.02, Phase::Waiting},
                 {wait + fall / 2, Phase::Falling},
                 {wait + fall + 0.05, Phase::Fading},
                 {wait + fall + 0.16, Phase::Idle}};
  double now = 0;
  for (const Moment& m : moments) {
    while (now + 1e-9 < m.at) {
      rules.advance(kSpiderFrame);
      now += kSpiderFrame;
    }
    EXPECT_EQ(rules.spider(0).phase, m.phase) << m.at;
  }
  ASSERT_EQ(heard.points.size(), 1u);
  EXPECT_EQ(heard.scoredAt[0], target);                 // it scored where its fall ended
  EXPECT_EQ(heard.points[0], 25);                       // 212 pixels, 1.77 face widths, from the face's middle
  EXPECT_EQ(rules.spider(0).at, (Spot{start.x, 850}));  // back above the top edge, faded out
  EXPECT_EQ(rules.spider(0).faded, 1);
}

TEST_F(SpiderDropRulesTest, TimeLeftOverByOneStepGoesToTheNextInTheSameFrame) {
  holdAll();
  const auto [wait, fall] = dropTimes(9);
  const Spot start = rules.spider(3).at;
  rules.startDrop(3);
  const Spot target{start.x, 137.5f};

  rules.advance(wait + fall / 4);  // one long frame through the wait and a quarter of the fall
  EXPECT_EQ(rules.spider(3).phase, Phase::Falling);
  EXPECT_NEAR(rules.spider(3).at.y, start.y + (target.y - start.y) / 4, 0.01);
  rules.advance(0.75 * fall + 0.05);  // the rest of the fall and a third of the fade
  EXPECT_EQ(rules.spider(3).phase, Phase::Fading);
  EXPECT_NEAR(rules.spider(3).faded, 1.0 / 3, 0.01);
  EXPECT_EQ(rules.spider(3).at, target);
}

TEST_F(SpiderDropRulesTest, ASpiderHitsAtTheHitDistanceAndNotBeyond) {
  struct Case {
    float dx, dy;
    bool hit;
  } cases[] = {{90, 0, true}, {90.5f, 0, false}, {0, -90, true}, {54, 72, true}, {54, 72.5f, false}, {0, 0, true}};
  for (const Case& c : cases) {
    SetUp();
    holdAll();
    rules.hold(3, beside(face, c.dx, c.dy));
    rules.hitTest();
    EXPECT_EQ(rules.hits, c.hit ? 1 : 0) << c.dx << "," << c.dy;
    EXPECT_EQ(rules.spider(3).hitThisDrop, c.hit);
    EXPECT_EQ(rules.hasThread(3), !c.hit);
    EXPECT_EQ(heard.hits, c.hit ? std::vector<int>{3} : std::vector<int>{});
  }
}

TEST_F(SpiderDropRulesTest, OneHitACallTheFirstColumnFirstAndASpiderThatHitHitsNoMoreInItsDrop) {
  holdAll();
  rules.hold(5, face);
  rules.hold(4, beside(face, 0, 10));
  rules.hitTest();
  EXPECT_EQ(heard.hits, std::vector<int>{4});
  rules.hitTest();
  EXPECT_EQ(heard.hits, (std::vector<int>{4, 5}));
  rules.hitTest();  // both have hit in their drops
  EXPECT_EQ(rules.hits, 2);
  // The end of its drop readies it to hit again, without points.
  rules.endDrop(4);
  EXPECT_TRUE(heard.points.empty());
  EXPECT_TRUE(rules.hasThread(4));
  rules.hold(4, face);
  rules.hitTest();
  EXPECT_EQ(rules.hits, 3);
}

TEST_F(SpiderDropRulesTest, TheEndOfADropScoresByItsDistanceEachEdgeToTheCloserBand) {
  struct Case {
    float faceWidths;
    int points;
  } cases[] = {{0.7f, -100}, {1.0f, 50},  {1.25f, 50}, {1.26f, 25}, {2.0f, 25},
               {2.01f, 15},  {2.75f, 15}, {2.76f, 10}, {-2.0f, 25}, {3.5f, 10}};
  for (const Case& c : cases) {
    SetUp();
    holdAll();
    const Spot end = beside(face, c.faceWidths * kSpiderLayout.faceWidth, 0);
    rules.hold(6, end);
    // Within the hit distance the end's own hit test comes first: no points then.
    const bool hits = c.points == -100;
    rules.endDrop(6);
    EXPECT_EQ(rules.hits, hits ? 1 : 0) << c.faceWidths;
    EXPECT_EQ(heard.points, hits ? std::vector<int>{} : std::vector<int>{c.points}) << c.faceWidths;
    EXPECT_EQ(rules.score, hits ? 0 : float(c.points)) << c.faceWidths;
    EXPECT_EQ(rules.spider(6).at, (Spot{end.x, 850}));
  }
}

TEST_F(SpiderDropRulesTest, OfTwoSpidersOnTheFaceTheLaterColumnEndsWithinReachAndLosesAHundred) {
  holdAll();
  rules.hold(0, beside(face, -5, 0));
  rules.hold(2, beside(face, 5, 0));
  rules.endDrop(2);
  EXPECT_EQ(heard.hits, std::vector<int>{0});
  EXPECT_EQ(heard.points, std::vector<int>{-100});
  EXPECT_EQ(rules.score, -100);
}

TEST_F(SpiderDropRulesTest, TheThirdHitEndsTheGameAtOnceAndFreezesEveryDrop) {
  for (int c : {0, 1, 7}) rules.startDrop(c);
  frames(30);
  const std::vector<Spot> falling = {rules.spider(0).at, rules.spider(1).at, rules.spider(7).at};
  rules.hits = 2;
  rules.hold(4, face);
  rules.tick();
  ASSERT_TRUE(rules.over);
  EXPECT_EQ(rules.hits, 3);
  EXPECT_EQ(heard.overs, 1);
  frames(600);
  std::vector<Spot> after = {rules.spider(0).at, rules.spider(1).at, rules.spider(7).at};
  EXPECT_EQ(after, falling);  // frozen where they were, none ended
  EXPECT_TRUE(heard.points.empty());
  // Nothing more happens: ends, hits, ticks and taps alike.
  rules.endDrop(0);
  rules.hold(2, face);
  rules.hitTest();
  rules.tick();
  rules.slideFace(face.x + 300);
  frames(60);
  EXPECT_TRUE(heard.points.empty());
  EXPECT_EQ(rules.hits, 3);
  EXPECT_EQ(rules.face(), face);
  EXPECT_EQ(heard.overs, 1);
}

TEST_F(SpiderDropRulesTest, ATapSlidesTheFaceSidewaysAtMostSixtyFiveHundredthsOfAWidth) {
  // 300 pixels a second on a 320-wide screen: 450 on this one.
  struct Case {
    float tapDx;
    float moved;
  } cases[] = {{0, 0}, {240, 78}, {-240, -78}, {78, 78}, {30, 30}, {-36, -36}, {78.5f, 78}};
  for (const Case& c : cases) {
    SetUp();
    holdAll();
    rules.slideFace(face.x + c.tapDx);
    const double seconds = std::abs(c.moved) / 450.0;
    rules.advance(seconds / 2);
    EXPECT_NEAR(rules.face().x, face.x + c.moved / 2, 0.01) << c.tapDx;
    frames(int(seconds * 60) + 2);
    EXPECT_FLOAT_EQ(rules.face().x, face.x + c.moved) << c.tapDx;
    EXPECT_EQ(rules.face().y, face.y);
  }
}

TEST_F(SpiderDropRulesTest, AHitStopsTheSlideAndANewTapReplacesIt) {
  holdAll();
  rules.slideFace(face.x + 240);
  frames(3);
  const float x = rules.face().x;
  ASSERT_GT(x, face.x);
  rules.hold(5, rules.face());
  rules.hitTest();
  frames(30);
  EXPECT_EQ(rules.face().x, x);

  rules.slideFace(x + 20);
  frames(3);
  rules.slideFace(x - 240);  // back the other way, from where it stands
  frames(60);
  EXPECT_FLOAT_EQ(rules.face().x, x + 20 - 78);
}

TEST_F(SpiderDropRulesTest, AWholeGameEndsOnTheThirdHitItsScoreTheSumOfItsPoints) {
  size_t ends = 0;
  for (long seed : {1L, 2L, 3L, 4L, 5L}) {
    SetUp();
    srand48(seed);
    int frame = 0;
    while (!rules.over && frame < 60 * 600) {
      rules.advance(kSpiderFrame);
      if (++frame % 3 == 0) rules.tick();
      if (frame % 97 == 0) rules.slideFace(float(frame % 480));
    }
    ASSERT_TRUE(rules.over) << seed;
    EXPECT_EQ(rules.hits, 3);
    EXPECT_EQ(heard.hits.size(), 3u);
    float sum = 0;
    for (int p : heard.points) {
      EXPECT_TRUE(p == -100 || p == 10 || p == 15 || p == 25 || p == 50) << p;
      sum += float(p);
    }
    EXPECT_EQ(rules.score, sum) << seed;
    ends += heard.points.size();
  }
  EXPECT_GT(ends, 10u);
}

TEST_F(SpiderDropRulesTest, MovesGoOnInTheOrderTheyStartedWithinAFrame) {
  // The spider of column 4 ends its drop 41 pixels from the face's middle: a hit, unless the
  // face has slid 78 pixels to the left first. Within one long frame the move that started
  // first goes first; a hit stops a slide that has not gone on yet.
  struct Case {
    bool slideFirst;
    int hits;
    std::vector<int> points;
    float faceX;
  } cases[] = {{true, 0, {50}, 162}, {false, 1, {}, 240}};
  for (const Case& c : cases) {
    SetUp();
    holdAll();
    if (c.slideFirst) rules.slideFace(0);
    rules.startDrop(4);
    if (!c.slideFirst) rules.slideFace(0);
    rules.advance(12);
    EXPECT_EQ(rules.hits, c.hits) << c.slideFirst;
    EXPECT_EQ(heard.points, c.points) << c.slideFirst;
    EXPECT_EQ(rules.face().x, c.faceX) << c.slideFirst;
  }
}
