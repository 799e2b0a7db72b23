// TouchMe as a player meets it: from the room's chooser through a lost game, the result, a
// replay and home again; the app going to the background mid-game; and scenes left and entered
// many times.
#include <memory>

#include "app/navigation.h"
#include "engine/scheduler.h"
#include "florbin/app_delegate.h"
#include "home/home_room.h"
#include "support/room_opened.h"
#include "touchme_world.h"

namespace {

// Lets the game run untouched until it is lost (a Tibos gets away), at most `seconds`.
void playUntilLost(GameWorld& world, double seconds = 20) {
  for (int f = 0; f < int(seconds * 60); ++f) {
    auto* game = world.layerAs<TouchMe>();
    if (game && game->isGameOver) return;
    world.advance(1.0 / 60);
  }
}

struct FrameState {
  float speed, y1, y2, y3;
  bool over;
  bool operator==(const FrameState&) const = default;
};
FrameState stateOf(const TouchMe* g) {
  return {g->rules.speed, g->scrollPanel1->getPositionY(), g->scrollPanel2->getPositionY(),
          g->scrollPanel3->getPositionY(), g->isGameOver};
}

// Plays `frames` frames after eight quick taps; with `pauseAt` >= 0 the app goes to the
// background after that many frames for five seconds and comes back.
std::vector<FrameState> playWithPause(int frames, int pauseAt) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  for (int i = 0; i < 8; ++i) w.tapAt(w.emptySpace());
  AppDelegate app;
  std::vector<FrameState> seen;
  for (int f = 0; f < frames; ++f) {
    if (f == pauseAt) {
      app.applicationDidEnterBackground();
      const FrameState before = stateOf(game);
      w.world.advance(5);
      EXPECT_EQ(stateOf(game), before);  // nothing moved, no timer ran
      EXPECT_EQ(eng::audio().history().back().kind, eng::AudioRequest::MusicPause);
      app.applicationWillEnterForeground();
      EXPECT_EQ(eng::audio().history().back().kind, eng::AudioRequest::MusicResume);
    }
    w.frames(1);
    seen.push_back(stateOf(game));
  }
  return seen;
}

}  // namespace

TEST(TouchMeFlow, FromTheChooserThroughTheResultAndAReplayBackToTheRoom) {
  HomeRoom h;
  resetTouchMeState();
  int ads = 0;
  eng::host().add("showAd", "()V", [&](const std::vector<eng::HostValue>&) {
    ++ads;
    return eng::HostValue{};
  });
  Home* room = h.start();
  room->showGameMenu();
  h.world.advance(0.4);
  h.tapOn(room->gameIcon("touchme"));
  h.world.advance(1.1);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "TouchMe");

  playUntilLost(h.world);
  h.world.advance(1.75 + 1.05);  // the hand-over and its whole fade
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "TouchMeResult");
  auto* result = h.world.layerAs<TouchMeResult>();
  EXPECT_EQ(TouchMeManager::playingCounter, 1);
  h.tapOn(result->replayButton);
  EXPECT_EQ(ads, 0);
  h.world.advance(1.1);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "TouchMe");
  EXPECT_EQ(h.world.layerAs<TouchMe>()->rules.money, 0);

  playUntilLost(h.world);
  h.world.advance(1.75 + 1.05);  // the hand-over and its whole fade
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "TouchMeResult");
  EXPECT_EQ(eng::settings().getInt("TouchMe_PlayingCounter", 0), 2);
  h.tapOn(h.world.layerAs<TouchMeResult>()->homeButton);
  EXPECT_EQ(ads, 1);
  h.world.advance(1.1);
  ASSERT_EQ(eng::nodeClassName(h.world.layer()), "Home");
  Home* back = h.world.layerAs<Home>();
  EXPECT_EQ(roomOpenedFrom(h.world), RoomOpening::From::AGame);
  h.world.advance(0.05);
  EXPECT_TRUE(back->callout.kind == CalloutKind::Hungry ||
              back->callout.kind == CalloutKind::Drink);  // food or a drink
  resetTouchMeState();
}

TEST(TouchMeFlow, TheBackgroundPausesScrollingAndTimersAndTheGameResumesWithoutAJump) {
  const std::vector<FrameState> straight = playWithPause(50, -1);
  const std::vector<FrameState> paused = playWithPause(50, 7);
  ASSERT_EQ(straight.size(), paused.size());
  for (size_t f = 0; f < straight.size(); ++f) EXPECT_EQ(paused[f], straight[f]) << "frame " << f;
  EXPECT_GT(straight.back().speed, straight.front().speed);  // the relaxing timer ran in both
}

TEST(TouchMeFlow, LeavingAndEnteringTheScenesManyTimesLeavesNothingBehind) {
  TouchMeWorld w;
  std::weak_ptr<eng::Node> previous;
  size_t timers = 0, actions = 0;
  for (int visit = 0; visit < 20; ++visit) {
    TouchMe* game = w.start();
    if (visit % 4 == 3) {  // now and then a whole game, its result and the way back
      game->gameOver();
      w.world.advance(1.75 + 1.1);
      ASSERT_EQ(w.runningClass(), "TouchMeResult");
      w.world.engine().backKey();
      w.world.advance(1.1);
      ASSERT_EQ(w.runningClass(), "Home");
    } else {
      w.world.advance(0.3);
    }
    EXPECT_TRUE(previous.expired()) << visit;
    previous = w.world.layer()->shared_from_this();
    if (visit == 1) {
      timers = eng::director().getScheduler().size();
      actions = eng::director().getActionManager().size();
    }
  }
  w.start();
  w.world.advance(0.3);
  EXPECT_TRUE(previous.expired());
  EXPECT_LE(eng::director().getScheduler().size(), timers);
  EXPECT_LE(eng::director().getActionManager().size(), actions + 40);
}

TEST(TouchMeFlow, TheBackKeyPausesTheGameRatherThanLeavingIt) {
  TouchMeWorld w;
  w.start();
  w.world.engine().backKey();
  w.world.advance(1.2);
  EXPECT_EQ(w.runningClass(), "TouchMe");
  EXPECT_TRUE(eng::director().isScenePaused());
  EXPECT_FALSE(eng::director().isInTransition());
  EXPECT_EQ(w.ads, 0);
}

TEST(TouchMeFlow, BothScenesStartByNameAsTheCommandLineStartsThem) {
  TouchMeWorld w;
  w.start();
  for (const char* name : {"touchme", "touchmeresult"}) {
    ASSERT_TRUE(goToScene(name, 0));
    w.frames(1);
    EXPECT_EQ(w.runningClass(), std::string(name) == "touchme" ? "TouchMe" : "TouchMeResult");
  }
}
