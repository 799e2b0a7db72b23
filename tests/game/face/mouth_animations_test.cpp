// The mouth runners and the whole-face crying and laughing reactions.
#include <algorithm>

#include "engine/action.h"
#include "face/tibos_controler.h"
#include "face_rig.h"

namespace {

using MouthAnimations = FaceRig;

TEST_F(MouthAnimations, RunnersStopWhatRanAndPlayForTheirTime) {
  struct Case {
    const char* name;
    void (*start)(eng::Sprite*);
    // Eating and drinking run three lists in a row: closing 0.336 s, then chewing 2.125 s or
    // sipping 2.0 s, then finishing 0.25 s. That makes 2.711 s and 2.586 s.
    double seconds;
  };
  const Case cases[] = {
      {"smile", &TibosControler::mouthSmile, 1.16},
      {"open for food", &TibosControler::mouthOpenEating, 0.504},
      {"eat", [](eng::Sprite* m) { TibosControler::mouthCloseEating(m, false); }, 2.711},
      {"drink", [](eng::Sprite* m) { TibosControler::mouthCloseEating(m, true); }, 2.586},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Far longer than any case, so a runner that failed to stop it would show as a second running
    // action now and as a leftover at the end.
    mouth->runAction(eng::act::delay(100));  // something already running
    c.start(mouth);
    EXPECT_EQ(mouth->getNumberOfRunningActions(), 1u);
    // The end is bracketed: 10 ms before the expected time the action must still run, 10 ms after
    // it must be gone.
    step(c.seconds - 0.01);
    EXPECT_EQ(mouth->getNumberOfRunningActions(), 1u);
    step(0.02);
    EXPECT_EQ(mouth->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(MouthAnimations, EatingAndDrinkingSoundOnceEachAndNotWithSoundOff) {
  TibosControler::mouthCloseEating(mouth, false);
  // Replaces the first animation at once, yet both sounds must be in the history, in the order of
  // the calls.
  TibosControler::mouthCloseEating(mouth, true);
  EXPECT_EQ(effects(), (std::vector<std::string>{"sounds/eating10.mp3", "sounds/drinking_03.mp3"}));
  for (const auto& r : eng::audio().history()) {
    EXPECT_FALSE(r.loop);
    EXPECT_FLOAT_EQ(r.pitch, 1);
    EXPECT_FLOAT_EQ(r.pan, 0);
    EXPECT_FLOAT_EQ(r.gain, 1);
  }
  eng::audio().clearHistory();
  GameManager::soundOn = false;
  TibosControler::mouthCloseEating(mouth, false);
  TibosControler::tibosLaugh(face, leftEar, rightEar);
  TibosControler::tibosCaressing(face, leftEar, rightEar, mouth, {200, 180}, kScale);
  TibosControler::puchPainEffects(face, {200, 180}, kScale);
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(mouth->getNumberOfRunningActions(), 1u);  // the animations run all the same
}

TEST_F(MouthAnimations, ClosingWhileStillOpeningStartsFromWideOpen) {
  TibosControler::mouthOpenEating(mouth);
  // Only a fifth of the 0.504 s opening has played, so the mouth is still on a smile frame when
  // the closing begins.
  step(0.1);
  TibosControler::mouthCloseEating(mouth, false);
  EXPECT_EQ(mouth->getNumberOfRunningActions(), 1u);
  if (haveArt()) {
    EXPECT_EQ(mouth->getFile(), "mouth/eating_mouth_100.png");
  }
  step(2.72);
  EXPECT_EQ(mouth->getNumberOfRunningActions(), 0u);
  if (haveArt()) {
    EXPECT_EQ(mouth->getFile(), "mouth/mouth_normal.png");
  }
}

TEST_F(MouthAnimations, WhereTheRunnersLeaveTheMouth) {
  if (!haveArt()) GTEST_SKIP() << "the face art is not baked";
  TibosControler::mouthOpenEating(mouth);
  step(0.6);
  EXPECT_EQ(mouth->getFile(), "mouth/eating_mouth_100.png");
  TibosControler::mouthSmile(mouth);
  // Frame 0.6 / 0.04 = 15 lies in the long hold of smile:07, which covers frames 6 to 22.
  step(0.6);
  EXPECT_EQ(mouth->getFile(), "mouth/mouth_smile_07.png");
  step(0.6);
  EXPECT_EQ(mouth->getFile(), "mouth/mouth_normal.png");
  for (int counter : {0, 1, 2, 3}) {
    // The animation is run directly here, without a runner that would clear the mouth first.
    mouth->stopAllActions();
    mouth->runAction(eng::act::animate(TibosControler::getPuchPainMouthAnimation(counter)));
    step(1.2);
    EXPECT_EQ(mouth->getFile(), counter == 2 ? "mouth/mouth_hurt20.png" : "mouth/mouth_normal.png") << counter;
  }
}

TEST_F(MouthAnimations, LaughingQuiversFastAndLaughsAloud) {
  TibosControler::tibosLaugh(face, leftEar, rightEar);
  const std::vector<std::string> laughs = {"sounds/laugh_01.mp3", "sounds/laugh_02.mp3", "sounds/laugh_03.mp3",
                                           "sounds/laugh_04.mp3"};
  // Must be fatal, because the next line reads the first element.
  ASSERT_EQ(effects().size(), 1u);
  // The test accepts any of the four laughs and does not rely on which one is picked.
  EXPECT_NE(std::find(laughs.begin(), laughs.end(), effects()[0]), laughs.end());
  step(0.05);  // the fast ear wobble: a = 0.05 s
  EXPECT_NEAR(leftEar->getScaleX(), 1.25f, 1e-3);
  EXPECT_NEAR(leftEar->getScaleY(), 0.75f, 1e-3);
  EXPECT_EQ(face->getNumberOfRunningActions(), 1u);
}

TEST_F(MouthAnimations, CryingQuiversSlowly) {
  TibosControler::tibosCrying(face, leftEar, rightEar);
  // The same stretch as in the laughing test, reached three times as late.
  step(0.15);  // the slow ear wobble: a = 0.15 s
  EXPECT_NEAR(rightEar->getScaleX(), 1.25f, 1e-3);
  EXPECT_NEAR(rightEar->getScaleY(), 0.75f, 1e-3);
  EXPECT_TRUE(effects().empty());
}

}  // namespace
