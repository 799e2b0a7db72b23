// Long play keeps nothing of the games before, in every game as in SwipeMe: TouchMe, SpiderDrop and
// RescueMe, each played again and again by its replay from its own scene to its result, every
// frame drawn offscreen as a replay draws it, leave the same number of nodes (labels among them),
// pictures, GPU copies and cached files after each game alike, and the driver never holds more
// than its few frames of drawing still to do.
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/replay_player.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/replay.h"
#include "engine/scene_registry.h"
#include "engine/texture.h"
#include "support/game_world.h"
#include "support/shared_state.h"

namespace {

struct LongPlayCensus {
  size_t nodes, pictures, gpuCopies, cached;
  bool operator==(const LongPlayCensus& o) const {
    return nodes == o.nodes && pictures == o.pictures && gpuCopies == o.gpuCopies && cached == o.cached;
  }
};

std::string describe(const LongPlayCensus& c) {
  return std::to_string(c.nodes) + " nodes, " + std::to_string(c.pictures) + " pictures, " +
         std::to_string(c.gpuCopies) + " GPU copies, " + std::to_string(c.cached) + " cached";
}

// What a replay plays: its input (shots left out: nothing is photographed here), its seed, and
// when it is over (a second after its last line).
struct ReplayScript {
  std::vector<eng::ReplayEvent> input;
  long seed = 7;
  double end = 0;
};

ReplayScript readReplay(const std::string& replay) {
  std::ifstream file(std::string(FLORBIN_SOURCE_DIR) + "/replays/" + replay);
  std::stringstream text;
  text << file.rdbuf();
  ReplayScript script;
  std::vector<eng::ReplayEvent> events;
  std::string error;
  EXPECT_TRUE(file && eng::parseReplay(text.str(), &events, &error)) << replay << ": " << error;
  script.end = events.empty() ? 0 : events.back().time + 1;
  for (const eng::ReplayEvent& e : events)
    if (e.kind != eng::ReplayEvent::Shot) script.input.push_back(e);
  std::istringstream lines(text.str());
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("# seed:", 0) == 0) script.seed = std::atol(line.c_str() + 7);
  return script;
}

struct LongPlay {
  const char* scene;
  const char* replay;  // under replays/: it plays a game from the scene to its result
  const char* result;  // the result scene's class
};

// Plays `games` games of one kind in a row in one runtime and returns the census after each.
std::vector<LongPlayCensus> playInARow(const LongPlay& play, int games) {
  resetSharedState();
  const ReplayScript script = readReplay(play.replay);
  GameWorld::Options options;
  options.draws = true;
  options.everyFrame = true;
  options.seed = script.seed;
  GameWorld world(options);
  eng::Engine& engine = world.engine();
  std::vector<LongPlayCensus> after;
  if (!engine.renderer()) {
    ADD_FAILURE() << "no offscreen renderer";
    return after;
  }
  world.prepareResources();
  const double step = engine.director().getAnimationInterval();
  for (int game = 1; game <= games; ++game) {
    // The state a fresh process starts the game's random draws from, as its replay is played.
    srand48(0x1234ABCD);
    world.run(eng::SceneRegistry::instance().create(play.scene));
    desktop::ReplayPlayer player(engine, script.input);
    size_t mostQueued = 0;
    // To the script's end, then on until the result shows: the keys of a keyboard game are the
    // game's own (the program hands them over), so a game of it plays on until it is lost.
    const auto over = [&](long frame) {
      const double t = double(frame) * step;
      return player.quitReached() || (t >= script.end && eng::nodeClassName(world.layer()) == play.result) ||
             t >= script.end + 60;
    };
    for (long frame = 0; !over(frame); ++frame) {
      player.feedDue(double(frame) * step);
      engine.stepFrame(step);
      mostQueued = std::max(mostQueued, engine.renderer()->framesQueued());
    }
    EXPECT_EQ(eng::nodeClassName(world.layer()), play.result) << play.scene << " game " << game;
    EXPECT_LE(mostQueued, size_t(engine.renderer()->framesInFlight())) << play.scene << " game " << game;
    after.push_back(
        {eng::Node::liveCount(), eng::Texture::liveCount(), eng::Texture::gpuCopyCount(), engine.textures().size()});
  }
  return after;
}

// The first game's result is a new best; the ones after it play and end alike.
void expectNothingKept(const LongPlay& play) {
  const std::vector<LongPlayCensus> after = playInARow(play, 4);
  for (size_t game = 2; game < after.size(); ++game)
    EXPECT_TRUE(after[game] == after[1]) << play.scene << " after game " << game + 1 << ": " << describe(after[game])
                                         << "; after the second: " << describe(after[1]);
}

}  // namespace

TEST(TouchMeLongPlay, GamesInARowEachDrawnFrameByFrameKeepNothingOfTheOnesBefore) {
  expectNothingKept({"touchme", "touchme/touchme_tv_loss.replay", "TouchMeResult"});
}

TEST(SpiderDropLongPlay, GamesInARowEachDrawnFrameByFrameKeepNothingOfTheOnesBefore) {
  expectNothingKept({"spiderdrop", "spiderdrop/spiderdrop_keys.replay", "SpiderDropResult"});
}

TEST(RescueMeLongPlay, GamesInARowEachDrawnFrameByFrameKeepNothingOfTheOnesBefore) {
  expectNothingKept({"rescueme", "rescueme/rescueme_lost_on_level_1.replay", "RescueMeResult"});
}
