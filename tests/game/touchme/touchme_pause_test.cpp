// TouchMe's pause: P, Esc and the window losing the focus stop the game; P, Esc and Resume let
// it go on frame for frame as if it had never stopped; Home leaves for the room without the game
// being counted; nothing pauses once the game is lost.
#include <cmath>

#include "engine/settings.h"
#include "support/game_pause_steps.h"
#include "support/room_opened.h"
#include "touchme_world.h"

namespace {

// What a frame of TouchMe shows: the speed, the panels, the money, the end, and the wobbling of
// every object (summed), which only the game's actions move.
struct TouchMeFrame {
  // The defaulted == compares the floats exactly, with no tolerance, so a single skipped or
  // doubled step of a panel or a wobble makes two frames differ.
  float speed, y1, y2, y3, money, wobble;
  bool over;
  bool operator==(const TouchMeFrame&) const = default;
};
// Reads the state as it stands and moves nothing, so it can be called at any moment. An object at
// scale 1, rotation 0 and opacity 255 adds 256 to the wobble sum, so one that appears or goes
// changes it too.
TouchMeFrame touchMeFrame(const TouchMeWorld& w) {
  const TouchMe* g = w.game;
  float wobble = 0;
  for (const eng::Sprite* o : w.objects()) wobble += o->getScaleX() + o->getRotation() + o->getOpacity();
  return {g->rules.speed,
          g->scrollPanel1->getPositionY(),
          g->scrollPanel2->getPositionY(),
          g->scrollPanel3->getPositionY(),
          g->rules.money,
          wobble,
          g->isGameOver};
}

// One row of the parameter table: how the game is stopped and how it is let go on. The two need
// not be the same key.
struct PauseWay {
  PauseBy pause;
  ResumeBy resume;
};
// GoogleTest finds this by argument-dependent lookup to name the parameter in a failure message,
// so it must stay in the namespace of PauseWay; without it the raw bytes are printed.
void PrintTo(const PauseWay& w, std::ostream* os) { *os << pauseByName(w.pause) << " then " << resumeByName(w.resume); }

// The taps below fall on frames 10, 35, 60, 85, 110 and 135, so a pause at 40 comes five frames
// after a tap, with two taps before it and four after.
constexpr int kFrames = 150, kPauseAt = 40, kPauseFrames = 120;

// Plays kFrames frames of a game with a Tibos tapped now and then; with `way`, the game is paused
// after kPauseAt frames for kPauseFrames frames, in which the player taps where a Tibos is.
std::vector<TouchMeFrame> playTouchMe(const PauseWay* way) {
  // Both kinds of run build their world with the same default arguments, which the frame-for-frame
  // comparison depends on. The world ends with the call, so the two games never live at once.
  TouchMeWorld w;
  w.start();
  std::vector<TouchMeFrame> seen;
  for (int f = 0; f < kFrames; ++f) {
    // The pause comes before this frame's own tap and step, and its 120 frames are not added to
    // `seen`. So a paused run steps 270 frames but still returns 150, and entry 40 is the first
    // frame after the resume in both lists.
    if (way && f == kPauseAt) {
      pauseGame(w.world, way->pause);
      EXPECT_TRUE(pauseCardOf(w.world)->isPaused());
      // Taken once the pause is on, so it is the state that must still hold 120 frames later.
      const TouchMeFrame held = touchMeFrame(w);
      for (int i = 0; i < kPauseFrames; ++i) {
        if (i == 30)
          if (eng::Sprite* tibos = w.onScreen(TouchMeManager::Tibos_Tag, 0)) w.tapOn(tibos);  // the card takes it
        w.frames(1);
      }
      // Checked before the resume; afterwards the game may move again.
      EXPECT_EQ(touchMeFrame(w), held) << "nothing moved, no timer ran, no tap reached the game";
      resumeGame(w.world, way->resume);
    }
    // The tap goes in before the frame is stepped, in both kinds of run alike. With no Tibos on
    // screen nothing is tapped, and the run just goes on.
    if (f % 25 == 10)
      if (eng::Sprite* tibos = w.onScreen(TouchMeManager::Tibos_Tag)) w.tapOn(tibos);
    w.frames(1);
    seen.push_back(touchMeFrame(w));
  }
  return seen;
}

class TouchMePauseWays : public ::testing::TestWithParam<PauseWay> {};

// Plays the same game twice, once without a stop and once with the pause of this row, then
// compares the two lists entry by entry.
TEST_P(TouchMePauseWays, TheGameGoesOnFrameForFrameAsIfItHadNeverPaused) {
  const PauseWay way = GetParam();
  const std::vector<TouchMeFrame> straight = playTouchMe(nullptr);
  const std::vector<TouchMeFrame> paused = playTouchMe(&way);
  // Must hold before the loop, which indexes `paused` by the length of `straight`. The ASSERT
  // inside the loop stops at the first frame that differs, which is the useful one, since later
  // frames build on it.
  ASSERT_EQ(paused.size(), straight.size());
  for (size_t f = 0; f < straight.size(); ++f) ASSERT_EQ(paused[f], straight[f]) << "frame " << f;
  // Keeps the comparison from being empty: two games in which no tap landed could match as well.
  EXPECT_GT(straight.back().money, 0) << "Tibos faces were tapped";
}

// Seven chosen pairs, not every combination: each of the five ways to pause appears at least once,
// as does each of the three ways to resume, and some pairs mix a key with a button.
INSTANTIATE_TEST_SUITE_P(EveryKeyAndButton, TouchMePauseWays,
                         ::testing::Values(PauseWay{PauseBy::PKey, ResumeBy::PKey},
                                           PauseWay{PauseBy::BackKey, ResumeBy::BackKey},
                                           PauseWay{PauseBy::FocusLoss, ResumeBy::ResumeButton},
                                           PauseWay{PauseBy::PKey, ResumeBy::ResumeButton},
                                           PauseWay{PauseBy::FocusLoss, ResumeBy::PKey},
                                           PauseWay{PauseBy::PauseButton, ResumeBy::ResumeButton},
                                           PauseWay{PauseBy::Minimised, ResumeBy::PKey}));

TEST(TouchMePause, TheCardDimsTheGameAndHoldsItsMusic) {
  TouchMeWorld w;
  w.start();
  w.frames(20);
  GamePause* card = pauseCardOf(w.world);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->isVisible()) << "no card while the game plays";
  w.world.engine().keyPressed("P");
  EXPECT_TRUE(card->isVisible());
  EXPECT_TRUE(eng::director().isScenePaused());
  // The last entry of the history is the newest request, so this also shows that no other sound
  // was asked for after the music was held.
  EXPECT_EQ(eng::audio().history().back().kind, eng::AudioRequest::MusicPause);
  w.world.engine().focusLost();  // already paused: nothing more
  EXPECT_TRUE(card->isPaused());
  // The back key closes a card that P opened: what resumes does not depend on what paused.
  w.world.engine().backKey();
  EXPECT_FALSE(card->isVisible());
  EXPECT_FALSE(eng::director().isScenePaused());
  EXPECT_EQ(eng::audio().history().back().kind, eng::AudioRequest::MusicResume);
  EXPECT_TRUE(eng::audio().isBackgroundMusicPlaying());
}

