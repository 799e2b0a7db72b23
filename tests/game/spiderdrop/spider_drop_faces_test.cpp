// The SpiderDrop face's animations: their frame lists in the game's images, and the pleased and
// pained mouths cutting each other off.
#include <sstream>

#include "engine/texture.h"
#include "games/spiderdrop/spider_drop_frames.h"
#include "spider_drop_game.h"

namespace {

// A list written as "family number" entries, the way the game's designers write them.
std::string describe(const frames::FrameList& list) {
  // Cuts each path to its bare picture name: "games/spider_drop/eyes/eye_50.png" becomes "eye_50
  // ". The four characters dropped are the extension with its dot. Every name, the last included,
  // is followed by a space, and expandCounts must do the same for the two strings to compare
  // equal.
  std::ostringstream out;
  for (const std::string& file : list.files) {
    std::string name = file.substr(file.rfind('/') + 1);
    name = name.substr(0, name.size() - 4);
    out << name << " ";
  }
  return out.str();
}

// Writes out a run-length list in the form describe returns, so {"eye_100", 3} gives "eye_100
// eye_100 eye_100 ". Order is kept and a count of 0 adds nothing.
std::string expandCounts(std::initializer_list<std::pair<const char*, int>> entries) {
  std::string out;
  for (const auto& [name, times] : entries)
    for (int i = 0; i < times; ++i) out += std::string(name) + " ";
  return out;
}

}  // namespace

TEST(SpiderDropFaces, TheWinkIsTwentyFiveFramesFromTheGamesEyes) {
  const frames::FrameList wink = spiderframes::lidWink();
  EXPECT_EQ(
      describe(wink),
      expandCounts({{"eye_normal", 1}, {"eye_50", 1}, {"eye_55", 1}, {"eye_60", 1}, {"eye_65", 1},    {"eye_70", 1},
                    {"eye_75", 1},     {"eye_80", 1}, {"eye_85", 1}, {"eye_90", 1}, {"eye_95", 1},    {"eye_100", 3},
                    {"eye_95", 1},     {"eye_90", 1}, {"eye_85", 1}, {"eye_80", 1}, {"eye_75", 1},    {"eye_70", 1},
                    {"eye_65", 1},     {"eye_60", 1}, {"eye_55", 1}, {"eye_50", 1}, {"eye_normal", 1}}));
  EXPECT_FLOAT_EQ(wink.delay, 0.016f);
  // 25 frames at 0.016 s make 0.4 s. The tolerance is there because 0.016 has no exact binary
  // value.
  EXPECT_NEAR(wink.playTime(), 0.4, 1e-6);
  // Searching backwards from position 0 can match only at the very start, so this is a "begins
  // with" test. It covers the folder, which describe strips off.
  for (const std::string& file : wink.files) EXPECT_EQ(file.rfind("games/spider_drop/eyes/", 0), 0u) << file;
}

TEST(SpiderDropFaces, ThePleasedMouthIsTwentyNineCaressFrames) {
  const frames::FrameList m = spiderframes::mouthEnjoying();
  std::string expected = "mouth_normal ";
  // 27 caresses: up from 1 to 10, back to 7, up to 10 again and down to 1. Both turns at the top
  // hold picture 10 for two frames. With the resting mouth at each end that makes 29 frames, and
  // 29 x 0.03 s is the 0.87 s below.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) {
    char name[40];
    // Picture numbers are padded to two digits, so 1 gives "mouth_caressing_01 " with the
    // separating space already in it.
    snprintf(name, sizeof name, "mouth_caressing_%02d ", n);
    expected += name;
  }
  expected += "mouth_normal ";
  EXPECT_EQ(describe(m), expected);
  EXPECT_FLOAT_EQ(m.delay, 0.03f);
  EXPECT_NEAR(m.playTime(), 0.87, 1e-6);
  for (const std::string& file : m.files) EXPECT_EQ(file.rfind("games/spider_drop/mouth/", 0), 0u) << file;
}

