// Irises following the finger, quivering, the caress, the punch knock, the dazed irises and the
// hearts and stars.
#include <algorithm>

#include "engine/action.h"
#include "face/face_paths.h"
#include "face/tibos_controler.h"
#include "face_rig.h"

namespace {

using FaceMovements = FaceRig;

// Compares two points coordinate by coordinate, for tests that check face movements in two ways.
// The path functions are called directly with plain numbers, while the animations run on the rig's
// sprites and are sampled after the clock has been stepped to chosen moments. Since the steps of
// one test add up, a sample depends on all the steps before it, and moving one shifts those that
// follow. Samples just before and after an end time pin down how long an animation lasts, and the
// counts of running actions tell whether it replaced, repeated or finished.
void expectNear(eng::Vec2 got, eng::Vec2 want, float tol = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

TEST(IrisLean, LeansByATwelfthAndASixteenthAndAHalfWithinItsBox) {
  const float w = 20;
  // The same home in two coordinate systems: the touch is measured against the screen point, and
  // the lean is added to the local one.
  const eng::Vec2 home(10, 10), onScreen(100, 100);
  const std::pair<eng::Vec2, eng::Vec2> cases[] = {
      {{100, 100}, {10, 10}},                   // on the home: no lean
      {{160, 67}, {10 + 5, 10 - 2}},            // 60 right, 33 below
      {{40, 166}, {10 - 5, 10 + 4}},            // 60 left, 66 above
      {{100 + 136.8f, 100}, {10 + 11.4f, 10}},  // exactly at the sideways limit 0.57 w
      {{-10000, 10000}, {10 - 0.57f * w, 10 + 0.6f * w}},
      {{10000, -10000}, {10 + 0.57f * w, 10 - 0.6f * w}},
  };
  // Sideways the distance is divided by 12, up and down by 16.5: 60 / 12 = 5 and 33 / 16.5 = 2.
  // The limits for w = 20 are 11.4 and 12, reached at distances of 136.8 and 198.
  for (const auto& [touch, want] : cases) {
    SCOPED_TRACE(testing::Message() << touch.x << "," << touch.y);
    expectNear(facepath::irisLean(home, onScreen, touch, w), want);
  }
}

TEST_F(FaceMovements, EachIrisLeansFromItsOwnHome) {
  // The homes on screen: the face's lower-left corner is (140, 200).
  const eng::Vec2 leftOnScreen = leftIrisHome + eng::Vec2(140, 200);
  const eng::Vec2 rightOnScreen = rightIrisHome + eng::Vec2(140, 200);
  TibosControler::longDenMoving(face, leftIris, rightIris, leftOnScreen, leftIrisHome, rightIrisHome, kIrisWidth);
  expectNear(leftIris->getPosition(), leftIrisHome);
  // The finger is on the left home, so the left iris stays while the right one leans towards it by
  // its own distance. Homes 72 apart give a lean of 6, unless 0.57 of the iris width is less.
  const float dx = rightOnScreen.x - leftOnScreen.x;
  expectNear(rightIris->getPosition(), {rightIrisHome.x - std::min(dx / 12, 0.57f * kIrisWidth), rightIrisHome.y});

  // Far enough away both irises reach their limits, so the lean is equal although their homes
  // differ.
  TibosControler::longDenMoving(face, leftIris, rightIris, {-5000, 5000}, leftIrisHome, rightIrisHome, kIrisWidth);
  expectNear(leftIris->getPosition(), leftIrisHome + eng::Vec2(-0.57f * kIrisWidth, 0.6f * kIrisWidth));
  expectNear(rightIris->getPosition(), rightIrisHome + eng::Vec2(-0.57f * kIrisWidth, 0.6f * kIrisWidth));
}

TEST_F(FaceMovements, TheFaceQuiverIsTheSameWhateverTheFactor) {
  // The first round ends 0.25 s into a repeat, with the face at 1.06 by 0.94, so the second call
  // must reach the same values from a face that is still moving.
  for (float f : {3.0f, 1.0f}) {
    SCOPED_TRACE(f);
    TibosControler::tibosQuivering(face, leftEar, rightEar, f);
    step(0.2);
    EXPECT_NEAR(face->getRotation(), 2, 1e-3);
    step(0.05);
    EXPECT_NEAR(face->getScaleX(), 1.06f, 1e-3);
    EXPECT_NEAR(face->getScaleY(), 0.94f, 1e-3);
    step(0.6);  // one pass is 0.85 s
    EXPECT_NEAR(face->getScaleX(), 1, 1e-3);
    EXPECT_NEAR(face->getRotation(), 0, 1e-3);
    // The steps add up to 1.1 s, which is 0.25 s into the second pass.
    step(0.25);  // and it goes again
    EXPECT_NEAR(face->getScaleX(), 1.06f, 1e-3);
  }
}

TEST_F(FaceMovements, EarWobblesLastTwoTenthsOfTheFactor) {
  struct Sample {
    double at;  // seconds into the wobble, in units of the factor
    float scaleX, scaleY, rotation;
  };
  // Scale steps end at 0.05, 0.10, 0.13, 0.15, 0.16 f; rotation steps at 0.02, 0.04, 0.06, 0.09,
  // 0.14, 0.17, 0.19, 0.20 f.
  const Sample samples[] = {{0.02, -1, -1, 1.5f},     {0.04, -1, -1, -1.75f},  {0.05, 1.25f, 0.75f, -1},
                            {0.10, 0.85f, 1.15f, -1}, {0.14, -1, -1, 4},       {0.16, 1, 1, -1},
                            {0.20, 1, 1, 0},          {0.25, 1.25f, 0.75f, -1}};
  for (float f : {3.0f, 1.0f}) {
    SCOPED_TRACE(f);
    TibosControler::tibosEarsQuivering(leftEar, rightEar, f);
    double now = 0;
    for (const Sample& s : samples) {
      // Samples are kept in units of the factor, so 0.05 is 0.15 s for factor 3 and 0.05 s for
      // factor 1. The fine frame of 0.001 s keeps the overshoot at the turning points within the
      // tolerances.
      step(s.at * f - now, 0.001);
      now = s.at * f;
      SCOPED_TRACE(s.at);
      for (eng::Sprite* ear : {leftEar, rightEar}) {
        if (s.scaleX > 0) {
          EXPECT_NEAR(ear->getScaleX(), s.scaleX, 2e-3);
          EXPECT_NEAR(ear->getScaleY(), s.scaleY, 2e-3);
        }
        if (s.rotation != -1) {
          EXPECT_NEAR(ear->getRotation(), s.rotation, 2e-2);
        }
      }
    }
    // The round ends with the ears squashed to 1.25 by 0.75. The next one still has to match the
    // same samples, so a wobble must not add to the scale and tilt it finds.
    leftEar->stopAllActions();
    rightEar->stopAllActions();
  }
}

TEST_F(FaceMovements, EarQuiveringReplacesWhatTheEarsWereDoing) {
  leftEar->runAction(eng::act::moveBy(10, {100, 0}));
  TibosControler::tibosEarsQuivering(leftEar, rightEar, 3);
  EXPECT_EQ(leftEar->getNumberOfRunningActions(), 1u);
  step(1);
  // Had the old movement gone on, the ear would be 10 further right after this second.
  EXPECT_EQ(leftEar->getPosition(), eng::Vec2(94, 180));
}

struct KnockCase {
  const char* name;
  eng::Vec2 face, touch;
  facepath::Knock want;
};

// Screen 480 x 800, face 200 x 180, rest height 200.
TEST(PunchKnock, TheFourCases) {
  const eng::Size screen(480, 800), fs(200, 180);
  // Away from the edges the face slides 15 away from the finger, lifted on the way by 27, which is
  // 0.15 of its height. Near an edge it is thrown to the finger's other side instead, ending half
  // a face width beyond it: 350 - 100 = 250 and 80 + 100 = 180. The throw's first control point is
  // 90 from the edge, 0.45 of the width. The second is over the finger, at the higher of finger +
  // 171 and face + 153: 491 against 363, then 353 against 321.
  const KnockCase cases[] = {
      {"from the left, away from the edge",
       {240, 200},
       {200, 300},
       {{240 + 0.33f * 15, 227}, {240 + 0.66f * 15, 227}, {255, 200}, 0.1f}},
      {"from the left at the right edge: over the finger",
       {400, 210},
       {350, 320},
       {{480 - 90, 210 + 27}, {350, 320 + 171}, {250, 200}, 0.2f}},
      {"from the right, away from the edge",
       {240, 200},
       {280, 300},
       {{240 + 0.33f * 15, 227}, {240 + 0.66f * 15, 227}, {225, 200}, 0.1f}},
      {"straight on at the left edge: over the finger",
       {80, 200},
       {80, 150},
       {{90, 227}, {80, 200 + 153}, {180, 200}, 0.2f}},
  };
  for (const KnockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The last argument is the rest height. The second case starts at 210 and still ends at 200,
    // so a face hit while raised comes back down.
    facepath::Knock k = facepath::punchKnock(c.face, c.touch, screen, fs, 200);
    expectNear(k.control1, c.want.control1);
    expectNear(k.control2, c.want.control2);
    expectNear(k.end, c.want.end);
    EXPECT_FLOAT_EQ(k.duration, c.want.duration);
  }
}

TEST_F(FaceMovements, APunchKnocksTheFaceToItsEndAndSquashesIt) {
  // A long delay stands in for whatever the ears were doing; a count of one after the punch means
  // it was replaced, not joined.
  leftEar->runAction(eng::act::delay(100));
  TibosControler::puchPainFaceAnimation(face, leftEar, rightEar, face->getPosition(), {200, 300}, {480, 800},
                                        {200, 180}, 200);
  EXPECT_EQ(leftEar->getNumberOfRunningActions(), 1u);  // the ears wobble instead
  // The finger at 200 is left of the face at 240, so this is the short slide of 0.1 s to 255.
  step(0.1);
  expectNear(face->getPosition(), {255, 200});
  step(0.2);
  EXPECT_NEAR(face->getScaleX(), 1.07f, 1e-3);
  EXPECT_NEAR(face->getScaleY(), 0.93f, 1e-3);
  step(0.76);  // the squash lasts 1.05 s
  EXPECT_NEAR(face->getScaleX(), 1.0f, 1e-4);
  EXPECT_EQ(face->getNumberOfRunningActions(), 0u);
  // The clock is now at 1.66 s, past two full wobbles of 0.6 s, so an action still running on the
  // ear can only be a repeating one.
  step(0.6);  // a slow wobble of 0.6 s, repeating
  EXPECT_EQ(leftEar->getNumberOfRunningActions(), 1u);
}

TEST(IrisRoll, EightPointsAroundTheHomeThenHome) {
  auto p = facepath::irisRoll({50, 100}, 20);
  // Offsets from the home are fractions of the iris width: the first point is 0.07 and -0.1 of 20,
  // giving 1.4 and -2, and the fifth 0.2 and 0.75, giving 4 and 15.
  const eng::Vec2 want[9] = {{51.4f, 98}, {54, 96},  {56, 98},  {58, 108}, {54, 115},
                             {50, 119},   {47, 117}, {44, 115}, {50, 100}};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    expectNear(p[i], want[i], 1e-4f);
  }
}

TEST_F(FaceMovements, DazedIrisesRollAndComeHomeOneAfterTheOther) {
  // Moved off its home first, to show that the roll is laid out around the home passed in and not
  // around where the iris happens to be.
  leftIris->setPosition(0, 0);
  TibosControler::puchPainLongDenAnimation(leftIris, rightIris, kIrisWidth, leftIrisHome, rightIrisHome);
  step(0.1);
  expectNear(leftIris->getPosition(), leftIrisHome + eng::Vec2(0.07f * kIrisWidth, -0.1f * kIrisWidth));
  step(0.3 + 0.15);  // the fifth point
  expectNear(rightIris->getPosition(), rightIrisHome + eng::Vec2(0.2f * kIrisWidth, 0.75f * kIrisWidth));
  // The steps so far add up to 1.16 s and the next one makes it 1.26 s, each 0.01 s past the end
  // of one iris.
  step(0.61);  // past 1.15 s: the left iris is home, the right one still on its way
  expectNear(leftIris->getPosition(), leftIrisHome);
  EXPECT_EQ(leftIris->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(rightIris->getNumberOfRunningActions(), 1u);
  step(0.1);  // past 1.25 s
  expectNear(rightIris->getPosition(), rightIrisHome);
  EXPECT_EQ(rightIris->getNumberOfRunningActions(), 0u);
}

// Checks what hearts and stars have in common; texture, number, duration and start size are left
// to the callers. The factor s applies to speeds and sizes, while gravity and the accelerations
// stay unscaled.
void expectBurst(const eng::ParticleConfig& c, float s) {
  EXPECT_FLOAT_EQ(c.emissionRate, 62.5f);
  EXPECT_TRUE(c.autoRemoveOnFinish);
  EXPECT_EQ(c.gravity, eng::Vec2(0, 100));
  EXPECT_FLOAT_EQ(c.speed, 35 * s);
  EXPECT_FLOAT_EQ(c.speedVar, 7 * s);
  EXPECT_FLOAT_EQ(c.angle, 90);
  EXPECT_FLOAT_EQ(c.angleVar, 360);
  EXPECT_FLOAT_EQ(c.tangentialAccel, 15);
  EXPECT_FLOAT_EQ(c.tangentialAccelVar, 0);
  EXPECT_FLOAT_EQ(c.radialAccel, -60);
  EXPECT_FLOAT_EQ(c.radialAccelVar, 0);
  EXPECT_EQ(c.posVar, eng::Vec2(0, 0));
  EXPECT_FLOAT_EQ(c.life, 1.4f);
  EXPECT_FLOAT_EQ(c.lifeVar, 0.4f);
  EXPECT_FLOAT_EQ(c.endSize, 6 * s);
  EXPECT_FLOAT_EQ(c.endSizeVar, 0);
  EXPECT_EQ(c.startColor, (eng::Color4F{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(c.startColorVar, (eng::Color4F{0.5f, 0.5f, 0.5f, 0.5f}));
  // The particles are drawn additively, so going to black makes them fade out even though their
  // alpha ends at 1.
  EXPECT_EQ(c.endColor, (eng::Color4F{0, 0, 0, 1.0f}));
  EXPECT_EQ(c.endColorVar, (eng::Color4F{0, 0, 0, 0}));
  EXPECT_TRUE(c.additive);
}

TEST_F(FaceMovements, ACaressQuiversSmilesAndSendsUpHearts) {
  TibosControler::tibosCaressing(face, leftEar, rightEar, mouth, {200, 180}, kScale);
  auto hearts = emitters(face);
  ASSERT_EQ(hearts.size(), 1u);
  EXPECT_EQ(hearts[0]->getLocalZOrder(), 11);
  // The middle of the top edge of the 200 x 180 face, in the face's own coordinates.
  EXPECT_EQ(hearts[0]->getPosition(), eng::Vec2(100, 180));
  const eng::ParticleConfig& c = hearts[0]->config();
  EXPECT_EQ(c.texture, "particles/heart1.png");
  EXPECT_EQ(c.totalParticles, 5u);
  EXPECT_FLOAT_EQ(c.duration, 0.45f);
  EXPECT_FLOAT_EQ(c.startSize, 14 * kScale);
  EXPECT_FLOAT_EQ(c.startSizeVar, 3 * kScale);
  expectBurst(c, kScale);

  ASSERT_EQ(effects().size(), 1u);
  const std::string sound = effects()[0];
  // Either family of sounds may be picked, so just the start of the name is compared; rfind from
  // position 0 matches at the beginning or not at all.
  EXPECT_TRUE(sound.rfind("sounds/happy_", 0) == 0 || sound.rfind("sounds/praise_", 0) == 0) << sound;
  EXPECT_EQ(face->getNumberOfRunningActions(), 1u);
  // Together with the next step this brackets the end of the mouth's animation between 0.86 s and
  // 0.88 s.
  step(0.86);
  EXPECT_EQ(mouth->getNumberOfRunningActions(), 1u);
  step(0.02);
  EXPECT_EQ(mouth->getNumberOfRunningActions(), 0u);
  // Hearts are sent out for 0.45 s and live at most 1.4 + 0.4 s, so the last is gone by 2.25 s. An
  // emitter that stayed behind would pile up with each caress.
  step(3, 0.05);  // the hearts are gone, and so is their emitter
  EXPECT_TRUE(emitters(face).empty());
}

TEST_F(FaceMovements, PunchEffectsBurstStarsWithAPainedSound) {
  TibosControler::puchPainEffects(face, {200, 180}, kScale);
  auto stars = emitters(face);
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_EQ(stars[0]->getLocalZOrder(), 10);
  EXPECT_EQ(stars[0]->getPosition(), eng::Vec2(100, 180));
  const eng::ParticleConfig& c = stars[0]->config();
  EXPECT_EQ(c.texture, "stars/stars.png");
  EXPECT_EQ(c.totalParticles, 15u);
  EXPECT_FLOAT_EQ(c.duration, 1.5f);
  EXPECT_FLOAT_EQ(c.startSize, 12 * kScale);
  EXPECT_FLOAT_EQ(c.startSizeVar, 2 * kScale);
  expectBurst(c, kScale);
  ASSERT_EQ(effects().size(), 1u);
  EXPECT_EQ(effects()[0].rfind("sounds/punch_pain_0", 0), 0u) << effects()[0];
  // Stars are sent out for 1.5 s and live up to 1.8 s, so 4 s leaves room after the last one at
  // 3.3 s.
  step(4, 0.05);
  EXPECT_TRUE(emitters(face).empty());
}

}  // namespace