TEST(TouchMePause, AMinimisedWindowComesBackUnderTheCardItsMusicHeldUntilResume) {
  TouchMeWorld w;
  w.start();
  w.frames(20);
  GamePause* card = pauseCardOf(w.world);
  // Marks where the history stands before the window goes away, so the loop below looks just at
  // the requests made from then on.
  const size_t heard = eng::audio().history().size();
  minimiseAndRestore(w.world);
  // Gives a late resume of the music 90 frames in which to show itself.
  w.frames(90);
  EXPECT_TRUE(card->isPaused() && card->isVisible()) << "back under the pause card";
  EXPECT_FALSE(eng::audio().isBackgroundMusicPlaying());
  for (size_t i = heard; i < eng::audio().history().size(); ++i)
    EXPECT_NE(eng::audio().history()[i].kind, eng::AudioRequest::MusicResume) << "the music waits for Resume";
  resumeGame(w.world, ResumeBy::ResumeButton);
  EXPECT_EQ(eng::audio().history().back().kind, eng::AudioRequest::MusicResume);
  EXPECT_TRUE(eng::audio().isBackgroundMusicPlaying());
}

TEST(TouchMePause, HomeLeavesForTheRoomAndTheGameIsNotCounted) {
  TouchMeWorld w;
  w.start();
  w.frames(30);
  w.world.engine().keyPressed("P");
  // The point is worked out while the card is up, as the tap has to land on the button where it is
  // shown.
  const eng::Vec2 home = pauseCardPoint(pauseCardOf(w.world)->homeButton);
  w.world.tap(home.x, home.y);
  EXPECT_TRUE(eng::director().isInTransition());
  EXPECT_EQ(w.ads, 1);
  EXPECT_EQ(TouchMeWorld::effects().back(), "sounds/touches/menu-selection-2.mp3");
  EXPECT_EQ(eng::audio().history().back().kind, eng::AudioRequest::MusicStop) << "the game's tune ends with it";
  // Read after the tap, with the transition already under way, so the later check covers the fade
  // itself and not the moment before it.
  const float y = w.game->scrollPanel1->getPositionY();
  w.world.advance(0.45);
  EXPECT_EQ(w.game->scrollPanel1->getPositionY(), y) << "the game stays still under the fade";
  // Together with the 0.45 above, 1.05 seconds have passed since the tap, enough for the room to
  // be the running scene.
  w.world.advance(0.6);
  EXPECT_EQ(w.runningClass(), "Home");
  EXPECT_FALSE(eng::director().isScenePaused());
  EXPECT_EQ(roomOpenedFrom(w.world), RoomOpening::From::Elsewhere) << "as from an in-play home button";
  // The default of -1 tells a counter that was never written from one stored as 0.
  EXPECT_EQ(eng::settings().getInt("TouchMe_PlayingCounter", -1), -1) << "the unfinished game is not counted";
}

TEST(TouchMePause, NothingPausesOnceTheGameIsLost) {
  TouchMeWorld w;
  w.start();
  w.frames(10);
  w.game->gameOver();
  for (auto pause : {PauseBy::PKey, PauseBy::BackKey, PauseBy::FocusLoss, PauseBy::PauseButton, PauseBy::Minimised})
    pauseGame(w.world, pause);
  EXPECT_FALSE(pauseCardOf(w.world)->isPaused());
  EXPECT_FALSE(eng::director().isScenePaused());
  // In all 2.8 seconds: the wait after the end and then the change of scene. Had the scene been
  // paused, the result would not be running by now.
  w.world.advance(1.75 + 1.05);
  EXPECT_EQ(w.runningClass(), "TouchMeResult") << "the end wait ran on";
}

}  // namespace
