// The SpiderDrop scene as built: what sits where with which z-order and tag, one spider per
// column on each screen size, the threads the layer draws, and the blinking face.
#include "app/random_unit.h"
#include "spider_drop_game.h"

namespace {

// Starts real SpiderDrop games and compares the built scene with the layout, the drawn threads and
// the rules' positions. Tests needing several screens take the frame size as a parameter through
// sized, while the others use the default 480 x 800 world. A SpiderDropGame owns the run and start
// returns the scene; tests of a still picture then hold the spiders before placing or sampling
// anything. Pictures follow the rules object, so positions are set through the game helper and
// read back from the sprites.
class SpiderDropSizes : public ::testing::TestWithParam<eng::Size> {};

eng::Vec2 face(const SpiderDrop* game) { return game->face->getPosition(); }

GameWorld::Options sized(eng::Size frame) {
  GameWorld::Options o;
  o.frame = frame;
  return o;
}

}  // namespace

TEST(SpiderDropScene, ChildrenCarryTheirPicturesZOrdersAndTags) {
  SpiderDropGame g;
  SpiderDrop* game = g.start();
  ASSERT_NE(game, nullptr);
  const float W = 480, H = 800;

  auto* background = game->getChildByTag<eng::Sprite>(-1);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getFile(), "bg/bg_home.jpg");
  EXPECT_EQ(background->getLocalZOrder(), -1);
  EXPECT_EQ(background->getPosition(), eng::Vec2(W / 2, H / 2));

  ASSERT_EQ(game->getChildByTag(0), game->gameOverLayer);
  // Above the spiders, whose z-orders begin at 10 and rise by one a column, so the dark layer
  // covers them once it is shown. It exists from the start but stays invisible.
  EXPECT_EQ(game->gameOverLayer->getLocalZOrder(), 99);
  EXPECT_FALSE(game->gameOverLayer->isVisible());
  EXPECT_EQ(game->gameOverLayer->getColor(), (eng::Color3B{0, 0, 0}));
  EXPECT_EQ(game->gameOverLayer->getOpacity(), 200);
  EXPECT_EQ(game->gameOverLayer->getPosition(), eng::Vec2(0, 0));

  ASSERT_EQ(game->getChildByTag(1), game->face);
  EXPECT_EQ(game->face->getFile(), "games/spider_drop/tibos_face.png");
  EXPECT_EQ(game->face->getLocalZOrder(), 1);
  const eng::Size fs = game->face->getContentSize();
  EXPECT_EQ(game->faceWidth, fs.width);
  EXPECT_EQ(game->faceHeight, fs.height);
  // The face's middle is one and a half of its heights up, which leaves a full face height free
  // below it.
  EXPECT_EQ(game->face->getPosition(), eng::Vec2(W / 2, 1.5f * fs.height));
  EXPECT_FLOAT_EQ(game->scaleFactor, W / 320);

  ASSERT_EQ(game->face->getChildByTag(4), game->mouth);
  EXPECT_EQ(game->mouth->getFile(), "games/spider_drop/mouth/mouth_normal.png");
  EXPECT_EQ(game->mouth->getLocalZOrder(), 3);
  // The mouth is a child of the face, so its place is a fraction of the face's size and it moves
  // along when the face slides.
  EXPECT_EQ(game->mouth->getPosition(), eng::Vec2(0.5f * fs.width, 0.29f * fs.height));
}

