// RescueMe's pause: P, Esc and the window losing the focus stop the game, from the board's
// entrance on; P, Esc and Resume let it go on frame for frame as if it had never stopped; Home
// leaves for the room without the game being counted; nothing pauses once the game is lost.
#include "engine/settings.h"
#include "rescue_me_game.h"
#include "support/game_pause_steps.h"
#include "support/room_opened.h"

namespace {

// What a frame of RescueMe shows: the board and every bubble on it (place, size, fade), the
// needles, the flying bird, the banners, the counters, what is on the scene and the sounds so far.
struct RescueFrame {
  float board, bubbles, needles, bird, banners;
  int score, rescued, sceneChildren;
  bool busy, moving, over;
  size_t sounds;
  bool operator==(const RescueFrame&) const = default;
};
float nodeState(const eng::Node* n) {
  return n->getPositionX() + n->getPositionY() + n->getScaleX() + n->getScaleY() + float(n->getOpacity());
}
RescueFrame rescueFrame(const RescueMeGame& g) {
  const RescueMe* game = g.game;
  float bubbles = 0, needles = 0;
  for (const auto& b : game->board->getChildren()) bubbles += nodeState(b.get()) + float(b->getLocalZOrder());
  for (const auto& n : game->kimBar->getChildren()) needles += n->getPositionY();
  return {game->board->getPositionY(),
          bubbles,
          needles,
          nodeState(game->flyingBird),
          nodeState(game->readySprite) + nodeState(game->levelUpSprite) + nodeState(game->levelLabel),
          RescueMeManager::playingScore,
          game->rescuedAngels,
          int(game->getChildrenCount()),
          game->isBusy,
          game->isBoardMoving,
          game->isGameOver,
          effectsBesideThePauseClicks().size()};
}
void PrintTo(const RescueFrame& f, std::ostream* os) {
  *os << "board " << f.board << " bubbles " << f.bubbles << " needles " << f.needles << " bird " << f.bird
      << " banners " << f.banners << " score " << f.score << " rescued " << f.rescued << " children " << f.sceneChildren
      << " busy " << f.busy << " moving " << f.moving << " over " << f.over << " sounds " << f.sounds;
}

// A swap by the finger within one frame: pressed on a bubble, moved a whole cell, lifted.
void swapAtOnce(RescueMeGame& g, int col, int row, int dcol, int drow) {
  const eng::Vec2 from = g.at(col, row);
  const float step = float(g.game->cellStep);
  const eng::Vec2 to = from + eng::Vec2{dcol * step, drow * step};
  g.world.down(from.x, from.y);
  g.world.move(to.x, to.y);
  g.world.up(to.x, to.y);
}

// The first bubble from the left of the lowest rows that can swap with its right neighbour.
std::pair<int, int> swappableCell(const RescueMeGame& g) {
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col < 5; ++col)
      if (g.game->rules.canSwap(col * 10 + row, (col + 1) * 10 + row)) return {col, row};
  return {0, 0};
}

struct RescuePause {
  PauseBy pause;
  ResumeBy resume;
  int atFrame;
};
void PrintTo(const RescuePause& p, std::ostream* os) {
  *os << pauseByName(p.pause) << " then " << resumeByName(p.resume) << " at frame " << p.atFrame;
}

constexpr int kRescueFrames = 760;
constexpr int kSwapFrames[] = {170, 320, 470, 620};  // after the ready banner, each once the grid has risen

struct RescuePlay {
  std::vector<RescueFrame> frames;
  std::vector<std::string> sounds;
};

// Plays the game from its entrance with a swap now and then; with `pause`, the game is paused
// once for 100 frames, in which the finger tries a swap (the card takes it).
RescuePlay playRescueMe(const RescuePause* pause = nullptr) {
  RescueMeGame g;
  g.start();
  RescuePlay played;
  for (int f = 0; f < kRescueFrames; ++f) {
    if (pause && f == pause->atFrame) {
      pauseGame(g.world, pause->pause);
      EXPECT_TRUE(pauseCardOf(g.world)->isPaused());
      const RescueFrame held = rescueFrame(g);
      for (int i = 0; i < 100; ++i) {
        if (i == 30) {
          const auto [col, row] = swappableCell(g);
          swapAtOnce(g, col, row, 1, 0);
        }
        g.world.engine().stepFrame(1.0 / 60);
      }
      EXPECT_EQ(rescueFrame(g), held) << "nothing moved, rose or sounded while paused";
      resumeGame(g.world, pause->resume);
    }
    for (int at : kSwapFrames) {
      if (at != f) continue;
      const auto [col, row] = swappableCell(g);
      swapAtOnce(g, col, row, 1, 0);
    }
    g.world.engine().stepFrame(1.0 / 60);
    played.frames.push_back(rescueFrame(g));
  }
  played.sounds = effectsBesideThePauseClicks();
  return played;
}

