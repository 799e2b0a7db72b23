// The catalogue: points by style, angels by level, the pickers, the picture tables with their
// fall-backs, and the backgrounds that start with 01 and never repeat the one just shown.
#include <set>

#include "rescue_me_game.h"

namespace {
using M = RescueMeManager;

// The manager's values are static and outlive a test, so they are reset on both sides. The random
// generator is not reset here, which is why each test that draws seeds it first.
class RescueMeCatalogue : public ::testing::Test {
 protected:
  RescueMeCatalogue() { resetRescueMeState(); }
  ~RescueMeCatalogue() override { resetRescueMeState(); }
};

TEST_F(RescueMeCatalogue, PointsByStyle) {
  // The index is the style: 1 is the angel with 100 points, 2 to 7 the birds with 10, 8 to 10 the
  // colours with 5. Styles 0 and 11 lie just outside and earn nothing.
  const int expected[] = {0, 100, 10, 10, 10, 10, 10, 10, 5, 5, 5, 0};
  for (int s = 0; s <= 11; ++s) EXPECT_EQ(M::getScoreByBubbleStyle(s), expected[s]) << "style " << s;
  EXPECT_EQ(M::getScoreByBubbleStyle(-1), 0);
}

TEST_F(RescueMeCatalogue, AngelsByLevel) {
  const struct {
    // The levels sit on both sides of each step, such as 7 with 5 angels and 8 with 6, so a limit
    // moved by one level fails. The count doubles from 11 to 22 at level 51 and is still 22 at
    // 400.
    int level, angels;
  } cases[] = {{1, 4},  {2, 4},  {3, 5},  {7, 5},   {8, 6},   {11, 6},  {12, 7},  {16, 7},  {17, 8},
               {23, 8}, {24, 9}, {30, 9}, {31, 10}, {40, 10}, {41, 11}, {50, 11}, {51, 22}, {400, 22}};
  for (const auto& c : cases) EXPECT_EQ(M::getMaxNumberOfAngels(c.level), c.angels) << "level " << c.level;
}

TEST_F(RescueMeCatalogue, PickersDrawTheirSetsByTheGeneratorsValueModuloTheirSize) {
  srand48(99);
  std::set<int> colours, birds;
  // With a fixed seed the 300 rounds are repeatable, and there are enough of them for each entry
  // of these small sets to turn up. The second bird is checked against the first in every round.
  for (int i = 0; i < 300; ++i) {
    colours.insert(M::selectColorBubble());
    const M::BubbleStyles first = M::selectFirstBirdBubble();
    birds.insert(first);
    EXPECT_NE(M::selectSecondBirdBubble(first), first);
  }
  EXPECT_EQ(colours, (std::set<int>{8, 9, 10}));
  EXPECT_EQ(birds, (std::set<int>{2, 3, 4, 5, 6, 7}));

  // The next value modulo the number of choices picks the entry.
  srand48(5);
  // This reads the value the picker is about to draw. The seed is set again before each picker,
  // because a draw moves the generator on and the next picker would otherwise see another value
  // than r.
  const long r = lrand48();
  srand48(5);
  const char* bubbles[] = {"sounds/rescue_me/bubbles_01.mp3", "sounds/rescue_me/bubbles_02.mp3",
                           "sounds/rescue_me/bubbles_03.mp3"};
  EXPECT_EQ(M::getBubbleSoundEffectFile(), bubbles[r % 3]);
  srand48(5);
  const char* birdsSounds[] = {"sounds/rescue_me/bird_screaming_angel2.mp3", "sounds/rescue_me/bird_screaming_02.mp3",
                               "sounds/rescue_me/bird_screaming_03.mp3", "sounds/rescue_me/bird_screaming_05.mp3",
                               "sounds/rescue_me/bird_screaming_06.mp3"};
  EXPECT_EQ(M::getBirdSoundEffectFile(), birdsSounds[r % 5]);
  srand48(5);
  const char* ducks[] = {"sounds/rescue_me/duck_screaming_01.mp3", "sounds/rescue_me/duck_screaming_02.mp3",
                         "sounds/rescue_me/duck_screaming_03.mp3"};
  EXPECT_EQ(M::getDuckSoundEffectFile(), ducks[r % 3]);
}

TEST_F(RescueMeCatalogue, PicturesByStyleWithTheirFallBacks) {
  const std::string bubbles = "games/rescue_me/bird_bubbles/", broken = "games/rescue_me/broken_bubbles/";
  const char* names[] = {"angel_bird",    "bird01_bubble", "bird02_bubble", "bird03_bubble", "bird04_bubble",
                         "bird05_bubble", "bird06_bubble", "light_bubble",  "blue_bubble",   "red_bubble"};
  for (int s = 1; s <= 10; ++s) {
    EXPECT_EQ(M::getBubbleFileByStyle(s), bubbles + names[s - 1] + ".png");
    EXPECT_EQ(M::getBubbleFileByIdx(s), bubbles + names[s - 1] + ".png");
    EXPECT_EQ(M::getBubbleTappedFileByStyle(s), bubbles + names[s - 1] + "_tap.png");
    // The broken angel is the one picture that leaves the naming pattern: it is a cover, not a
    // file named after the bubble.
    EXPECT_EQ(M::getBrokenBubbleFileByStyle(s), broken + (s == 1 ? "angel_bird_cover" : names[s - 1]) + ".png");
  }
  // Values just outside 1 to 10, and a negative one, get a picture instead of an empty path. The
  // tapped table falls back to the light bubble, the others to the angel.
  for (int s : {0, 11, -3}) {
    EXPECT_EQ(M::getBubbleFileByStyle(s), bubbles + "angel_bird.png");
    EXPECT_EQ(M::getBubbleFileByIdx(s), bubbles + "angel_bird.png");
    EXPECT_EQ(M::getBubbleTappedFileByStyle(s), bubbles + "light_bubble_tap.png");
    EXPECT_EQ(M::getBrokenBubbleFileByStyle(s), broken + "angel_bird_cover.png");
  }
}

TEST_F(RescueMeCatalogue, BackgroundsStartWith01AndNeverRepeatTheLastOne) {
  srand48(3);
  // At level 1 with no game played yet, the first picture is fixed whatever the seed.
  EXPECT_EQ(M::getBgFileName(), "games/rescue_me/bg/bg_playing_01.jpg");
  EXPECT_EQ(M::playingBgIdx, 1);
  M::playingLevel = 2;
  std::set<int> seen;
  // The index is kept from before each call, since the call overwrites it; comparing afterwards
  // shows that no picture follows itself, starting with 01.
  int last = M::playingBgIdx;
  for (int i = 0; i < 200; ++i) {
    const std::string file = M::getBgFileName();
    EXPECT_NE(M::playingBgIdx, last);
    char expected[64];
    std::snprintf(expected, sizeof expected, "games/rescue_me/bg/bg_playing_%02d.jpg", M::playingBgIdx);
    EXPECT_EQ(file, expected);
    last = M::playingBgIdx;
    seen.insert(last);
  }
  // All eight pictures turn up in the 200 draws, so excluding the last one shuts none out for
  // good.
  EXPECT_EQ(seen.size(), 8u);
  // After the first game of the run, level 1 too draws another picture.
  M::playingLevel = 1;
  M::playingCounter = 1;
  // Setting the index to 1 makes the check count: if level 1 still gave the fixed picture, the
  // index would stay 1 and the test would fail.
  M::playingBgIdx = 1;
  M::getBgFileName();
  EXPECT_NE(M::playingBgIdx, 1);
}

}  // namespace