TEST(SpiderDropFaces, ThePainedMouthIsFiftySevenFramesEndingAtRest) {
  const frames::FrameList m = spiderframes::mouthHit();
  EXPECT_EQ(describe(m),
            expandCounts({{"mouth_normal", 1},   {"mouth_smile_01", 1}, {"mouth_smile_03", 1}, {"mouth_smile_05", 1},
                          {"mouth_smile_07", 1}, {"mouth_hurt20", 1},   {"mouth_hurt40", 1},   {"mouth_hurt60", 1},
                          {"mouth_hurt80", 1},   {"mouth_hurt100", 25}, {"mouth_hurt90", 1},   {"mouth_hurt80", 1},
                          {"mouth_hurt70", 1},   {"mouth_hurt60", 1},   {"mouth_hurt50", 1},   {"mouth_hurt40", 6},
                          {"mouth_hurt30", 1},   {"mouth_hurt20", 1},   {"mouth_hurt10", 1},   {"mouth_smile_07", 1},
                          {"mouth_smile_06", 1}, {"mouth_smile_05", 1}, {"mouth_smile_04", 1}, {"mouth_smile_03", 2},
                          {"mouth_smile_02", 1}, {"mouth_smile_01", 1}, {"mouth_normal", 1}}));
  EXPECT_FLOAT_EQ(m.delay, 0.02f);
  // The counts above add up to 57 frames, and 57 x 0.02 s is 1.14 s. The 25 frames of
  // mouth_hurt100 alone hold for half a second.
  EXPECT_NEAR(m.playTime(), 1.14, 1e-6);
  for (const std::string& file : m.files) EXPECT_EQ(file.rfind("games/spider_drop/mouth/", 0), 0u) << file;
}

TEST(SpiderDropFaces, AHitDuringThePleasedMouthCutsItOffAndViceVersa) {
  SpiderDropGame g;
  SpiderDrop* game = g.start();
  // A spider reaching the face would start a mouth animation of its own and upset the action
  // counts below.
  g.holdAllSpiders();
  eng::Sprite* mouth = game->mouth;

  SpiderDropManager::tibosEnjoying(mouth);
  g.world.advance(0.3);
  ASSERT_EQ(mouth->getFile().rfind("games/spider_drop/mouth/mouth_caressing_", 0), 0u);
  SpiderDropManager::getSpiderCollisionMouthAnimation(mouth);
  // One action, not two: starting the pained mouth has removed the pleased one. Were both left
  // running, they would take turns setting the picture.
  EXPECT_EQ(mouth->getNumberOfRunningActions(), 1u);
  g.world.advance(0.03);  // the pained mouth's second frame
  EXPECT_EQ(mouth->getFile(), "games/spider_drop/mouth/mouth_smile_01.png");
  // Now 0.33 s into the pained mouth, well inside the stretch from 0.18 s to 0.68 s where
  // mouth_hurt100 is held.
  g.world.advance(0.3);
  EXPECT_EQ(mouth->getFile(), "games/spider_drop/mouth/mouth_hurt100.png");

  SpiderDropManager::tibosEnjoying(mouth);
  EXPECT_EQ(mouth->getNumberOfRunningActions(), 1u);
  g.world.advance(0.04);  // the pleased mouth's second frame
  EXPECT_EQ(mouth->getFile(), "games/spider_drop/mouth/mouth_caressing_01.png");
  // 0.89 s in all, just past the 0.87 s the pleased mouth lasts.
  g.world.advance(0.85);
  EXPECT_EQ(mouth->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(mouth->getFile(), "games/spider_drop/mouth/mouth_normal.png");  // no hurt frame comes back
}

TEST(SpiderDropFaces, TheSceneDecodesEveryFacePictureWhileItIsBuilt) {
  SpiderDropGame g;
  SpiderDrop* game = g.start();
  g.holdAllSpiders();
  // The count is taken once the scene stands, so a picture first decoded during play would raise
  // it and fail the comparison below.
  const size_t decoded = eng::textures().decodeCount();
  SpiderDropManager::tibosEnjoying(game->mouth);
  SpiderDropManager::getSpiderCollisionMouthAnimation(game->mouth);
  g.world.advance(4.0);  // a blink, both mouths
  EXPECT_EQ(eng::textures().decodeCount(), decoded);
  const frames::Files files = spiderframes::allFaceFiles();
  // Each picture counts once however often the lists repeat it, 40 in all. The 12 lids are
  // eye_normal and eye_50 to eye_100 in steps of 5.
  EXPECT_EQ(files.size(), 12u + 1 + 7 + 10 + 10);  // lids, rest mouth, smiles, caresses, hurts
}
