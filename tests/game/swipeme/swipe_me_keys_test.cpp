// SwipeMe's keys and pause: the arrow keys and W/A/S/D swipe the board exactly as a finger's
// swipe in that direction (the same moves, sounds, new faces and frames); P, Esc and the focus
// loss pause the game and P, Esc or Resume let it go on frame for frame; keys do nothing while
// paused, over or under the replay dialog, where Esc answers No; in the end wait nothing pauses
// and Esc does what the home button does; Home from the pause leaves uncounted.
#include "engine/director.h"
#include "engine/settings.h"
#include "support/game_pause_steps.h"
#include "support/room_opened.h"
#include "swipe_me_table.h"

namespace {

// What a frame of SwipeMe shows: the board as text, where the faces are and how they breathe,
// fade and blink, the score, the board's state, and how many sounds it made so far (the board's
// buttons, which click as the pause card does, are not pressed in these games).
struct SwipeFrame {
  SwipeRows board;
  float faces;
  int score;
  bool moving, adding, over;
  size_t sounds;
  bool operator==(const SwipeFrame&) const = default;
};
SwipeFrame swipeFrame(const SwipeMeTable& t) {
  float faces = 0;
  for (const auto& face : t.game->playingBoard->getChildren()) {
    faces += face->getPositionX() + face->getPositionY() + face->getScaleX() + face->getScaleY() + face->getOpacity();
    if (auto* lid = dynamic_cast<const eng::Sprite*>(face->getChildByTag(7))) faces += float(lid->getFile().size());
  }
  const SwipeMe* g = t.game;
  return {t.board(),
          faces,
          g->score,
          g->isMovingTiboses,
          g->isAddingTibos,
          g->isGameOver,
          effectsBesideThePauseClicks().size()};
}
void PrintTo(const SwipeFrame& f, std::ostream* os) {
  for (const std::string& row : f.board) *os << row << '/';
  *os << " faces " << f.faces << " score " << f.score << " moving " << f.moving << " adding " << f.adding << " over "
      << f.over << " sounds " << f.sounds;
}

// A board on which every direction moves and bursts faces.
const SwipeMeTable::Rows kBusyBoard{"G.B.G", "..P..", "GGB.B", "....P", "B.BPP"};

constexpr MovingDirectors kSwipes[] = {MovingDirectors::Up,   MovingDirectors::Right, MovingDirectors::Down,
                                       MovingDirectors::Left, MovingDirectors::Up,    MovingDirectors::Left,
                                       MovingDirectors::Down, MovingDirectors::Right};
constexpr int kFramesPerSwipe = 70;  // the move (at most 0.49 s) and its new face (0.45 s) are over

enum class SwipeBy { Finger, ArrowKeys, LetterKeys };

const char* swipeKeyName(MovingDirectors d, SwipeBy by) {
  const bool arrows = by == SwipeBy::ArrowKeys;
  switch (d) {
    case MovingDirectors::Up: return arrows ? "Up" : "W";
    case MovingDirectors::Down: return arrows ? "Down" : "S";
    case MovingDirectors::Left: return arrows ? "Left" : "A";
    default: return arrows ? "Right" : "D";
  }
}

// A finger's swipe of one cell from the board's middle, pressed, moved and lifted within a frame.
void fingerSwipe(SwipeMeTable& t, MovingDirectors d) {
  const float cell = float(t.game->cellSize);
  eng::Vec2 step{0, 0};
  switch (d) {
    case MovingDirectors::Up: step = {0, cell}; break;
    case MovingDirectors::Down: step = {0, -cell}; break;
    case MovingDirectors::Left: step = {-cell, 0}; break;
    default: step = {cell, 0}; break;
  }
  const eng::Vec2 from = t.boardMiddle(), to = from + step;
  t.world.down(from.x, from.y);
  t.world.move(to.x, to.y);
  t.world.up(to.x, to.y);
}

void swipeBy(SwipeMeTable& t, MovingDirectors d, SwipeBy by) {
  if (by == SwipeBy::Finger) fingerSwipe(t, d);
  else t.world.engine().keyPressed(swipeKeyName(d, by));
}

// A pause in the middle of a swipe's move: at `atFrame` of the third swipe, for 90 frames, in
// which a finger swipes and a key is pressed (the card takes both).
struct SwipePause {
  PauseBy pause;
  ResumeBy resume;
  int atFrame;
};

struct SwipeGame {
  std::vector<SwipeFrame> frames;
  std::vector<std::string> sounds;
};

// Lays the busy board and plays the swipes, each followed by its frames; with `pause`, the game
// is paused once on the way.
SwipeGame playSwipeGame(SwipeBy by, const SwipePause* pause = nullptr) {
  SwipeMeTable t;
  t.start();
  t.lay(kBusyBoard);
  eng::audio().clearHistory();
  SwipeGame played;
  for (size_t s = 0; s < std::size(kSwipes); ++s) {
    swipeBy(t, kSwipes[s], by);
    for (int f = 0; f < kFramesPerSwipe; ++f) {
      if (pause && s == 2 && f == pause->atFrame) {
        pauseGame(t.world, pause->pause);
        EXPECT_TRUE(pauseCardOf(t.world)->isPaused());
        const SwipeFrame held = swipeFrame(t);
        for (int i = 0; i < 90; ++i) {
          if (i == 20) fingerSwipe(t, MovingDirectors::Up);
          if (i == 40) t.world.engine().keyPressed("Down");
          t.world.engine().stepFrame(1.0 / 60);
        }
        EXPECT_EQ(swipeFrame(t), held) << "nothing moved, blinked or sounded while paused";
        resumeGame(t.world, pause->resume);
      }
      t.world.engine().stepFrame(1.0 / 60);
      played.frames.push_back(swipeFrame(t));
    }
  }
  played.sounds = effectsBesideThePauseClicks();
  EXPECT_EQ(t.game->rules.swipeCount(), int(std::size(kSwipes)));
  return played;
}

void expectSameGame(const SwipeGame& a, const SwipeGame& b) {
  ASSERT_EQ(a.frames.size(), b.frames.size());
  for (size_t f = 0; f < a.frames.size(); ++f) ASSERT_EQ(a.frames[f], b.frames[f]) << "frame " << f;
  EXPECT_EQ(a.sounds, b.sounds);
}

TEST(SwipeMeKeys, ArrowsAndLettersSwipeTheBoardExactlyAsAFingerDoes) {
  const SwipeGame fingered = playSwipeGame(SwipeBy::Finger);
  EXPECT_GT(fingered.frames.back().score, 0) << "faces burst";
  EXPECT_GE(std::count(fingered.sounds.begin(), fingered.sounds.end(), "sounds/swipe_me/bubbly-whoosh-fly.mp3"),
            std::ptrdiff_t(std::size(kSwipes)));
  for (SwipeBy by : {SwipeBy::ArrowKeys, SwipeBy::LetterKeys}) {
    SCOPED_TRACE(by == SwipeBy::ArrowKeys ? "arrow keys" : "W/A/S/D");
    expectSameGame(playSwipeGame(by), fingered);
  }
}

void PrintTo(const SwipePause& p, std::ostream* os) {
  *os << pauseByName(p.pause) << " then " << resumeByName(p.resume) << " at frame " << p.atFrame;
}
class SwipeMePauseWays : public ::testing::TestWithParam<SwipePause> {};

TEST_P(SwipeMePauseWays, TheGameGoesOnFrameForFrameAsIfItHadNeverPaused) {
  const SwipePause pause = GetParam();
  expectSameGame(playSwipeGame(SwipeBy::ArrowKeys, &pause), playSwipeGame(SwipeBy::ArrowKeys));
}

// Paused as the faces slide, as the new face fades in, and with the board at rest.
INSTANTIATE_TEST_SUITE_P(EveryKeyAndButton, SwipeMePauseWays,
                         ::testing::Values(SwipePause{PauseBy::PKey, ResumeBy::PKey, 5},
                                           SwipePause{PauseBy::BackKey, ResumeBy::ResumeButton, 40},
                                           SwipePause{PauseBy::FocusLoss, ResumeBy::BackKey, 65},
                                           SwipePause{PauseBy::PauseButton, ResumeBy::ResumeButton, 20},
                                           SwipePause{PauseBy::Minimised, ResumeBy::PKey, 50}));

class SwipeMeKeysFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    game = t.start();
    t.lay({".....", ".....", "G....", ".....", "....."});
  }
  std::string runningClass() { return eng::nodeClassName(t.world.layer()); }
  GamePause* card() { return pauseCardOf(t.world); }
  SwipeMeTable t;
  SwipeMe* game = nullptr;
};

