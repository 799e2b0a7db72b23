// Long play keeps nothing of the games before: eight SwipeMe games in a row, each played by
// swipes and drawn frame by frame offscreen as a replay draws it, leave the same number of
// nodes, pictures, GPU copies and cached files after every game alike, and the driver never
// holds more than its few frames of drawing still to do (each frame queued there holds megabytes).
#include "engine/renderer.h"
#include "engine/settings.h"
#include "engine/texture.h"
#include "games/swipeme/swipe_me_result.h"
#include "swipe_me_table.h"

namespace {

struct Census {
  size_t nodes, pictures, gpuCopies, cached;
  bool operator==(const Census& o) const {
    return nodes == o.nodes && pictures == o.pictures && gpuCopies == o.gpuCopies && cached == o.cached;
  }
};

Census census(SwipeMeTable& t) {
  return {eng::Node::liveCount(), eng::Texture::liveCount(), eng::Texture::gpuCopyCount(),
          t.world.engine().textures().size()};
}

std::string describe(const Census& c) {
  return std::to_string(c.nodes) + " nodes, " + std::to_string(c.pictures) + " pictures, " +
         std::to_string(c.gpuCopies) + " GPU copies, " + std::to_string(c.cached) + " cached";
}

// Seconds of frames, each drawn, watching the driver's queue after every one.
size_t playWatchingTheQueue(SwipeMeTable& t, double seconds) {
  eng::Renderer& renderer = *t.world.engine().renderer();
  size_t most = 0;
  for (int frame = 0; frame < int(seconds * 60); ++frame) {
    t.world.advance(1.0 / 60);
    most = std::max(most, renderer.framesQueued());
  }
  return most;
}

// A game played to its end: swipes in every direction with points on the way, then a full board
// without pairs and a last swipe, and its result.
size_t playAGame(SwipeMeTable& t, int points) {
  t.game = t.world.layerAs<SwipeMe>();
  size_t most = 0;
  const eng::Vec2 ways[4] = {{0, 100}, {100, 0}, {0, -100}, {-100, 0}};
  for (int k = 0; k < 12; ++k) {
    t.swipe(t.boardMiddle(), t.boardMiddle() + ways[k % 4]);
    most = std::max(most, playWatchingTheQueue(t, 1.0));
  }
  t.lay({"GBGBG", "BGBGB", "GBGBG", "BGBGB", "GBGBG"});
  t.game->showScore({100, 100}, points);
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{100, 0});
  EXPECT_TRUE(t.game->isGameOver);
  return std::max(most, playWatchingTheQueue(t, 1.75 + 0.55 + 1.0));
}

}  // namespace

TEST(SwipeMeLongPlay, EightGamesInARowEachDrawnFrameByFrameKeepNothingOfTheOnesBefore) {
  GameWorld::Options options;
  options.draws = true;
  options.everyFrame = true;
  SwipeMeTable t(options);
  ASSERT_NE(t.world.engine().renderer(), nullptr);
  t.start();
  std::vector<Census> after;
  for (int game = 1; game <= 8; ++game) {
    const size_t queued = playAGame(t, 40);
    ASSERT_EQ(eng::nodeClassName(t.world.layer()), "SwipeMeResult") << "game " << game;
    EXPECT_LE(queued, size_t(t.world.engine().renderer()->framesInFlight())) << "game " << game;
    after.push_back(census(t));
    t.tapOn(t.world.layerAs<SwipeMeResult>()->replayButton);
    t.world.advance(1.1);
    ASSERT_EQ(eng::nodeClassName(t.world.layer()), "SwipeMe") << "game " << game;
  }
  EXPECT_EQ(eng::settings().getInt("SwipeMe_PlayingCounter", 0), 8);
  // The first game's result is a new best; the seven after it score the same and end alike.
  for (size_t game = 2; game < after.size(); ++game)
    EXPECT_TRUE(after[game] == after[1]) << "after game " << game + 1 << ": " << describe(after[game])
                                         << "; after the second: " << describe(after[1]);
}
