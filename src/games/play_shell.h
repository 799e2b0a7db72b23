// The play shell: what every mini-game shares while it plays. It owns the pause (the card over
// the game and its pause button; P, Esc, F1 and the window losing the focus), the way home from
// play (the pause card's Home and a game's own home button) and the keys: a key that makes a
// move (play_moves.h) reaches the game only as that move, and only while the game takes moves
// and is not paused. A game derives from PlayScene<Itself> and hands the shell its rules:
//   init():  shell.setUp(this, {.playing = ..., .moves = {{PlayMove::Left, ...}, ...}});
//            shell.pauseCard()->addPauseButton(pictures, corner);
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/scene_layer.h"
#include "games/game_pause.h"
#include "games/play_moves.h"

namespace eng {
class MenuItemImage;
class Node;
}  // namespace eng

// What a game hands the shell.
struct PlayRules {
  // The game may pause now: during play, not in its end wait.
  std::function<bool()> playing{};
  // The game hears moves now (never asked while it is paused); left empty, whenever it plays.
  std::function<bool()> takesMoves{};
  // What each move does in the game; a move left out does nothing there.
  struct MoveAction {
    PlayMove move;
    std::function<void()> action;
  };
  std::vector<MoveAction> moves{};
  // Every move handed to one action that tells them apart (a cursor that steps and presses).
  static std::vector<MoveAction> everyMoveTo(const std::function<void(PlayMove)>& action);
  // The game's own answer to the back key, asked first: true when it took the key (SwipeMe's
  // dialog). Optional.
  std::function<bool()> answersBack{};
  // Asked before the way home is taken: false keeps the player in the game; the game makes
  // itself ready to leave (a result on its way called off). Optional.
  std::function<bool()> mayLeave{};
};

class PlayShell {
 public:
  // Adds the hidden pause card over everything of `game`.
  void setUp(eng::Node* game, PlayRules rules);
  GamePause* pauseCard() const { return card_; }
  bool isPaused() const { return card_ && card_->isPaused(); }

  // A home button with these pictures for the game's own menu: a tap leaves for the room.
  eng::MenuItemImage* makeHomeButton(GamePause::ButtonPictures pictures);

  // Esc: the game's own answer first; else the pause toggled while the game may pause or is
  // paused; else, once the game has ended, what its home button does (when it has one).
  void backKey();
  // Any other key: the pause's keys (P, F1), then the move the key makes.
  void key(const std::string& name);
  // A move, from a key or a pad: done when the game takes moves and is not paused.
  void move(PlayMove move);
  // Whether the key makes one of the game's moves and the game is not paused: the keyboard
  // focus leaves such a key to the game, and takes the arrows, Return and Space over the pause
  // card (and those keys the game gives no move).
  bool playsWithKey(const std::string& name) const;
  // The window lost the focus (or the pad went away): the game pauses.
  void focusLost();
  // The way home: a click, an advert, the room after the one-second fade (the unfinished game
  // is not counted); the game's tune stops when `stopTune`. Nothing when the game says not now.
  void leaveForRoom(bool stopTune = false);

 private:
  PlayRules rules_;
  GamePause* card_ = nullptr;
  eng::MenuItemImage* homeButton_ = nullptr;
};

// A mini-game's play scene: the engine's Esc, keys and focus loss go to its shell.
template <class T>
class PlayScene : public SceneLayer<T> {
 public:
  void onBackKey() final { shell.backKey(); }
  void onKey(const std::string& name) final { shell.key(name); }
  void onFocusLost() final { shell.focusLost(); }
  bool playsWithKey(const std::string& name) const final { return shell.playsWithKey(name); }

  PlayShell shell;
};
