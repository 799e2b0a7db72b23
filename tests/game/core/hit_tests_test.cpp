// Whether a touch falls on the face, on a child sprite, or on a sprite of the scene layer.
#include "core_fixture.h"

namespace {

using HitTests = StageTest;

TEST_F(HitTests, FaceBoundsAreInclusiveAndIgnoreScale) {
  eng::Sprite* face = sized(200, 180);
  face->setAnchorPoint({0.5f, 0});
  face->setPosition(240, 200);
  face->setScale(0.5f);  // not taken into account
  stage->addChild(face);
  const eng::Size size(200, 180);
  const std::pair<eng::Vec2, bool> cases[] = {
      {{240, 290}, true},     {{140, 200}, true},  // left edge on the bottom edge
      {{340, 380}, true},                          // top right corner
      {{139.9f, 250}, false}, {{340.1f, 250}, false}, {{240, 199.9f}, false}, {{240, 380.1f}, false},
  };
  for (const auto& [p, hit] : cases) {
    eng::Touch t = touchAt(p.x, p.y);
    EXPECT_EQ(GameManager::isTouchedTibos(face, &t, size), hit) << p.x << "," << p.y;
  }
}

TEST_F(HitTests, ChildTestsWorkInTheParentsSpaceWithTheChildsScale) {
  eng::Sprite* face = sized(200, 180);
  face->setAnchorPoint({0.5f, 0});
  face->setPosition(240, 200);  // lower-left corner at (140, 200)
  stage->addChild(face);
  eng::Sprite* ear = sized(40, 20);
  ear->setPosition(100, 160);  // centre in face space: box 80..120 x 150..170
  ear->setScale(2);            // doubled: 60..140 x 140..180
  face->addChild(ear);
  const std::pair<eng::Vec2, bool> cases[] = {
      {{140 + 100, 200 + 160}, true}, {{140 + 60, 200 + 140}, true},  // lower-left corner of the scaled box
      {{140 + 140, 200 + 180}, true},                                 // upper-right corner
      {{140 + 59, 200 + 160}, false}, {{140 + 100, 200 + 181}, false},
  };
  for (const auto& [p, hit] : cases) {
    eng::Touch t = touchAt(p.x, p.y);
    EXPECT_EQ(GameManager::isTouchedTibosChild(face, ear, &t), hit) << p.x << "," << p.y;
    EXPECT_EQ(GameManager::isTouchedMyChild(face, ear, &t), hit) << p.x << "," << p.y;
  }
}

TEST_F(HitTests, TouchedMeUsesTheBoundingBoxOnTheLayer) {
  eng::Sprite* button = sized(60, 40);
  button->setPosition(100, 100);  // 70..130 x 80..120
  stage->addChild(button);
  const std::pair<eng::Vec2, bool> cases[] = {
      {{100, 100}, true}, {{70, 80}, true}, {{130, 120}, true}, {{69, 100}, false}, {{100, 121}, false}};
  for (const auto& [p, hit] : cases) {
    eng::Touch t = touchAt(p.x, p.y);
    EXPECT_EQ(GameManager::isTouchedMe(button, &t), hit) << p.x << "," << p.y;
  }
}

}  // namespace