TEST_F(SwipeMeKeysFixture, KeysDoNothingWhilePausedUnderTheDialogOrOnceOver) {
  t.world.engine().keyPressed("P");
  t.world.engine().keyPressed("Right");
  EXPECT_EQ(game->rules.swipeCount(), 0) << "paused";
  t.world.engine().keyPressed("P");

  game->showDialog();
  t.world.engine().keyPressed("D");
  t.world.engine().keyPressed("P");
  t.world.engine().focusLost();
  EXPECT_EQ(game->rules.swipeCount(), 0) << "under the dialog";
  EXPECT_FALSE(card()->isPaused()) << "the dialog holds the game already";
  game->hideDialog();

  for (const char* other : {"Q", "space", "F2"}) t.world.engine().keyPressed(other);
  t.world.advance(1.0);
  EXPECT_EQ(game->rules.swipeCount(), 0) << "keys that do not swipe";

  game->gameOver();
  t.world.engine().keyPressed("Up");
  EXPECT_EQ(game->rules.swipeCount(), 0) << "over";
  EXPECT_EQ(t.board(), (SwipeMeTable::Rows{".....", ".....", "G....", ".....", "....."}));
}

TEST_F(SwipeMeKeysFixture, TheCardDimsTheBoardAndTakesEveryTouch) {
  EXPECT_FALSE(card()->isVisible()) << "no card while the game plays";
  t.world.engine().focusLost();
  EXPECT_TRUE(card()->isVisible());
  EXPECT_TRUE(eng::director().isScenePaused());
  eng::audio().clearHistory();
  t.tapOn(game->homeButton);
  t.tapOn(game->replayButton);
  t.world.advance(1.2);
  EXPECT_EQ(runningClass(), "SwipeMe");
  EXPECT_FALSE(game->dialogMenu->isEnabled());
  EXPECT_TRUE(SwipeMeTable::effects().empty()) << "the buttons under the card were not pressed";
  t.world.engine().keyPressed("P");
  EXPECT_FALSE(card()->isVisible());
  EXPECT_FALSE(eng::director().isScenePaused());
}