TEST(SpiderDropScene, SixEyeSpritesSitOnTheFace) {
  SpiderDropGame g;
  SpiderDrop* game = g.start();
  const eng::Size fs = game->face->getContentSize();
  struct Part {
    int tag, z;
    const char* file;
    bool mirrored;
  } parts[] = {{5, 4, "games/spider_drop/eyes/eye_longtrang.png", true},
               {6, 5, "games/spider_drop/eyes/eye_longden.png", false},
               {7, 6, "games/spider_drop/eyes/eye_normal.png", true},
               {8, 7, "games/spider_drop/eyes/eye_longtrang.png", false},
               {9, 8, "games/spider_drop/eyes/eye_longden.png", false},
               {10, 9, "games/spider_drop/eyes/eye_normal.png", false}};
  for (const Part& p : parts) {
    auto* sprite = game->face->getChildByTag<eng::Sprite>(p.tag);
    ASSERT_NE(sprite, nullptr) << p.tag;
    EXPECT_EQ(sprite->getLocalZOrder(), p.z) << p.tag;
    EXPECT_EQ(sprite->getScaleX(), p.mirrored ? -1 : 1) << p.tag;
    // The blink has already begun to swap the pictures of tags 7 and 10, so their file depends on
    // the moment and is not compared.
    if (p.tag != 7 && p.tag != 10) {  // the lids are blinking already
      EXPECT_EQ(sprite->getFile(), p.file) << p.tag;
    }
  }
  auto at = [&](int tag) { return game->face->getChildByTag(tag)->getPosition(); };
  // The width of this sprite scales both offsets below, the vertical one too. The horizontal
  // offsets have opposite signs, so both sprites lean towards the middle of the face.
  const float iw = game->face->getChildByTag(6)->getContentSize().width;
  EXPECT_EQ(at(5), eng::Vec2(0.29f * fs.width, 0.56f * fs.height));
  EXPECT_EQ(at(8), eng::Vec2(0.71f * fs.width, 0.56f * fs.height));
  EXPECT_EQ(at(6), at(5) + eng::Vec2(0.4f * iw, 0.3f * iw));
  EXPECT_EQ(at(9), at(8) + eng::Vec2(-0.4f * iw, 0.3f * iw));
  EXPECT_EQ(at(7), at(5));
  EXPECT_EQ(at(10), at(8));
  EXPECT_EQ(game->leftEyelid, game->face->getChildByTag(7));
  EXPECT_EQ(game->rightEyelid, game->face->getChildByTag(10));
}

TEST_P(SpiderDropSizes, OneSpiderPerColumnAboveTheTopEdge) {
  const eng::Size frame = GetParam();
  SpiderDropGame g(sized(frame));
  SpiderDrop* game = g.start();
  const eng::Size ss = eng::Sprite::create("games/spider_drop/spider.png")->getContentSize();
  // Rounds down to whole columns. With a spider 60 wide, a 480 wide frame gives 8, and the first
  // two stand at x = 30 and x = 90.
  const size_t n = size_t(frame.width / ss.width);
  ASSERT_EQ(game->spiders.size(), n);
  EXPECT_GE(n, 4u);
  // Half a spider plus half a face: 60 and 120 wide would give 30 + 60 = 90.
  EXPECT_FLOAT_EQ(game->rules.hitDistance, 0.5f * ss.width + 0.5f * game->faceWidth);
  for (size_t i = 0; i < n; ++i) {
    eng::Sprite* spider = game->spiders[i];
    EXPECT_EQ(spider->getParent(), game);
    EXPECT_EQ(spider->getFile(), "games/spider_drop/spider.png");
    // The first spider shares tag 10 with the right eyelid. They do not clash, because the lid is
    // a child of the face and the spider a child of the scene.
    EXPECT_EQ(spider->getTag(), int(10 + i));
    EXPECT_EQ(spider->getLocalZOrder(), int(10 + i));
    // Still waiting on the first frame: no drop starts before the timer's first tick.
    EXPECT_EQ(spider->getPosition(), eng::Vec2((float(i) + 0.5f) * ss.width, frame.height + 0.5f * ss.height));
  }
  // The rest of the width stays empty on the right.
  EXPECT_LE(float(n) * ss.width, frame.width);
  EXPECT_GT(float(n + 1) * ss.width, frame.width);
  // The face fits on the screen and the spiders fall to a spot above the bottom edge.
  EXPECT_GE(game->face->getPositionY() - 0.5f * game->faceHeight, 0);
  EXPECT_TRUE(game->isScheduled(&SpiderDrop::spiderTimer));
}

