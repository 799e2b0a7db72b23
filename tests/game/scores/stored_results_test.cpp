// The four result scenes against the stored values a damaged or hand-edited store can hold: a
// play counter at the largest int or below 0, and bests below 0 or beyond what the game's play
// can reach. Counters stop at their maximum, such bests read as none, and every text stays on
// the screen.
#include <climits>
#include <string>

#include "engine/label.h"
#include "engine/settings.h"
#include "games/game_table.h"
#include "scores/every_games_results.h"

namespace {

// A result scene on a fresh data folder, every game's statics at their start values.
class StoredResults {
 public:
  explicit StoredResults(eng::Size frame = {480, 800}) : world(worldOptions(frame)) {
    resetEveryGamesResults();
    world.prepareResources();
  }
  ~StoredResults() { resetEveryGamesResults(); }
  // The result of a game that ended with `points`.
  eng::Node* show(const MiniGame& game, double points = 0) {
    world.run(game.createResultScene(game, PlayedGame{points}));
    return world.layer();
  }
  static GameWorld::Options worldOptions(eng::Size frame) {
    GameWorld::Options options;
    options.frame = frame;
    return options;
  }
  GameWorld world;
};

std::string textOf(eng::Node* layer, int tag) {
  auto* label = layer->getChildByTag<eng::Label>(tag);
  return label ? label->getString() : "";
}

// A points game: the best it keeps, and how it stores a best.
struct PointsGame {
  const char* name;
  double (*keptBest)();
  bool floatBest;            // stored as a float (else an int)
  const char* highestShown;  // the "Best" value text of the highest best play can reach

  const char* bestKey() const { return miniGame(name).scores.bestKey; }
  void storeBest(double best) const {
    if (floatBest) eng::settings().setFloat(bestKey(), float(best));
    else eng::settings().setInt(bestKey(), int(best));
  }
  double storedBest() const {
    return floatBest ? eng::settings().getFloat(bestKey(), -1) : eng::settings().getInt(bestKey(), -1);
  }
};

const PointsGame kTouchMe{"touchme", [] { return double(TouchMeManager::BestResult_GotPoint); }, true, "$2147483648"};
const PointsGame kSpiderDrop{"spiderdrop", [] { return double(SpiderDropManager::BestResult_GotPoint); }, true,
                             "$1073741824"};
const PointsGame kSwipeMe{"swipeme", [] { return double(SwipeMeManager::BestResult_GotPoint); }, false, "2147483647"};
const PointsGame* const kPointsGames[] = {&kTouchMe, &kSpiderDrop, &kSwipeMe};

}  // namespace

TEST(StoredResultsCounter, StopsAtTheLargestIntAndABelowZeroCountIsNoGameYet) {
  const struct { int stored, counted; } cases[] = {{INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}, {-7, 1}, {INT_MIN, 1}};
  for (const MiniGame& game : miniGames()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(game.name) + " from " + std::to_string(c.stored));
      StoredResults r;
      eng::settings().setInt(game.scores.playingCounterKey, c.stored);
      ASSERT_NE(r.show(game), nullptr);
      EXPECT_EQ(eng::settings().getInt(game.scores.playingCounterKey, 0), c.counted);
      // Counted once more, it stays put.
      r.show(game);
      EXPECT_EQ(eng::settings().getInt(game.scores.playingCounterKey, 0), c.counted == 1 ? 2 : INT_MAX);
    }
  }
}

TEST(StoredResultsBest, OneThatPlayCouldNotHaveLeftReadsAsNone) {
  const struct {
    const PointsGame& game;
    double stored, points;
    bool newBest;
  } cases[] = {
      {kTouchMe, 3.4e38, 0, false},       {kTouchMe, 3.4e38, 100, true},         {kTouchMe, -500, 0, false},
      {kTouchMe, 2147483904.0, 0, false}, {kSpiderDrop, 3.4e38, 0, false},       {kSpiderDrop, 3.4e38, 10, true},
      {kSpiderDrop, -500, -100, false},   {kSpiderDrop, 1073741952.0, 50, true}, {kSwipeMe, -500, 0, false},
      {kSwipeMe, INT_MIN, 30, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.game.name) + " " + std::to_string(c.stored) + " then " + std::to_string(c.points));
    StoredResults r;
    c.game.storeBest(c.stored);
    eng::Node* result = r.show(miniGame(c.game.name), c.points);
    EXPECT_EQ(textOf(result, 7), c.newBest ? "New Best" : "");
    EXPECT_EQ(result->getChildByTag(8), nullptr);  // no "Best" line
    EXPECT_EQ(result->getChildByTag(9), nullptr);
    EXPECT_EQ(c.game.keptBest(), c.newBest ? c.points : 0);
    // The stored value stays until a game beats "no best"; then that game's points replace it.
    if (c.newBest) {
      EXPECT_EQ(c.game.storedBest(), c.points);
    }
  }
}

TEST(StoredResultsBest, TheHighestBestPlayCanReachIsShownOnTheScreenOnEverySize) {
  for (eng::Size size : {eng::Size{320, 480}, eng::Size{480, 800}, eng::Size{800, 1280}}) {
    for (const PointsGame* points : kPointsGames) {
      SCOPED_TRACE(std::string(points->name) + " at " + std::to_string(int(size.width)));
      StoredResults r(size);
      const MiniGame& game = miniGame(points->name);
      points->storeBest(game.scores.highestBest);
      eng::Node* result = r.show(game, game.scores.highestBest);  // and a game that ended there too
      EXPECT_EQ(textOf(result, 9), points->highestShown);
      EXPECT_EQ(points->keptBest(), game.scores.highestBest);
      for (int tag : {5, 8, 9}) {
        auto* label = result->getChildByTag<eng::Label>(tag);
        ASSERT_NE(label, nullptr) << tag;
        const eng::Rect box = label->getBoundingBox();
        EXPECT_GE(box.minX(), 0) << label->getString();
        EXPECT_LE(box.maxX(), size.width) << label->getString();
        EXPECT_GT(label->getScale(), 0.4f) << label->getString();  // shrunk to fit, still easy to read
      }
    }
  }
}
