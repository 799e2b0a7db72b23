// The game played by keys in tests: a world with the named scene running (its trace kept in a
// folder of its own), and steps a player without a mouse takes: Tab to a button and Return,
// one key, F1's card, a wait.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/key_help_card.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/focus.h"
#include "engine/scene_registry.h"
#include "shared/temp_folder.h"
#include "support/game_world.h"
#include "support/shared_state.h"

namespace focus_test {

// "press NAME" tabs to the button so named and presses it with Return, "key NAME" presses one
// key, "help" is F1's key-help card, "wait S" lets S seconds pass.
using Steps = std::vector<std::string>;

class KeysWorld {
 public:
  explicit KeysWorld(const char* scene) : world_(options(folder_.path())) {
    resetSharedState();
    world_.prepareResources();
    world_.run(eng::SceneRegistry::instance().create(scene));
    world_.advance(1.0);
  }
  ~KeysWorld() { resetSharedState(); }
  GameWorld& world() { return world_; }
  eng::Focus& focus() { return world_.engine().focus(); }

  // Tabs until `name` has the focus (at most once round the scene's buttons).
  bool tabTo(const std::string& name) {
    const size_t most = focus().names().size() + 1;
    for (size_t i = 0; i < most && !(focus().shown() && focus().focusedName() == name); ++i)
      world_.engine().keyPressed("Tab");
    return focus().focusedName() == name;
  }

  void play(const Steps& steps) {
    for (const std::string& step : steps) {
      const size_t space = step.find(' ');
      const std::string verb = step.substr(0, space), arg = step.substr(space + 1);
      if (verb == "press") {
        ASSERT_TRUE(tabTo(arg)) << "no button " << arg << " to tab to";
        world_.engine().keyPressed("Return");
        world_.advance(1.5);
      } else if (verb == "help") {  // F1, as the program hands it on
        KeyHelpCard::toggleOverRunningScene();
        world_.advance(0.5);
      } else if (verb == "key") {
        world_.engine().keyPressed(arg);
        world_.advance(0.5);
      } else {
        world_.advance(std::stod(arg));
      }
    }
  }

  // The button's middle on the frame, as a finger would tap it (the origin when it is not there).
  eng::Vec2 middleOf(const std::string& name) {
    eng::Director& d = eng::director();
    for (const eng::FocusStop& s : eng::focusStops(d.getRunningScene(), d.getWinSize()))
      if (s.name == name) return {s.box.midX(), s.box.midY()};
    return {};
  }

  // The trace so far without the focus's own lines, the data folder's name as <data>.
  std::string traceWithoutFocus() {
    std::ifstream in(folder_.path() + "/trace.txt");
    std::string line, out;
    while (std::getline(in, line)) {
      if (line.find(" focus \"") != std::string::npos) continue;
      for (size_t at; (at = line.find(world_.dataDir())) != std::string::npos;)
        line.replace(at, world_.dataDir().size(), "<data>");
      out += line + "\n";
    }
    return out;
  }

 private:
  static GameWorld::Options options(const std::string& folder) {
    GameWorld::Options o;
    o.tracePath = folder + "/trace.txt";
    return o;
  }
  florbintest::TempFolder folder_{"florbin-keys"};
  GameWorld world_;
};

}  // namespace focus_test