TEST_F(SwipeMeKeysFixture, EscUnderTheDialogAnswersNoAndTheSameGameGoesOn) {
  game->showScore({100, 100}, 40);
  t.tapOn(game->replayButton);
  t.world.advance(0.4);
  eng::audio().clearHistory();
  t.world.engine().backKey();
  EXPECT_FALSE(game->dialogMenu->isEnabled());
  EXPECT_TRUE(game->topMenu->isEnabled());
  EXPECT_FALSE(card()->isPaused());
  EXPECT_EQ(SwipeMeTable::effects(), std::vector<std::string>{"sounds/touches/menu-selection-2.mp3"}) << "as No";
  t.world.advance(0.4);
  EXPECT_EQ(game->dialogMenu->getOpacity(), 0);
  EXPECT_EQ(game->score, 40);
  EXPECT_EQ(t.ads, 0);
  t.world.engine().backKey();  // the game plays again: Esc pauses it
  EXPECT_TRUE(card()->isPaused());
}

TEST_F(SwipeMeKeysFixture, NothingPausesInTheEndWaitWhereEscLeavesAsTheHomeButtonDoes) {
  game->gameOver();
  t.world.engine().keyPressed("P");
  t.world.engine().focusLost();
  EXPECT_FALSE(card()->isPaused());
  // A fresh board from the replay dialog while the result is on its way: still no pause.
  t.tapOn(game->replayButton);
  t.tapOn(game->yesButton);
  ASSERT_FALSE(game->isGameOver);
  t.world.engine().keyPressed("P");
  EXPECT_FALSE(card()->isPaused());
  const int ads = t.ads;
  eng::audio().clearHistory();
  t.world.engine().backKey();
  EXPECT_EQ(SwipeMeTable::effects(), std::vector<std::string>{"sounds/touches/menu-selection-2.mp3"});
  EXPECT_EQ(t.ads, ads + 1);
  t.world.advance(3.0);
  EXPECT_EQ(runningClass(), "Home") << "home wins over the result on its way";
}

TEST_F(SwipeMeKeysFixture, HomeFromThePauseLeavesForTheRoomUncounted) {
  game->showScore({100, 100}, 50);
  t.world.engine().backKey();
  ASSERT_TRUE(card()->isPaused());
  const eng::Vec2 home = pauseCardPoint(card()->homeButton);
  eng::audio().clearHistory();
  t.world.tap(home.x, home.y);
  for (const eng::AudioRequest& r : eng::audio().history())
    EXPECT_NE(r.kind, eng::AudioRequest::MusicStop) << "SwipeMe has no tune: it leaves as its home button does";
  EXPECT_EQ(t.ads, 1);
  EXPECT_EQ(SwipeMeTable::effects().back(), "sounds/touches/menu-selection-2.mp3");
  t.world.advance(0.45);
  EXPECT_EQ(runningClass(), "SwipeMe") << "the one-second fade";
  t.world.advance(0.6);
  EXPECT_EQ(runningClass(), "Home");
  EXPECT_FALSE(eng::director().isScenePaused());
  EXPECT_EQ(roomOpenedFrom(t.world), RoomOpening::From::Elsewhere) << "as the in-play home button leaves";
  EXPECT_EQ(eng::settings().getInt("SwipeMe_PlayingCounter", -1), -1) << "the unfinished game is not counted";
}

}  // namespace
