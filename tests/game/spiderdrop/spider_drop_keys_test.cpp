// SpiderDrop's keys and pause: Left/A and Right/D slide the face exactly as a tap at that edge of
// the screen; P, Esc and the focus loss pause the game and P, Esc or Resume let it go on frame
// for frame; keys do nothing while paused or once the game is over; Home leaves uncounted.
#include "engine/settings.h"
#include "spider_drop_game.h"
#include "support/game_pause_steps.h"
#include "support/room_opened.h"

namespace {

// What a frame of SpiderDrop shows: the face, the spiders, the points and their falling texts.
struct SpiderFrame {
  float faceX, faceOpacity, spiders, texts, score;
  int hits;
  bool operator==(const SpiderFrame&) const = default;
};
SpiderFrame spiderFrame(const SpiderDropGame& g) {
  float spiders = 0, texts = 0;
  for (const eng::Sprite* s : g.game->spiders) spiders += s->getPositionX() + s->getPositionY() + s->getOpacity();
  for (const eng::Label* t : g.scoreTexts()) texts += t->getPositionY() + t->getOpacity();
  return {g.game->face->getPositionX(),
          float(g.game->face->getOpacity()),
          spiders,
          texts,
          g.game->rules.score,
          g.game->rules.hits};
}

// A step of play at a frame: a tap at a point, or a key.
struct Move {
  int frame;
  float x;               // the tap's x, when no key is named
  const char* key = "";  // a key by its name
};

// Plays `frames` frames with the moves; with `way`, pauses after `pauseAt` frames for 100 frames.
std::vector<SpiderFrame> playSpiderDrop(int frames, const std::vector<Move>& moves, int pauseAt = -1,
                                        PauseBy pause = PauseBy::PKey, ResumeBy resume = ResumeBy::PKey) {
  SpiderDropGame g;
  g.start();
  std::vector<SpiderFrame> seen;
  for (int f = 0; f < frames; ++f) {
    if (f == pauseAt) {
      pauseGame(g.world, pause);
      const SpiderFrame held = spiderFrame(g);
      for (int i = 0; i < 100; ++i) {
        if (i == 20) g.world.tap(0, 100);                   // the card takes the tap
        if (i == 40) g.world.engine().keyPressed("Right");  // and the keys do nothing
        g.world.engine().stepFrame(1.0 / 60);
      }
      EXPECT_EQ(spiderFrame(g), held) << "nothing moved while paused";
      resumeGame(g.world, resume);
    }
    for (const Move& m : moves) {
      if (m.frame != f) continue;
      if (*m.key) g.world.engine().keyPressed(m.key);
      else g.world.tap(m.x, 100, 0);
    }
    g.world.engine().stepFrame(1.0 / 60);
    seen.push_back(spiderFrame(g));
  }
  return seen;
}

// The face goes left step by step until it stops at the left edge, then right, a press now and
// then cutting a slide short, until it stops at the right edge: each key press does what a tap
// at that edge does.
TEST(SpiderDropKeys, LeftAndRightSlideTheFaceAsATapAtThatEdgeOfTheScreen) {
  const float W = 480;
  const std::vector<int> lefts = {10, 40, 70, 100}, rights = {130, 160, 165, 190, 220, 250, 280, 310, 340};
  auto moves = [&](const char* left, const char* right) {
    std::vector<Move> out;
    for (int f : lefts) out.push_back({f, 0, left});
    for (int f : rights) out.push_back({f, W, right});
    return out;
  };
  const std::vector<SpiderFrame> tapped = playSpiderDrop(380, moves("", ""));
  EXPECT_EQ(tapped[125].faceX, 0) << "the left edge";
  EXPECT_EQ(tapped.back().faceX, W) << "the right edge";
  for (auto [left, right] : {std::pair{"Left", "Right"}, std::pair{"A", "D"}}) {
    const std::vector<SpiderFrame> keyed = playSpiderDrop(380, moves(left, right));
    ASSERT_EQ(keyed.size(), tapped.size());
    for (size_t f = 0; f < tapped.size(); ++f) ASSERT_EQ(keyed[f], tapped[f]) << left << "/" << right << " frame " << f;
  }
}

TEST(SpiderDropKeys, OtherKeysDoNothing) {
  const std::vector<SpiderFrame> still = playSpiderDrop(90, {});
  const std::vector<SpiderFrame> keyed = playSpiderDrop(90,
                                                        {{10, 0, "Up"}, {20, 0, "W"}, {30, 0, "S"}, {40, 0, "Down"}});
  EXPECT_EQ(keyed, still);
}

struct SpiderPauseWay {
  PauseBy pause;
  ResumeBy resume;
};
void PrintTo(const SpiderPauseWay& w, std::ostream* os) {
  *os << pauseByName(w.pause) << " then " << resumeByName(w.resume);
}
class SpiderDropPauseWays : public ::testing::TestWithParam<SpiderPauseWay> {};

TEST_P(SpiderDropPauseWays, TheGameGoesOnFrameForFrameAsIfItHadNeverPaused) {
  const SpiderPauseWay way = GetParam();
  const std::vector<Move> moves = {{30, 0}, {90, 480, "D"}, {200, 100}, {260, 0, "Left"}};
  const std::vector<SpiderFrame> straight = playSpiderDrop(400, moves);
  const std::vector<SpiderFrame> paused = playSpiderDrop(400, moves, 150, way.pause, way.resume);
  ASSERT_EQ(paused.size(), straight.size());
  for (size_t f = 0; f < straight.size(); ++f) ASSERT_EQ(paused[f], straight[f]) << "frame " << f;
  EXPECT_NE(straight.back().spiders, straight.front().spiders) << "the spiders dropped";
}

INSTANTIATE_TEST_SUITE_P(EveryKeyAndButton, SpiderDropPauseWays,
                         ::testing::Values(SpiderPauseWay{PauseBy::PKey, ResumeBy::ResumeButton},
                                           SpiderPauseWay{PauseBy::BackKey, ResumeBy::PKey},
                                           SpiderPauseWay{PauseBy::FocusLoss, ResumeBy::BackKey},
                                           SpiderPauseWay{PauseBy::PauseButton, ResumeBy::ResumeButton},
                                           SpiderPauseWay{PauseBy::Minimised, ResumeBy::PKey}));

TEST(SpiderDropKeys, KeysDoNothingOnceTheGameIsOver) {
  SpiderDropGame g;
  g.start();
  g.world.advance(0.2);
  g.game->gameOver();
  const float x = g.game->face->getPositionX();
  g.world.engine().keyPressed("Left");
  g.world.engine().keyPressed("P");
  g.world.advance(0.5);
  EXPECT_EQ(g.game->face->getPositionX(), x);
  EXPECT_FALSE(pauseCardOf(g.world)->isPaused()) << "nothing pauses in the end wait";
}

TEST(SpiderDropKeys, HomeFromThePauseLeavesForTheRoomUncounted) {
  SpiderDropGame g;
  g.start();
  g.world.advance(1.0);
  g.world.engine().focusLost();
  const eng::Vec2 home = pauseCardPoint(pauseCardOf(g.world)->homeButton);
  g.world.tap(home.x, home.y);
  g.world.advance(1.1);
  EXPECT_EQ(g.runningClass(), "Home");
  EXPECT_EQ(eng::settings().getInt("SpiderDrop_PlayingCounter", -1), -1);
  EXPECT_EQ(roomOpenedFrom(g.world), RoomOpening::From::Elsewhere);
}

}  // namespace
