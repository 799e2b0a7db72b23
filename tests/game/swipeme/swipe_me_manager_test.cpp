// SwipeMe's tables and pickers: colours, pictures and points, the colour draw, the bubble
// sounds and swipe recognition.
#include <cstdlib>
#include <set>

#include "swipe_me_table.h"

// The pickers get raw integers cast to the enum, so values outside the five colours reach them
// too. For those the two fallbacks differ: 0, 6 and 15 get the pictures of green (2), yet score 0
// and not green's 50.
TEST(SwipeMeColours, PicturesAndPointsByColourWithGreenForUnknownValues) {
  struct Row {
    int value;
    const char *face, *burst;
    int points;
  };
  const Row rows[] = {
      {1, "games/swipe_me/tibos_blue.png", "games/swipe_me/blue_bubble.png", 40},
      {2, "games/swipe_me/tibos_green.png", "games/swipe_me/green_bubble.png", 50},
      {3, "games/swipe_me/tibos_grey.png", "games/swipe_me/grey_bubble.png", 20},
      {4, "games/swipe_me/tibos_pink.png", "games/swipe_me/pink_bubble.png", 30},
      {5, "games/swipe_me/tibos_red.png", "games/swipe_me/red_bubble.png", 10},
      {0, "games/swipe_me/tibos_green.png", "games/swipe_me/green_bubble.png", 0},
      {6, "games/swipe_me/tibos_green.png", "games/swipe_me/green_bubble.png", 0},
      {15, "games/swipe_me/tibos_green.png", "games/swipe_me/green_bubble.png", 0},
  };
  for (const Row& r : rows) {
    const auto style = TibosStyles(r.value);
    EXPECT_EQ(SwipeMeManager::getTibosFileByStyle(style), r.face) << r.value;
    EXPECT_EQ(SwipeMeManager::getBrokenTibosFileByStyle(style), r.burst) << r.value;
    EXPECT_EQ(SwipeMeManager::getScoreByTibosStyle(style), r.points) << r.value;
  }
  // Pinned as numbers, so reordering the enumerators fails here even where every use by name still
  // compiles.
  EXPECT_EQ(int(MovingDirectors::None), 0);
  EXPECT_EQ(int(MovingDirectors::Up), 1);
  EXPECT_EQ(int(MovingDirectors::Right), 2);
  EXPECT_EQ(int(MovingDirectors::Down), 3);
  EXPECT_EQ(int(MovingDirectors::Left), 4);
}

TEST(SwipeMeColours, TheDrawPicksAmongTheFirstNColoursInTheirOrder) {
  // k = draw mod n: 0 green, 1 blue, 2 pink, 3 grey, other red.
  for (int n = 1; n <= 5; ++n) {
    // The remainders are recorded from a fixed seed, then the same seed is set again so that the
    // picker meets the same draws. This holds only while one pick takes exactly one lrand48
    // number; a second draw inside it would shift every later colour. For n = 3 a remainder of 2
    // must give expected[2], pink.
    srand48(99);
    std::vector<long> draws;
    for (int i = 0; i < 200; ++i) draws.push_back(lrand48() % n);
    srand48(99);
    std::set<TibosStyles> seen;
    for (long k : draws) {
      const TibosStyles expected[] = {TibosStyles::Green, TibosStyles::Blue, TibosStyles::Pink, TibosStyles::Grey,
                                      TibosStyles::Red};
      const TibosStyles got = SwipeMeManager::selectColorTibos(n);
      EXPECT_EQ(got, expected[k]);
      seen.insert(got);
    }
    // The fixed seed makes this repeatable: the 200 draws contain every remainder from 0 to n - 1,
    // so a colour that is never picked shows up as a smaller set.
    EXPECT_EQ(int(seen.size()), n) << "n = " << n;  // two only green and blue, five all of them
  }
}

// Uses the same replayed seed as the colour draw. The file number is the remainder plus one, so 0
// asks for bubble_brocken_01 and 4 for bubble_brocken_05.
TEST(SwipeMeColours, TheBubbleSoundIsOneOfFiveByTheDraw) {
  srand48(5);
  std::vector<long> draws;
  for (int i = 0; i < 50; ++i) draws.push_back(lrand48() % 5);
  srand48(5);
  for (long k : draws)
    EXPECT_EQ(SwipeMeManager::getBubbleSoundEffectFile(),
              "sounds/swipe_me/bubble_brocken_0" + std::to_string(k + 1) + ".mp3");
}

TEST(SwipeMeSwipes, TheDirectionIsTheFirstAxisThatTravelledWhileTheOtherStayedBelow) {
  struct Case {
    float dx, dy, threshold;
    MovingDirectors expected;
  };
  // One axis must reach the threshold, with equality counting, while the other stays under it. In
  // {-29.5, -31} at 30 only the vertical travel reaches it, so the swipe is Down; when both reach
  // it the answer is None. Positive dy is Up.
  const Case cases[] = {
      {30, 0, 30, MovingDirectors::Right},  // exactly half a cell of 60
      {29.9f, 0, 30, MovingDirectors::None},
      {30, 29.9f, 30, MovingDirectors::Right},  // the cross axis is cut to 29 first
      {30, -29.9f, 30, MovingDirectors::Right},
      {30, 30, 30, MovingDirectors::None},  // a diagonal of one threshold
      {40, 40, 30, MovingDirectors::None},  // a diagonal of 40 is no swipe
      {-30, 10, 30, MovingDirectors::Left},
      {5, 30, 30, MovingDirectors::Up},
      {-29.5f, -31, 30, MovingDirectors::Down},
      {20, 0, 15, MovingDirectors::Right},  // a flick at release: a quarter cell
      {14.9f, 0, 15, MovingDirectors::None},
      {0, -15, 15, MovingDirectors::Down},
      {0, 0, 15, MovingDirectors::None},
  };
  // A start off the origin shows that only the difference of the two points counts. Both
  // coordinates are exact in binary, so adding 30 and subtracting the start again gives exactly
  // 30, and the cases on the threshold don't hang on rounding.
  const eng::Vec2 start{100.5f, 200.25f};
  for (const Case& c : cases)
    EXPECT_EQ(SwipeMeManager::getMovingDirection(start, start + eng::Vec2{c.dx, c.dy}, c.threshold), c.expected)
        << c.dx << ", " << c.dy << " at " << c.threshold;
}
