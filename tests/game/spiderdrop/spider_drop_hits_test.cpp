// Hits and points: a spider touching the face, two at once, a spider that hit, the points bands
// with their edges, the falling points texts, and the third hit that ends the game.
#include "spider_drop_game.h"

namespace {

class SpiderDropHits : public ::testing::Test {
 protected:
  void SetUp() override {
    game = g.start();
    g.holdAllSpiders();
    eng::audio().clearHistory();
    face = g.facePosition();
  }
  // Ends the drop of a held spider standing at `at`, as its action sequence would.
  void endDropAt(size_t column, eng::Vec2 at) {
    g.place(column, at);
    game->rules.endDrop(int(column));
    game->showRules();
  }
  SpiderDropGame g;
  SpiderDrop* game = nullptr;
  eng::Vec2 face;
};

bool mouthShows(const SpiderDrop* game, const std::string& file) { return game->mouth->getFile() == file; }

}  // namespace

TEST_F(SpiderDropHits, ASpiderOnTheFaceHitsItAndCarriesItsTagNegated) {
  g.place(3, face + eng::Vec2{game->rules.hitDistance, 0});  // exactly at the hit distance
  g.tick();
  EXPECT_TRUE(g.hasHit(3));
  EXPECT_EQ(game->rules.hits, 1);
  EXPECT_EQ(SpiderDropGame::painSounds(), 1);
  EXPECT_FALSE(game->isGameOver);
  // The pained mouth runs and the whole face (eyes and mouth with it) blinks three times in 0.45 s.
  EXPECT_EQ(game->mouth->getNumberOfRunningActions(), 1u);
  g.world.advance(0.03);
  EXPECT_LT(game->face->getDisplayedOpacity(), 255);
  EXPECT_LT(game->mouth->getDisplayedOpacity(), 255);
  g.world.advance(0.27);
  EXPECT_TRUE(mouthShows(game, "games/spider_drop/mouth/mouth_hurt100.png")) << game->mouth->getFile();
  g.world.advance(0.2);
  EXPECT_EQ(game->face->getOpacity(), 255);
  EXPECT_EQ(game->face->getNumberOfRunningActions(), 0u);
  // Once hit, it hits no more in this drop, and its thread is gone.
  g.world.advance(0.3);
  EXPECT_EQ(game->rules.hits, 1);
  for (const auto& line : g.threads()) EXPECT_NE(line.to, game->spiders[3]->getPosition());
}

TEST_F(SpiderDropHits, JustOutsideTheHitDistanceNothingHappens) {
  g.place(3, face + eng::Vec2{game->rules.hitDistance + 0.5f, 0});
  g.world.advance(0.3);
  EXPECT_EQ(game->rules.hits, 0);
  EXPECT_FALSE(g.hasHit(3));
  EXPECT_EQ(SpiderDropGame::painSounds(), 0);
}

TEST_F(SpiderDropHits, EachHitPlaysOneOfTheTwoPainSoundsByAnOddOrEvenDraw) {
  for (long seed : {1L, 2L, 3L, 4L, 5L, 6L}) {
    eng::audio().clearHistory();
    game->rules.hits = 0;
    game->rules.endDrop(2);  // ready to hit again
    g.place(2, face);
    srand48(seed);
    const bool odd = lrand48() % 2 == 1;
    srand48(seed);
    game->rules.hitTest();
    ASSERT_EQ(SpiderDropGame::effects().size(), 1u);
    EXPECT_EQ(SpiderDropGame::effects()[0], odd ? "sounds/pain_ouch.mp3" : "sounds/pain_ow.mp3") << seed;
  }
}

TEST_F(SpiderDropHits, TwoSpidersAtTheFaceInOneTickOnlyTheFirstColumnHitsThenTheOther) {
  g.place(5, face);
  g.place(4, face + eng::Vec2{0, 10});
  game->rules.hitTest();
  EXPECT_TRUE(g.hasHit(4));
  EXPECT_FALSE(g.hasHit(5));
  EXPECT_EQ(game->rules.hits, 1);
  // The next tick, 0.05 s later, the other one hits if it is still close.
  g.tick();
  EXPECT_TRUE(g.hasHit(5));
  EXPECT_EQ(game->rules.hits, 2);
  EXPECT_EQ(SpiderDropGame::painSounds(), 2);
}

TEST_F(SpiderDropHits, TheOtherOfTwoMayEndItsDropCloseAndLoseAHundred) {
  // Two spiders on the face as the later column's drop ends: the check at its end hits the
  // earlier column, so the later one, still able to hit, ends within reach and loses 100.
  g.place(0, face + eng::Vec2{-5, 0});
  endDropAt(2, face + eng::Vec2{5, 0});
  EXPECT_TRUE(g.hasHit(0));
  EXPECT_FALSE(g.hasHit(2));
  EXPECT_EQ(game->rules.hits, 1);
  ASSERT_EQ(g.scoreTexts().size(), 1u);
  EXPECT_EQ(g.scoreTexts()[0]->getString(), "-100");
  EXPECT_EQ(game->rules.score, -100);
}