class RescueMePauseWays : public ::testing::TestWithParam<RescuePause> {};

TEST_P(RescueMePauseWays, TheGameGoesOnFrameForFrameAsIfItHadNeverPaused) {
  const RescuePause pause = GetParam();
  const RescuePlay straight = playRescueMe();
  const RescuePlay paused = playRescueMe(&pause);
  ASSERT_EQ(paused.frames.size(), straight.frames.size());
  for (size_t f = 0; f < straight.frames.size(); ++f) ASSERT_EQ(paused.frames[f], straight.frames[f]) << "frame " << f;
  EXPECT_EQ(paused.sounds, straight.sounds);
  EXPECT_GE(std::count(straight.sounds.begin(), straight.sounds.end(), "sounds/rescue_me/bubble_moving.mp3"),
            std::ptrdiff_t(std::size(kSwapFrames)))
      << "every swap was made";
  EXPECT_GT(straight.frames.back().board, straight.frames[kSwapFrames[0]].board) << "the grid rose";
}

// Paused as the board comes in, in a swap, and as the grid rises.
INSTANTIATE_TEST_SUITE_P(EveryKeyAndButton, RescueMePauseWays,
                         ::testing::Values(RescuePause{PauseBy::PKey, ResumeBy::ResumeButton, 60},
                                           RescuePause{PauseBy::BackKey, ResumeBy::PKey, 328},
                                           RescuePause{PauseBy::FocusLoss, ResumeBy::BackKey, 520},
                                           RescuePause{PauseBy::PauseButton, ResumeBy::ResumeButton, 200},
                                           RescuePause{PauseBy::Minimised, ResumeBy::PKey, 400}));

TEST(RescueMePause, TheCardDimsTheGameAndHoldsItsMusic) {
  RescueMeGame g;
  g.startSettled();
  GamePause* card = pauseCardOf(g.world);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->isVisible()) << "no card while the game plays";
  g.world.engine().focusLost();
  EXPECT_TRUE(card->isVisible());
  EXPECT_TRUE(eng::director().isScenePaused());
  EXPECT_EQ(eng::audio().history().back().kind, eng::AudioRequest::MusicPause);
  g.world.engine().backKey();
  EXPECT_FALSE(card->isVisible());
  EXPECT_FALSE(eng::director().isScenePaused());
  EXPECT_EQ(eng::audio().history().back().kind, eng::AudioRequest::MusicResume);
}

TEST(RescueMePause, HomeLeavesForTheRoomAndTheGameIsNotCounted) {
  RescueMeGame g;
  g.startSettled();
  g.world.engine().keyPressed("P");
  const eng::Vec2 home = pauseCardPoint(pauseCardOf(g.world)->homeButton);
  g.world.tap(home.x, home.y);
  EXPECT_EQ(g.ads, 1);
  EXPECT_EQ(RescueMeGame::effects().back(), "sounds/touches/menu-selection-2.mp3");
  EXPECT_EQ(eng::audio().history().back().kind, eng::AudioRequest::MusicStop) << "the game's tune ends with it";
  g.world.advance(0.45);
  EXPECT_EQ(g.runningClass(), "RescueMe") << "the one-second fade";
  g.world.advance(0.6);
  EXPECT_EQ(g.runningClass(), "Home");
  EXPECT_FALSE(eng::director().isScenePaused());
  EXPECT_EQ(roomOpenedFrom(g.world), RoomOpening::From::Elsewhere) << "as an in-play home button leaves";
  EXPECT_EQ(eng::settings().getInt("RescueMe_PlayingCounter", -1), -1) << "the unfinished game is not counted";
}

TEST(RescueMePause, NothingPausesOnceTheGameIsLost) {
  RescueMeGame g;
  g.startSettled();
  g.game->lastMoveAllUp();  // the losing slide
  for (auto pause : {PauseBy::PKey, PauseBy::BackKey, PauseBy::FocusLoss}) pauseGame(g.world, pause);
  EXPECT_FALSE(pauseCardOf(g.world)->isPaused());
  EXPECT_FALSE(eng::director().isScenePaused());
  for (int i = 0; i < 100 && g.runningClass() != "RescueMeResult"; ++i) g.world.advance(0.1);
  EXPECT_EQ(g.runningClass(), "RescueMeResult") << "the slide and the hand-over ran on";
}

}  // namespace
