// A mini-game as the rest of the game sees it: one row, written by the game's own folder
// (games/<game>/<game>_game.cpp) and listed once in the games table (games/game_table.cpp).
// The room's chooser and rules cards, the scene table and the tools read it; nothing outside
// the game's folder needs to name the game.
#pragma once
#include <any>
#include <vector>

#include "games/rules_move.h"
#include "games/score_keeper.h"

namespace eng {
class Scene;
}

// What a game's rules card tells a new player, as written (its texts marked for the catalogue).
struct RulesCardText {
  const char* seenKey;             // the settings store's bool, true once the card's Play was pressed
  const char* titlePicture;        // the game's title with its picture, as its result scene shows it
  std::vector<const char*> lines;  // what to do, what ends the game, how points come
  const char* keys;                // the keys that work in the game
  // The same for a gamepad, its buttons named by places filled with the labels of the pad in
  // use: {press} (A), {pause} (Start), {back} (B).
  const char* padKeys = nullptr;
};

// A button of a game's result: its pictures and its place, x = `ofWidth` of the screen's width
// + `ofOwnWidth` of its own, y = `ofOwnHeight` of its own height above the bottom.
struct ResultButton {
  const char* picture;  // null: the result has no such button
  const char* tapped;
  float ofWidth, ofOwnWidth, ofOwnHeight;
};

// The home and replay buttons most results share, in the bottom row.
inline constexpr ResultButton kHomeButton{"games/common/btn_home.png", "games/common/btn_home_tapped.png", 0.32f, 0,
                                          0.7f};
inline constexpr ResultButton kReplayButton{"games/common/btn_replay.png", "games/common/btn_replay_tapped.png", 0.7f,
                                            0, 0.7f};
inline constexpr ResultButton kNoButton{nullptr, nullptr, 0, 0, 0};
// What a result's buttons play.
inline constexpr const char* kResultClick = "sounds/touches/menu-selection-2.mp3";
inline constexpr const char* kResultSparkle = "sounds/touches/fairy-sparkle-menu-select.mp3";

// When the replay button asks the host for an advertisement.
enum class ReplayAd { Always, SecondAndEverySixthGame, WhenOnline };

// The menu of a game's result (the result shell builds it and answers its taps).
struct ResultMenu {
  ResultButton home, share, replay;  // added in that order
  int z;                             // the menu's z-order and tag
  bool breathing;                    // the buttons swell and shrink by turns for ever
  const char* homeSound;
  const char* replaySound;
  ReplayAd replayAd;
  bool adBeforeReplaySound;  // the replay asks for its advertisement before its sound plays
  bool replayStopsMusic;     // the replay stops the music playing
};

struct MiniGame;
// The result scene of a game, built from its row and what the play handed it (a PlayedGame;
// nothing, as from the command line, reads as a game that won nothing on level 1).
using ResultSceneFactory = eng::Scene* (*)(const MiniGame& game, const std::any& played);

struct MiniGame {
  const char* name;              // the play scene's name; its result scene is name + "result"
  const char* title;             // what players call it
  const char* icon;              // the chooser icon's base: "games/<icon>_icon.png" and "..._icon_tapped.png"
  eng::Scene* (*createScene)();  // the play scene
  ResultSceneFactory createResultScene;
  float column, row;        // the icon's place in the chooser: x from the centre and y below the top, in icon sizes
  ScoreBook scores;         // the settings keys of its result and the highest best its play can reach
  RulesCardText rulesCard;  // its rules card's texts
  RulesMove rulesMove;      // the move its rules card loops
  ResultMenu resultMenu;    // its result's buttons and what they do besides leaving
};
