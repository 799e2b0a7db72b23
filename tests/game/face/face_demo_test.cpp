// The face show-case: the face is put together as in the room and the acts follow each other.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/label.h"
#include "engine/replay.h"
#include "engine/sprite.h"
#include "face/face_demo.h"
#include "support/game_world.h"

namespace {

// Runs the face show-case as a scene of its own and checks the assembled face, the order of the
// acts and the recorded replay against the same list of acts. SetUp has to load the resources
// before the scene is created, because the places of the parts are compared with the sizes of
// their pictures. The layer is fetched only after the scene runs, and the tests then read its face
// and caption directly.
class FaceDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.prepareResources();
    world.run(FaceDemo::createScene());
    demo = world.layerAs<FaceDemo>();
    ASSERT_NE(demo, nullptr);
  }
  GameWorld world;
  FaceDemo* demo = nullptr;
};

TEST_F(FaceDemoTest, TheFaceHasTheRoomsPartsLayersAndTags) {
  eng::Sprite* face = demo->face;
  EXPECT_EQ(face->getTag(), 10);
  EXPECT_EQ(face->getLocalZOrder(), 10);
  EXPECT_EQ(face->getAnchorPoint(), eng::Vec2(0.5f, 0));
  EXPECT_EQ(face->getPosition(), eng::Vec2(240, 200));
  const float fw = face->getContentSize().width, fh = face->getContentSize().height;
  struct Part {
    int tag, z;
    eng::Vec2 at;  // -1: not checked here (the irises sit at their homes)
    eng::Vec2 anchor;
    float scaleX;
  };
  const eng::Vec2 centre(0.5f, 0.5f), unchecked(-1, -1);
  // Tags 1 and 2 hang on their lower inner corners, so they turn about the points where they meet
  // the top of the face. The tags 5 and 7 share one place and are mirrored by a scale of -1, with
  // iris 6 drawn between them; 8 to 10 repeat this on the right without the mirroring.
  const Part parts[] = {
      {1, 0, {0.47f * fw, fh}, {1, 0}, 1},
      {2, 0, {0.53f * fw, fh}, {0, 0}, 1},
      {3, 1, {0.5f * fw, 0.86f * fh}, centre, 1},
      {4, 3, {0.5f * fw, 0.4f * fh}, centre, 1},
      {5, 4, {0.28f * fw, 0.72f * fh}, centre, -1},
      {6, 5, unchecked, centre, 1},
      {7, 6, {0.28f * fw, 0.72f * fh}, centre, -1},
      {8, 7, {0.72f * fw, 0.72f * fh}, centre, 1},
      {9, 8, unchecked, centre, 1},
      {10, 9, {0.72f * fw, 0.72f * fh}, centre, 1},
  };
  for (const Part& p : parts) {
    SCOPED_TRACE(p.tag);
    auto* part = face->getChildByTag<eng::Sprite>(p.tag);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getLocalZOrder(), p.z);
    if (p.at != unchecked) {
      EXPECT_EQ(part->getPosition(), p.at);
    }
    EXPECT_EQ(part->getAnchorPoint(), p.anchor);
    EXPECT_FLOAT_EQ(part->getScaleX(), p.scaleX);
  }
  const float iw = face->getChildByTag(6)->getContentSize().width;
  // The homes mirror each other about the middle of the face. For a face 200 wide and an iris 20
  // wide they lie at x = 56 + 8 = 64 and 144 - 8 = 136, both 36 from the centre.
  EXPECT_EQ(face->getChildByTag(6)->getPosition(), eng::Vec2(0.28f * fw + 0.4f * iw, 0.72f * fh - 0.45f * iw));
  EXPECT_EQ(face->getChildByTag(9)->getPosition(), eng::Vec2(0.72f * fw - 0.4f * iw, 0.72f * fh - 0.45f * iw));
}

TEST_F(FaceDemoTest, ActsFollowEachOtherAndTheShowStartsAgain) {
  const auto& acts = FaceDemo::acts();
  ASSERT_FALSE(acts.empty());
  EXPECT_EQ(demo->caption->getString(), acts[0].caption);
  double start = 0;
  for (const auto& a : acts) {
    // Advancing by the difference to the engine's clock keeps small overshoots from adding up over
    // the acts. With acts of 4 s and 6 s the looks fall at 2 s and 7 s, in the middle of each act,
    // well away from the changes.
    world.advance(start + a.seconds / 2 - world.engine().time());
    EXPECT_EQ(demo->caption->getString(), a.caption);
    start += a.seconds;
  }
  world.advance(start + 0.1 - world.engine().time());
  EXPECT_EQ(demo->caption->getString(), acts[0].caption);
}

// The show's replay reads back, takes its shots within the show and quits when the show ends.
TEST(FaceDemoReplay, ShotsFallWithinTheShow) {
  std::ifstream in(std::string(FLORBIN_SOURCE_DIR) + "/replays/facedemo.replay");
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  std::vector<eng::ReplayEvent> events;
  std::string error;
  ASSERT_TRUE(eng::parseReplay(text.str(), &events, &error)) << error;
  double showLength = 0;
  for (const auto& a : FaceDemo::acts()) showLength += a.seconds;
  // Calling back() on an empty vector is undefined, so this has to stop the test.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, eng::ReplayEvent::Quit);
  // The quit time is written in the replay file, so a change to the length of an act needs the
  // same change there.
  EXPECT_NEAR(events.back().time, showLength, 1e-6);
  size_t shots = 0;
  for (const auto& e : events) {
    if (e.kind != eng::ReplayEvent::Shot) continue;
    ++shots;
    EXPECT_LT(e.time, showLength) << e.file;
  }
  EXPECT_GE(shots, FaceDemo::acts().size());  // at least one look at every act
}

}  // namespace
