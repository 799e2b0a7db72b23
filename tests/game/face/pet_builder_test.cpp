// The pet's face from the one builder: the room and the show-case show the same face on every
// screen class, and the parts keep their places and layers when the face changes size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "face/face_demo.h"
#include "face/pet_builder.h"
#include "home/home_room.h"
#include "support/game_world.h"

namespace {

// What a player sees of one part of the face (tags 1 to 10 are the parts).
struct PartView {
  std::string file;
  int z;
  eng::Vec2 at, anchor;
  float scaleX;
  eng::Size size;
  bool operator==(const PartView&) const = default;
};

std::vector<PartView> partsOf(const PetFace& pet) {
  std::vector<PartView> out;
  out.push_back({pet.face->getFile(), pet.face->getLocalZOrder(), pet.face->getPosition(), pet.face->getAnchorPoint(),
                 pet.face->getScaleX(), pet.face->getContentSize()});
  for (int tag = 1; tag <= 10; ++tag) {
    auto* part = pet.face->getChildByTag<eng::Sprite>(tag);
    if (!part) {
      ADD_FAILURE() << "no part with tag " << tag;
      continue;
    }
    out.push_back({part->getFile(), part->getLocalZOrder(), part->getPosition(), part->getAnchorPoint(),
                   part->getScaleX(), part->getContentSize()});
  }
  return out;
}

void PrintTo(const PartView& p, std::ostream* os) {
  *os << p.file << " z " << p.z << " at (" << p.at.x << ", " << p.at.y << ") scaleX " << p.scaleX;
}

class PetBuilderScreens : public ::testing::TestWithParam<eng::Size> {};

TEST_P(PetBuilderScreens, TheRoomAndTheShowCaseShowTheSameFace) {
  GameWorld::Options options;
  options.frame = GetParam();
  std::vector<PartView> room, demo;
  eng::Vec2 roomIrises[2], demoIrises[2];
  {
    HomeRoom h({options});
    Home* home = h.start();
    room = partsOf(*home);
    roomIrises[0] = home->leftIrisHome;
    roomIrises[1] = home->rightIrisHome;
    EXPECT_EQ(home->face->getParent(), home);
    EXPECT_EQ(home->face->getTag(), petface::kFaceTag);
    EXPECT_FLOAT_EQ(home->face->getPositionY(), petface::kFootHeight * GetParam().height);
  }
  {
    GameWorld world(options);
    world.prepareResources();
    world.run(FaceDemo::createScene());
    auto* show = world.layerAs<FaceDemo>();
    ASSERT_NE(show, nullptr);
    demo = partsOf(*show);
    demoIrises[0] = show->leftIrisHome;
    demoIrises[1] = show->rightIrisHome;
  }
  ASSERT_EQ(room.size(), 11u);
  EXPECT_EQ(room, demo);
  EXPECT_EQ(roomIrises[0], demoIrises[0]);
  EXPECT_EQ(roomIrises[1], demoIrises[1]);
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, PetBuilderScreens,
                         ::testing::Values(eng::Size{320, 480}, eng::Size{480, 800}, eng::Size{800, 1280}));

// A face built on a bare layer, given fixed part sizes, then a bigger head: the parts follow.
TEST(PetBuilder, PartsKeepTheirPlacesAndLayersWhenTheFaceChangesSize) {
  GameWorld world;
  world.prepareResources();
  auto* scene = eng::Scene::create();
  auto* layer = eng::Layer::create();
  scene->addChild(layer);
  PetFace pet;
  petface::build(pet, layer, {240, 200});
  world.run(scene);
  EXPECT_EQ(pet.face->getChildrenCount(), 10u);

  pet.leftIris->setContentSize({20, 20});
  for (const eng::Size head : {eng::Size{200, 180}, eng::Size{400, 300}}) {
    SCOPED_TRACE(head.width);
    pet.face->setContentSize(head);
    petface::layOut(pet);
    EXPECT_EQ(pet.faceSize, head);
    EXPECT_FLOAT_EQ(pet.irisWidth, 20);
    const float w = head.width, h = head.height;
    // The ears meet above the middle of the head, the forehead and the mouth sit on its axis,
    // the eyes are mirror images of each other.
    EXPECT_EQ(pet.leftEar->getPosition(), eng::Vec2(0.47f * w, h));
    EXPECT_EQ(pet.rightEar->getPosition(), eng::Vec2(0.53f * w, h));
    EXPECT_FLOAT_EQ(pet.forehead->getPositionX(), w / 2);
    EXPECT_FLOAT_EQ(pet.mouth->getPositionX(), w / 2);
    EXPECT_NEAR(pet.leftEyeWhite->getPositionX() + pet.rightEyeWhite->getPositionX(), w, 1e-3);
    EXPECT_EQ(pet.leftEyeWhite->getPosition(), pet.leftEyelid->getPosition());
    EXPECT_EQ(pet.rightEyeWhite->getPosition(), pet.rightEyelid->getPosition());
    // Each iris rests toward the nose and down by fixed parts of its width.
    EXPECT_EQ(pet.leftIrisHome, pet.leftEyeWhite->getPosition() + eng::Vec2(0.4f * 20, -0.45f * 20));
    EXPECT_EQ(pet.rightIrisHome, pet.rightEyeWhite->getPosition() + eng::Vec2(-0.4f * 20, -0.45f * 20));
    EXPECT_EQ(pet.leftIris->getPosition(), pet.leftIrisHome);
    EXPECT_EQ(pet.rightIris->getPosition(), pet.rightIrisHome);
  }
  // Drawing order: ears, forehead, mouth, then for each eye the white, the iris and the lid.
  const eng::Sprite* order[] = {pet.leftEar,    pet.forehead,      pet.mouth,     pet.leftEyeWhite, pet.leftIris,
                                pet.leftEyelid, pet.rightEyeWhite, pet.rightIris, pet.rightEyelid};
  for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1]->getLocalZOrder(), order[i]->getLocalZOrder());
  EXPECT_EQ(pet.rightEar->getLocalZOrder(), pet.leftEar->getLocalZOrder());
  EXPECT_EQ(pet.leftEyeWhite->getScaleX(), -1);
  EXPECT_EQ(pet.leftEyelid->getScaleX(), -1);
  EXPECT_EQ(pet.rightEyeWhite->getScaleX(), 1);
}

}  // namespace
