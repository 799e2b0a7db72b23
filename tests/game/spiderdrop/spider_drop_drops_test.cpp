// The spiders' drops: the timer's ten random picks among idle spiders, one drop from its wait to
// its end with the draws in their order, the column picks, and a drop that survives the app
// going to the background.
#include <set>

#include "app/random_unit.h"
#include "florbin/app_delegate.h"
#include "spider_drop_game.h"

namespace {

// The spiders that run a drop.
std::set<size_t> droppingColumns(const SpiderDropGame& g) {
  std::set<size_t> out;
  for (size_t i = 0; i < g.game->spiders.size(); ++i)
    if (g.isDropping(i)) out.insert(i);
  return out;
}

}  // namespace

TEST(SpiderDropDrops, EachTickPicksTenColumnsAndStartsTheIdleOnes) {
  SpiderDropGame g;
  const size_t n = 8;  // columns on the 480-wide screen
  // The generator played by hand first: the blink's draw, then per pick a column and, for an
  // idle spider, the three draws of its drop.
  srand48(31);
  randomUnit();
  std::set<size_t> expected;
  for (int pick = 0; pick < 10; ++pick) {
    const size_t column = size_t(lrand48() % long(n));
    if (expected.insert(column).second) {
      lrand48();
      lrand48();
      lrand48();
    }
  }

  srand48(31);
  SpiderDrop* game = g.start();
  ASSERT_EQ(game->spiders.size(), n);
  EXPECT_TRUE(droppingColumns(g).empty());
  g.tick();
  EXPECT_EQ(droppingColumns(g), expected);
  EXPECT_LT(expected.size(), n);  // with this seed two columns stay idle: picks hit busy ones
}

TEST(SpiderDropDrops, ADropWaitsFallsToTheFaceLevelFadesAndEnds) {
  SpiderDropGame g;
  SpiderDrop* game = g.start();
  g.holdAllSpiders();
  eng::Sprite* spider = game->spiders[0];
  const eng::Vec2 start = spider->getPosition();

  srand48(5);
  const float u1 = randomUnit();
  const int k = SpiderDropManager::randomPick(6);
  const float u3 = randomUnit();
  srand48(5);
  game->rules.startDrop(0);
  EXPECT_EQ(spider->getOpacity(), 255);

  const double wait = double(k) + u3, fall = 1 + 4 * double(u1);
  const eng::Vec2 target{start.x, game->face->getPositionY() - 0.25f * game->faceHeight};
  g.world.advance(wait - 0.02);
  EXPECT_EQ(spider->getPosition(), start);
  g.world.advance(0.02 + fall / 2);
  EXPECT_LT(spider->getPositionY(), start.y);
  EXPECT_GT(spider->getPositionY(), target.y);
  g.world.advance(fall / 2 + 0.02);
  EXPECT_NEAR(spider->getPositionY(), target.y, 0.01);
  EXPECT_LT(spider->getOpacity(), 255);
  EXPECT_TRUE(g.scoreTexts().empty());
  g.world.advance(0.15);
  // Ended: its points fall from where it stopped, and it waits above the top edge, faded out.
  ASSERT_EQ(g.scoreTexts().size(), 1u);
  EXPECT_EQ(spider->getPosition(), eng::Vec2(start.x, 800 + game->spiderSize.height));
  EXPECT_EQ(spider->getOpacity(), 0);
  EXPECT_FALSE(g.hasHit(0));
  // The only idle spider, it is picked again within a few ticks.
  g.world.advance(0.5);
  EXPECT_TRUE(g.isDropping(0));
  EXPECT_EQ(spider->getOpacity(), 255);
}

TEST(SpiderDropDrops, AColumnPickNeverReachesTheNumberOfColumns) {
  // The largest draw as a fraction rounds up to 1.0 in float; taken modulo it stays a column.
  const long largest = 2147483647L;
  EXPECT_EQ(float(double(largest) / 2147483648.0), 1.0f);
  for (int n = 1; n <= 16; ++n) {
    for (long draw : {0L, 1L, largest - 1, largest}) {
      const int column = SpiderDropManager::pickOf(draw, n);
      EXPECT_GE(column, 0);
      EXPECT_LT(column, n) << "draw " << draw << " of " << n;
      EXPECT_EQ(column, int(draw % n));
    }
  }
}

TEST(SpiderDropDrops, ALongGameOnlyEverStartsSpidersOfItsColumns) {
  SpiderDropGame g;
  SpiderDrop* game = g.start();
  // The face out of reach at the far right, so the game goes on; every column gets its drops.
  std::set<size_t> seen;
  for (int t = 0; t < 400; ++t) {
    g.faceAway();
    g.tick();
    for (size_t c : droppingColumns(g)) seen.insert(c);
  }
  EXPECT_FALSE(game->isGameOver);
  EXPECT_EQ(seen.size(), game->spiders.size());
  for (size_t c : seen) EXPECT_LT(c, game->spiders.size());
}

TEST(SpiderDropDrops, GoingToTheBackgroundMidDropResumesEverySpiderWhereItWas) {
  SpiderDropGame g;
  AppDelegate app;  // its background and foreground steps pause and resume the runtime
  ASSERT_TRUE(g.world.engine().launch(app));
  SpiderDrop* game = g.start();
  g.faceAway();  // nothing hits
  g.world.advance(3.0);
  std::vector<eng::Vec2> before;
  std::vector<bool> dropping;
  for (size_t i = 0; i < game->spiders.size(); ++i) {
    before.push_back(game->spiders[i]->getPosition());
    dropping.push_back(g.isDropping(i));
  }
  const float scoreBefore = game->rules.score;

  g.world.engine().enterBackground();
  g.world.advance(20.0);
  for (size_t i = 0; i < game->spiders.size(); ++i) EXPECT_EQ(game->spiders[i]->getPosition(), before[i]) << i;
  EXPECT_EQ(game->rules.score, scoreBefore);
  g.world.engine().enterForeground();

  for (size_t i = 0; i < game->spiders.size(); ++i) {
    EXPECT_EQ(game->spiders[i]->getPosition(), before[i]) << i;
    EXPECT_EQ(g.isDropping(i), dropping[i]) << i;
  }
  g.world.advance(0.5);
  bool moved = false;
  for (size_t i = 0; i < game->spiders.size(); ++i) moved |= game->spiders[i]->getPosition() != before[i];
  EXPECT_TRUE(moved);
}
