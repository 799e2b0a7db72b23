// The pause of a mini-game, as a layer on top of the game's own. pause() stops the game exactly
// as going to the background does (its timers, actions, falling texts and music) and dims it
// under "Paused" with Resume and Home; resume() lets it go on from the very frame it stopped at;
// Home leaves for the room as an in-play home button does (a click, an advert, the one-second
// fade; the unfinished game is not counted). A game wires it in with a few lines:
//   init():         pauseCard = GamePause::addTo(this, [this] { return !isGameOver; });
//   onBackKey():    pauseCard->toggle();
//   onKey(name):    if (pauseCard->takesKey(name)) return;  ... the game's own keys ...
//   onFocusLost():  pauseCard->pause();
//   and its on-screen pause button: pauseCard->addPauseButton(pictures, corner), or
//   pauseCard->addPauseButtonLeftOf(pictures, homeButton) where the game's art fills a corner.
#pragma once
#include <functional>
#include <string>

#include "engine/layer.h"

namespace eng {
class Label;
class LayerColor;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace eng

class GamePause : public eng::Layer {
 public:
  // Whether the game may pause now: during play, not in its end wait.
  using Playing = std::function<bool()>;
  // The Home button's way home, told whether the game's tune played when it paused.
  using Home = std::function<void(bool tuneWasPlaying)>;
  // Builds the hidden pause card and adds it above everything of `game`.
  static GamePause* addTo(eng::Node* game, Playing playing, Home home);

  // The game's own pause button: a picture and its tapped picture, in a top corner of the
  // screen, above the play and under the card. A tap pauses as P does.
  struct ButtonPictures {
    const char* normal;
    const char* tapped;
  };
  enum class Corner { TopLeft, TopRight };
  eng::MenuItemImage* addPauseButton(ButtonPictures pictures, Corner corner);
  // The same button under a button in a top corner of the game's own: below `neighbour` (placed
  // on the screen already), a little apart, kept whole in the frame.
  eng::MenuItemImage* addPauseButtonBelow(ButtonPictures pictures, const eng::Node* neighbour);
  static constexpr int kButtonZOrder = 999;  // over every part of the play
  bool init() override;
  // Installs the card's listener, which swallows every touch while the game is paused.
  void onEnter() override;

  bool isPaused() const { return paused_; }
  void pause();   // nothing while the game is not playing, or when it is paused already
  void resume();  // nothing unless paused
  void toggle();  // Esc and P
  // The pause's own keys: P pauses and resumes, F1 (the key-help card) pauses; true when
  // `name` was one of them.
  bool takesKey(const std::string& name);
  void onResume();  // the Resume button: a click, then resume()
  void onHome();    // the Home button: the way home it was handed

  static constexpr int kZOrder = 1000;  // above every part of a game

  eng::LayerColor* dim = nullptr;
  eng::Sprite* panel = nullptr;  // shrunk with everything on it to fit a wide or small frame
  eng::Label* title = nullptr;
  eng::Menu* menu = nullptr;
  eng::MenuItemImage* resumeButton = nullptr;
  eng::MenuItemImage* homeButton = nullptr;
  eng::MenuItemImage* pauseButton = nullptr;  // the game's own, once added

 private:
  void show(bool shown);
  // Builds the pause button at its size for the frame and puts it over the play; false when the
  // card is not in a game or the button is there already.
  bool makePauseButton(ButtonPictures pictures);
  Playing playing_;
  Home home_;
  bool paused_ = false;
  bool tuneWasPlaying_ = false;  // the game's tune played when it paused
};