// Runs both parameterized tests of this suite on each size, including the one further down that
// follows the pictures frame by frame.
INSTANTIATE_TEST_SUITE_P(ThreeScreens, SpiderDropSizes,
                         ::testing::Values(eng::Size{320, 480}, eng::Size{480, 800}, eng::Size{800, 1280}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the size
                           // is joined with an x, as in 480x800.
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

TEST(SpiderDropScene, ThreadsHangFromTheTopEdgeToEverySpiderThatCanHit) {
  SpiderDropGame g;
  SpiderDrop* game = g.start();
  // Held spiders take no part in the timer's picks, so the positions set below stay as they are
  // until the threads are drawn.
  g.holdAllSpiders();
  g.place(1, {90, 500});
  g.place(4, face(game));
  game->rules.hitTest();  // it has hit in its drop
  // Moving the spider off the face does not give its thread back, since the hit lasts until its
  // drop ends. The new spot is one that no other spider has, so a thread drawn to it by mistake
  // would be recognised.
  g.place(4, {270, 300});
  const std::vector<LineRecorder::Line> lines = g.threads();
  ASSERT_EQ(lines.size(), game->spiders.size() - 1);
  bool sawSpider1 = false;
  for (const auto& line : lines) {
    EXPECT_EQ(line.from.y, 800);
    EXPECT_EQ(line.from.x, line.to.x);
    EXPECT_EQ(line.color, (eng::Color4F{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(line.width, 1);
    EXPECT_NE(line.to, eng::Vec2(270, 300));
    sawSpider1 |= line.to == eng::Vec2(90, 500);
  }
  EXPECT_TRUE(sawSpider1);
}

TEST(SpiderDropScene, ThreadsAreDrawnAboveTheBackgroundAndBelowEverythingElse) {
  SpiderDropGame g;
  SpiderDrop* game = g.start();
  // The layer draws itself between its children below z-order 0 and those from 0 on.
  int below = 0;
  for (const auto& child : game->getChildren()) {
    if (child->getLocalZOrder() < 0) {
      ++below;
      EXPECT_EQ(child->getTag(), -1);
    }
  }
  EXPECT_EQ(below, 1);
}

TEST(SpiderDropScene, BothLidsBlinkTogetherAtOneSteadyPaceChosenWhenTheGameStarts) {
  SpiderDropGame g;
  // The generator is seeded twice, so the test draws the same number as the game. This needs the
  // pause to be the first draw in start: a draw put before it would change the pace and fail the
  // test.
  srand48(77);
  const float pause = 2.5f + randomUnit();
  srand48(77);
  SpiderDrop* game = g.start();
  // Without drops there can be no hit, and so no end of the game during the seconds of sampling.
  g.holdAllSpiders();
  // Sample the lids every frame for three rounds: both always show the same picture, and the
  // lids close (eye_100) once per round of 0.4 s + the pause.
  std::vector<double> closings;
  bool wasClosed = false;
  const double start = g.world.engine().time();
  // With a pause of 2.8 s a round takes 3.2 s, so this makes 3 * 3.2 * 60 + 30 = 606 frames; the
  // extra half second leaves room for the third closing.
  for (int frame = 0; frame < int(3 * (0.4 + pause) * 60) + 30; ++frame) {
    ASSERT_EQ(game->leftEyelid->getFile(), game->rightEyelid->getFile());
    const bool closed = game->leftEyelid->getFile() == "games/spider_drop/eyes/eye_100.png";
    // Notes just the change from open to closed, so a lid that stays closed for several frames
    // counts once.
    if (closed && !wasClosed) closings.push_back(g.world.engine().time() - start);
    wasClosed = closed;
    g.world.advance(1.0 / 60);
  }
  ASSERT_GE(closings.size(), 3u);
  // Closings are seen at whole frames, so the time between two of them can be off by about one
  // frame.
  for (size_t i = 1; i < closings.size(); ++i) EXPECT_NEAR(closings[i] - closings[i - 1], 0.4 + pause, 1.5 / 60);
  EXPECT_EQ(game->leftEyelid->getNumberOfRunningActions(), 1u);  // the endless blink
}

TEST_P(SpiderDropSizes, EveryPictureStandsWhereTheRulesHaveItFrameByFrame) {
  SpiderDropGame g(sized(GetParam()));
  SpiderDrop* game = g.start();
  for (int f = 0; f < 60 * 8 && !game->isGameOver; ++f) {
    // Taps the right edge at frame 0, the left at 45, the right again at 90 and so on, which keeps
    // the face sliding back and forth while spiders fall.
    if (f % 45 == 0) g.world.tap(f % 90 ? 0 : GetParam().width, 100);
    g.world.advance(1.0 / 60);
    ASSERT_EQ(game->face->getPosition(), g.facePosition()) << f;
    for (int c = 0; c < game->rules.columns(); ++c) {
      const SpiderDropRules::Spider& s = game->rules.spider(c);
      ASSERT_EQ(game->spiders[size_t(c)]->getPosition(), eng::Vec2(s.at.x, s.at.y)) << f;
      // Shown while it waits and falls, then fading to nothing by the end of its drop.
      ASSERT_NEAR(game->spiders[size_t(c)]->getOpacity(), 255 * (1 - s.faded), 0.5f) << f;
    }
  }
}
