// florbin --list-scenes: every scene --scene can start, once, with its kind, so that the tools
// and scripts that go through every scene of a kind find a new one without a list of their own.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/options.h"
#include "desktop/program.h"
#include "engine/scene_registry.h"
#include "florbin/scene_table.h"
#include "games/game_table.h"

namespace {

// What `florbin ARGS` prints on its standard output, and its status.
struct ListedRun {
  int status;
  std::string out;
};
ListedRun runListing(std::vector<std::string> args) {
  args.insert(args.begin(), "florbin");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  testing::internal::CaptureStdout();
  const int status = desktop::runDesktop(int(argv.size()), argv.data());
  return {status, testing::internal::GetCapturedStdout()};
}

// The listing's lines as name -> kind; a name listed twice fails the test.
std::map<std::string, std::string> listedKinds(const std::string& out) {
  std::map<std::string, std::string> kinds;
  std::istringstream lines(out);
  std::string name, kind;
  while (lines >> name >> kind) EXPECT_TRUE(kinds.emplace(name, kind).second) << name << " is listed twice";
  return kinds;
}

TEST(SceneList, NamesEveryStartableSceneOnceWithItsKind) {
  const ListedRun run = runListing({"--list-scenes"});
  EXPECT_EQ(run.status, 0);
  const std::map<std::string, std::string> kinds = listedKinds(run.out);
  // The program has registered its scenes by now: what it lists is what --scene accepts.
  const std::vector<std::string> startable = eng::SceneRegistry::instance().names();
  std::vector<std::string> listed;
  for (const auto& [name, kind] : kinds) listed.push_back(name);
  EXPECT_EQ(listed, startable);
  for (const NamedScene& scene : namedScenes())
    EXPECT_EQ(kinds.at(scene.name), sceneKindName(scene.kind)) << scene.name;
  EXPECT_EQ(kinds.at("demo"), "demo");
  EXPECT_EQ(kinds.at("home"), "room");
  EXPECT_EQ(kinds.at("statistic"), "diary");
}

TEST(SceneList, EveryGameOfTheTableIsListedWithItsResultAndNothingElseIsAGame) {
  const std::map<std::string, std::string> kinds = listedKinds(runListing({"--list-scenes"}).out);
  std::map<std::string, std::string> expected;
  for (const MiniGame& game : miniGames()) {
    expected[game.name] = "game";
    expected[resultSceneName(game)] = "result";
  }
  std::map<std::string, std::string> gamesAndResults;
  for (const auto& [name, kind] : kinds)
    if (kind == "game" || kind == "result") gamesAndResults[name] = kind;
  EXPECT_EQ(gamesAndResults, expected);
}

TEST(SceneList, IsAnAnswerLikeTheHelpAndARefusedOptionStillWins) {
  desktop::Options o;
  eng::SceneRegistry none;
  const char* listing[] = {"florbin", "--list-scenes", "--headless"};
  EXPECT_EQ(desktop::parseOptions(3, listing, none, &o).status, desktop::ParseOutcome::ListScenes);
  const char* refused[] = {"florbin", "--list-scenes", "--size", "5x5"};
  EXPECT_EQ(desktop::parseOptions(4, refused, none, &o).status, desktop::ParseOutcome::Error);
  EXPECT_EQ(runListing({"--list-scenes", "--size", "5x5"}).out, "");
}

}  // namespace
