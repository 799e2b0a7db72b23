// The result scene every mini-game ends in: handed the game's row and what the play left, it
// counts the game (by the game's own rule), lays the game's pictures, its title and its menu
// out, shows the game's own texts, and answers the menu: home to the room, replay to a new game,
// share where the game has it. Once home or replay is tapped the scene is leaving and no further
// tap (nor the back key) does anything. A game's result class derives from
// ResultScene<Itself> and gives only what is its own.
#pragma once
#include <any>
#include <string>

#include "app/scene_layer.h"
#include "games/game_outcome.h"
#include "games/game_row.h"

namespace eng {
class Menu;
class MenuItemImage;
}  // namespace eng

class ResultShell : public SceneLayerBase {
 public:
  // The back key does what the home button does.
  void onBackKey() override { onHome(); }
  void onHome();    // back to the room, which then knows a game was just played
  void onReplay();  // a new game of the same kind
  void onShare();   // the game's own share (nothing while leaving)

  const MiniGame* game = nullptr;
  PlayedGame played;      // what the play handed over
  ResultOutcome outcome;  // the game counted: the best, a new best, the count
  float scaleFactor = 1;  // W / 320
  eng::Menu* menu = nullptr;
  eng::MenuItemImage* homeButton = nullptr;
  eng::MenuItemImage* shareButton = nullptr;  // null unless the game shares
  eng::MenuItemImage* replayButton = nullptr;
  bool leaving = false;  // home or replay was tapped; the scene is on its way out

 protected:
  // Counts the game, then the game's pictures, its title and the menu, then the game's texts.
  bool init() override;
  // Counts the game and settles its best under the row's score keys.
  virtual ResultOutcome keep(const ScoreBook& scores, const PlayedGame& played) = 0;
  // What lies under the title and the menu (the faded room, a ribbon).
  virtual void showPictures() = 0;
  // The game's title picture at the top, at the z-order given.
  void addTitle(int z);
  // A picture over the whole screen, faded (the room, a sky), at the bottom (z-order 0).
  void addFadedPicture(const std::string& picture);
  // The points, the best, what else the game says, over the menu.
  virtual void showResult() = 0;
  virtual void share() {}

 private:
  void addMenu();
  void askForReplayAd() const;
};

// A points game counted by the score keeper (its points floats or ints, as the game counts them),
// its tally (the manager's lasting statics) kept up to date, as its result shows it.
ResultOutcome keepPointsGame(const ScoreBook& scores, float points, PointsTally<float> tally);
ResultOutcome keepPointsGame(const ScoreBook& scores, int points, PointsTally<int> tally);

template <class T>
class ResultScene : public ResultShell {
 public:
  // A new scene holding the result of `game` for what was played (an empty scene when the layer
  // cannot be set up); the row's createResultScene.
  static eng::Scene* createScene(const MiniGame& game, const std::any& played) {
    auto* scene = eng::Scene::create();
    const auto* handed = std::any_cast<PlayedGame>(&played);
    if (T* layer = create(game, handed ? *handed : PlayedGame{})) scene->addChild(layer);
    return scene;
  }
  static T* create(const MiniGame& game, const PlayedGame& played) {
    T* layer = eng::make<T>();
    layer->game = &game;
    layer->played = played;
    return layer->init() ? layer : nullptr;
  }
};
