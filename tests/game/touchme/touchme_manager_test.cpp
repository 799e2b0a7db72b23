// TouchMe's catalogue: the eighteen kinds with their pictures and tags, and the "ow" sounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "games/touchme/touchme_manager.h"

// The rows take the edges of the ranges: 1 to 5, 6 alone, 7 to 10 and 11 to 18. Kinds just
// outside, 0 and 19, and a negative one give an empty name and tag 0.
TEST(TouchMeManager, KindsMapToTheirPicturesAndTags) {
  struct Case {
    int kind;
    const char* file;
    int tag;
  } cases[] = {
      {1, "games/touch_me/tv_1.png", -8},
      {5, "games/touch_me/tv_5.png", -8},
      {6, "games/touch_me/laptop.png", -9},
      {7, "games/touch_me/flower_vase_1.png", -7},
      {10, "games/touch_me/flower_vase_4.png", -7},
      {11, "games/touch_me/tibos.png", 100},
      {18, "games/touch_me/tibos.png", 100},
      {0, "", 0},
      {19, "", 0},
      {-3, "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TouchMeManager::getFileNameByIdx(c.kind), c.file) << c.kind;
    EXPECT_EQ(TouchMeManager::getTagByIdx(c.kind), c.tag) << c.kind;
  }
}

// Counts how many kinds share a tag: 8 + 5 + 4 + 1 = 18, so these are the chances when each kind
// is equally likely.
TEST(TouchMeManager, ChancesOfTheKindsAreEightFiveFourAndOneIn18) {
  std::map<int, int> byTag;
  for (int kind = 1; kind <= TouchMeManager::kindCount; ++kind) ++byTag[TouchMeManager::getTagByIdx(kind)];
  EXPECT_EQ(byTag[TouchMeManager::Tibos_Tag], 8);
  EXPECT_EQ(byTag[TouchMeManager::TV_Tag], 5);
  EXPECT_EQ(byTag[TouchMeManager::FlowerVase_Tag], 4);
  EXPECT_EQ(byTag[TouchMeManager::Laptop_Tag], 1);
}

TEST(TouchMeManager, PainSoundIsPickedByTheNextDrawModuloThree) {
  const char* sounds[] = {"sounds/pain_ow.mp3", "sounds/pain_ow2.mp3", "sounds/pain_ow3.mp3"};
  std::set<std::string> seen;
  for (long seed = 1; seed <= 30; ++seed) {
    // Seeding twice with the same value lets the test peek at the draw the picker will then use. A
    // draw of 7 would give 7 % 3 = 1, the second sound.
    srand48(seed);
    const long next = lrand48();
    srand48(seed);
    const std::string picked = TouchMeManager::getPunchPainFileName();
    EXPECT_EQ(picked, sounds[next % 3]) << seed;
    seen.insert(picked);
  }
  // Shows that the thirty seeds reached all three sounds.
  EXPECT_EQ(seen.size(), 3u);
}