TEST_F(SpiderDropHits, ASpiderThatHitDoesNotScoreAndCanHitAgainOnALaterDrop) {
  eng::Sprite* spider = game->spiders[3];
  game->rules.hold(3, {face.x, spider->getPositionY()});  // its column above the face
  srand48(8);
  game->rules.startDrop(3);
  for (int t = 0; t < 400 && game->rules.hits == 0; ++t) g.tick();
  ASSERT_EQ(game->rules.hits, 1);
  EXPECT_TRUE(g.hasHit(3));
  // It falls on without a thread to the end of its drop, where it scores nothing.
  for (int t = 0; t < 200 && g.hasHit(3); ++t) g.tick();
  EXPECT_TRUE(g.scoreTexts().empty());
  EXPECT_EQ(game->rules.score, 0);
  EXPECT_FALSE(g.hasHit(3));  // able to hit again
  EXPECT_EQ(spider->getPositionX(), face.x);

  // Its next drop (the timer starts it, the only idle spider) hits the face again.
  for (int t = 0; t < 400 && game->rules.hits == 1; ++t) g.tick();
  EXPECT_EQ(game->rules.hits, 2);
  EXPECT_TRUE(g.hasHit(3));
}

namespace {
struct Band {
  float faceWidths;  // the spider's distance from the face's centre, straight sideways
  int points;
  const char* text;
};
void PrintTo(const Band& b, std::ostream* os) { *os << b.faceWidths << " face widths"; }
class SpiderDropBands : public SpiderDropHits, public ::testing::WithParamInterface<Band> {};
}  // namespace

TEST_P(SpiderDropBands, TheEndOfADropScoresByItsDistanceEachEdgeToTheCloserBand) {
  const Band band = GetParam();
  const eng::Vec2 end = face + eng::Vec2{band.faceWidths * game->faceWidth, 0};
  endDropAt(6, end);
  ASSERT_EQ(g.scoreTexts().size(), 1u);
  EXPECT_EQ(g.scoreTexts()[0]->getString(), band.text);
  EXPECT_EQ(game->rules.score, float(band.points));
  const bool pleased = band.points == 50;
  EXPECT_EQ(SpiderDropGame::countEffect("sounds/gremlin-silly.mp3"), pleased ? 1 : 0);
  EXPECT_EQ(game->mouth->getNumberOfRunningActions(), pleased ? 1u : 0u);
  // Recycled above the top edge in its place.
  EXPECT_EQ(game->spiders[6]->getPosition(), eng::Vec2(end.x, 800 + game->spiderSize.height));
}

INSTANTIATE_TEST_SUITE_P(Edges, SpiderDropBands,
                         ::testing::Values(Band{1.0f, 50, "+50"}, Band{1.25f, 50, "+50"}, Band{1.26f, 25, "+25"},
                                           Band{2.0f, 25, "+25"}, Band{2.01f, 15, "+15"}, Band{2.75f, 15, "+15"},
                                           Band{2.76f, 10, "+10"}, Band{-2.0f, 25, "+25"}, Band{3.5f, 10, "+10"}),
                         [](const auto& info) { return std::to_string(int(info.index)); });

TEST(SpiderDropPoints, BandsByDistanceWithTheirEdges) {
  const float fw = 120, hit = 90;
  struct Case {
    float distance;
    int points;
  } cases[] = {
      {0, -100},    {hit, -100},          {hit + 0.01f, 50}, {1.25f * fw, 50},         {1.25f * fw + 0.01f, 25},
      {2 * fw, 25}, {2 * fw + 0.01f, 15}, {2.75f * fw, 15},  {2.75f * fw + 0.01f, 10}, {1000, 10}};
  for (const Case& c : cases)
    EXPECT_EQ(SpiderDropManager::pointsForDistance(c.distance, hit, fw), c.points) << c.distance;
}

TEST_F(SpiderDropHits, PointsTextsFallToTheBottomAndGo) {
  endDropAt(0, face + eng::Vec2{-2.5f * game->faceWidth, 0});
  endDropAt(7, face + eng::Vec2{1.1f * game->faceWidth, -30});
  std::vector<eng::Label*> texts = g.scoreTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->getString(), "+15");
  EXPECT_EQ(texts[1]->getString(), "+50");
  EXPECT_EQ(game->rules.score, 65);
  for (eng::Label* text : texts) EXPECT_EQ(text->getLocalZOrder(), 50);
  const eng::Vec2 start = texts[1]->getPosition();
  EXPECT_EQ(start, face + eng::Vec2(1.1f * game->faceWidth, -30));
  g.world.advance(0.5);
  EXPECT_NEAR(texts[1]->getPositionY(), start.y / 2, 3);
  EXPECT_EQ(texts[1]->getPositionX(), start.x);
  g.world.advance(0.52);
  EXPECT_EQ(texts[1]->getPositionY(), 0);
  g.world.advance(0.1);
  ASSERT_EQ(g.scoreTexts().size(), 2u);
  EXPECT_EQ(texts[1]->getOpacity(), 0);  // faded out after 0.15 + 0.5 + 0.45 s
  g.world.advance(0.15);
  EXPECT_TRUE(g.scoreTexts().empty());  // gone after 1.25 s
}

TEST_F(SpiderDropHits, PointsTextsUseTheGameFontAtTwelveScaled) {
  game->showScore({100, 100}, -100);
  game->showScore({100, 100}, 0);
  std::vector<eng::Label*> texts = g.scoreTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->getString(), "-100");
  EXPECT_EQ(texts[1]->getString(), "+0");
  // Each is outlined in a dark colour, a couple of pixels wide, so it reads over the light room.
  for (eng::Label* text : texts) {
    EXPECT_NEAR(text->getOutlineWidth(), 1.25f * game->scaleFactor, 0.01f);
    EXPECT_LT(text->getOutlineColor().r, 100);
    EXPECT_EQ(text->getTextColor().r, 255);
  }
  // 12 x 1.5 on the 480-wide screen: the label is about as tall as that font.
  EXPECT_GT(texts[0]->getContentSize().height, 12);
  EXPECT_LT(texts[0]->getContentSize().height, 40);
}
