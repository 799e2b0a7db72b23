// The eyelid animations on a face: how long they run, where they leave the lids, the shaking
// irises and the tears of crying.
#include "face/tibos_controler.h"
#include "face_rig.h"

namespace {

using EyeAnimations = FaceRig;

TEST_F(EyeAnimations, EachRunsOnBothLidsForItsPlayTime) {
  struct Case {
    const char* name;
    void (*start)(eng::Sprite*, eng::Sprite*);
    double seconds;
  };
  const Case cases[] = {{"wink", &TibosControler::eyeWinking, 0.4},
                        {"laugh", &TibosControler::tibosEyesLaugh, 3.088},
                        {"punch", &TibosControler::puchPainEyesAnimation, 0.64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start(leftEyelid, rightEyelid);
    step(c.seconds - 0.01);
    EXPECT_EQ(leftEyelid->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(rightEyelid->getNumberOfRunningActions(), 1u);
    step(0.02);
    EXPECT_EQ(leftEyelid->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(rightEyelid->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(EyeAnimations, LidsShowTheFramesOfTheirLists) {
  if (!haveArt()) GTEST_SKIP() << "the face art is not baked";
  TibosControler::eyeWinking(leftEyelid, rightEyelid);
  EXPECT_EQ(leftEyelid->getFile(), "eyes/eye_normal.png");
  step(0.2);  // frame 12 of 25: the lid fully closed
  EXPECT_EQ(leftEyelid->getFile(), "eyes/eye_100.png");
  EXPECT_EQ(rightEyelid->getFile(), "eyes/eye_100.png");
  step(0.25);
  EXPECT_EQ(leftEyelid->getFile(), "eyes/eye_normal.png");

  TibosControler::puchPainEyesAnimation(leftEyelid, rightEyelid);
  step(0.3);  // in the held part: the left lid at 80, the right one further closed at 90
  EXPECT_EQ(leftEyelid->getFile(), "eyes/eye_80.png");
  EXPECT_EQ(rightEyelid->getFile(), "eyes/eye_90.png");
  step(0.4);
  EXPECT_EQ(leftEyelid->getFile(), "eyes/eye_normal.png");
  EXPECT_EQ(rightEyelid->getFile(), "eyes/eye_normal.png");
}

TEST_F(EyeAnimations, ASecondWinkTakesTheLidOver) {
  if (!haveArt()) GTEST_SKIP() << "the face art is not baked";
  TibosControler::eyeWinking(leftEyelid, rightEyelid);
  step(0.35);
  TibosControler::eyeWinking(leftEyelid, rightEyelid);
  // While both run (0.05 s), the lid shows the second wink's frames, from its first one on.
  const char* second[] = {"eyes/eye_normal.png", "eyes/eye_50.png", "eyes/eye_55.png"};
  for (int i = 0; i < 9; ++i) {
    step(0.005);
    EXPECT_EQ(leftEyelid->getFile(), second[i / 3]) << i;
  }
  step(0.155);  // the first ended at 0.4; the second is at its closed frame
  EXPECT_EQ(leftEyelid->getFile(), "eyes/eye_100.png");
  EXPECT_EQ(leftEyelid->getNumberOfRunningActions(), 1u);
}

TEST_F(EyeAnimations, CryingHalfClosesTheLidsAndShakesTheIrises) {
  TibosControler::tibosEyesStartCrying(leftEyelid, rightEyelid, leftIris, rightIris, leftIrisHome, rightIrisHome,
                                       kScale);
  const float d = 0.075f * kIrisWidth;
  step(0.05);
  EXPECT_NEAR(leftIris->getPositionX(), leftIrisHome.x - d, 1e-3);
  EXPECT_NEAR(rightIris->getPositionX(), rightIrisHome.x - d, 1e-3);
  EXPECT_NEAR(leftIris->getPositionY(), leftIrisHome.y, 1e-3);
  step(0.05);
  EXPECT_NEAR(leftIris->getPositionX(), leftIrisHome.x + d, 1e-3);
  EXPECT_NEAR(rightIris->getPositionX(), rightIrisHome.x + d, 1e-3);
  step(0.15);  // the lids are done after 13 frames of 0.016 s
  EXPECT_EQ(leftEyelid->getNumberOfRunningActions(), 0u);
  if (haveArt()) {
    EXPECT_EQ(leftEyelid->getFile(), "eyes/eye_75.png");
    EXPECT_EQ(rightEyelid->getFile(), "eyes/eye_75.png");
  }
  step(20);  // the irises shake until someone stops them
  EXPECT_EQ(leftIris->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(rightIris->getNumberOfRunningActions(), 1u);
}

TEST_F(EyeAnimations, CryingTearsFlowFromBothLids) {
  TibosControler::tibosEyesStartCrying(leftEyelid, rightEyelid, leftIris, rightIris, leftIrisHome, rightIrisHome,
                                       kScale);
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    eng::Sprite* lid = left ? leftEyelid : rightEyelid;
    auto tears = emitters(lid);
    ASSERT_EQ(tears.size(), 1u);
    EXPECT_EQ(tears[0]->getLocalZOrder(), 5);
    const eng::Size lidSize = lid->getContentSize();  // the lid's picture, once its animation shows it
    EXPECT_NEAR(tears[0]->getPositionX(), 0.6f * lidSize.width, 1e-4);
    EXPECT_NEAR(tears[0]->getPositionY(), 0.07f * lidSize.height, 1e-4);
    const eng::ParticleConfig& c = tears[0]->config();
    EXPECT_EQ(c.texture, "particles/right_tear.png");
    EXPECT_EQ(c.totalParticles, 5u);
    EXPECT_FLOAT_EQ(c.emissionRate, 1500 / 3.5f);
    EXPECT_FLOAT_EQ(c.duration, 10.5f);
    EXPECT_EQ(c.gravity, eng::Vec2(0, -300));
    EXPECT_FLOAT_EQ(c.angle, 0);
    EXPECT_FLOAT_EQ(c.angleVar, 20);
    EXPECT_FLOAT_EQ(c.speed, 180);
    EXPECT_FLOAT_EQ(c.speedVar, 50);
    EXPECT_FLOAT_EQ(c.radialAccel, 0);
    EXPECT_FLOAT_EQ(c.tangentialAccel, 0);
    EXPECT_FLOAT_EQ(c.life, left ? 0.25f : 0.35f);
    EXPECT_FLOAT_EQ(c.lifeVar, 0.2f);
    EXPECT_FLOAT_EQ(c.startSize, 7 * kScale);
    EXPECT_FLOAT_EQ(c.startSizeVar, 2 * kScale);
    EXPECT_FLOAT_EQ(c.endSize, 4 * kScale);
    EXPECT_FLOAT_EQ(c.endSizeVar, kScale);
    EXPECT_EQ(c.posVar, eng::Vec2(0, 0));
    EXPECT_EQ(c.startColor, (eng::Color4F{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(c.startColorVar, (eng::Color4F{0.5f, 0.5f, 0.5f, 0.1f}));
    EXPECT_EQ(c.endColor, (eng::Color4F{0.1f, 0.1f, 0.1f, 0.2f}));
    EXPECT_EQ(c.endColorVar, (eng::Color4F{0.1f, 0.1f, 0.1f, 0.2f}));
    EXPECT_FALSE(c.additive);
    EXPECT_TRUE(c.autoRemoveOnFinish);
  }
  step(10, 0.05);  // still crying
  ASSERT_EQ(emitters(leftEyelid).size(), 1u);
  EXPECT_TRUE(emitters(leftEyelid)[0]->isActive());
  step(1.5, 0.05);  // the tears stop, the last one falls, and the emitters leave the lids
  EXPECT_TRUE(emitters(leftEyelid).empty());
  EXPECT_TRUE(emitters(rightEyelid).empty());
}

}  // namespace
