// The TouchMe play scene: three half-transparent panels of wobbling objects scroll down over the
// living room; the player taps every Tibos face ($100 each) before it reaches the bottom, and
// loses on a television, a laptop or a vase, or on a Tibos that got away. What is where and what
// a tap does are the rules' (TouchMeRules): the scene hands them the frames, the quarter seconds
// and the taps and draws what they say. Members are public so that tests and tools can look at the game as it plays.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "games/game_outcome.h"
#include "games/play_shell.h"
#include "games/touchme/touchme_aim.h"
#include "games/touchme/touchme_rules.h"

namespace eng {
class Label;
class LayerColor;
class Node;
class Sprite;
struct Touch;
struct TouchListener;
}  // namespace eng

class TouchMe : public PlayScene<TouchMe> {
 public:
  // Builds the room, the panels, the money bar, fills the panels and starts the game.
  bool init() override;
  // Installs the single-touch listener each time the scene enters the stage.
  void onEnter() override;

  // ---- set-up ----
  void startGame();  // the rules from the start, the music, the scroll timer

  // ---- drawing the rules ----
  void emptyPanel(int panel);                 // the pictures of a panel's objects go
  void showObject(TouchMeRules::Ref object);  // the picture of an object the rules placed, wobbling
  eng::Sprite* objectSprite(TouchMeRules::Ref object) const;
  void placePanels();  // the panels where the rules have them

  // ---- scrolling ----
  void update(float dt) override;  // every frame: the rules' frame; a Tibos that got away blinks
  void scrollTimer(float dt);      // every 0.25 s: the rules' quarter (panels back on top, the speed relaxes)

  // ---- taps ----
  bool onTouchBegan(eng::Touch* touch);  // swallows every touch; the rules decide what it met
  // A Tibos tapped: its popup fades in and out, it pops and shrinks away, "ow"; the furniture
  // that ends the game blinks.
  void showHit(const TouchMeRules::Hit& hit);
  void showMoney();  // the money label in its format for the money won so far

  // ---- from the keys (touchme_keys.cpp) ----
  // A move by key: the first key shows the cursor on an object; the arrows aim at the nearest
  // object that way; Return or Space is a finger's tap on the aimed object's middle.
  void keyMove(PlayMove move);
  bool takesKeyMoves() const { return touchEnabled && !isGameOver; }  // when a tap would be heard
  void placeCursor();  // every frame: on the aimed object, hidden once the game is over
  TouchMeAim aim;
  eng::Node* cursor = nullptr;        // made at the first key
  static constexpr int kCursorZ = 8;  // over the money bar, under the dimming and the pause

  // ---- the end ----
  void gameOver();                  // the failure sound and the dimming; the result scene 1.75 s later
  void gameFinish();                // stops the scrolling, the taps and the music; hands the money on
  void handOverToResult(float dt);  // the result scene, with a one-second fade
  // The blink of an object that ends the game: out and in, 0.15 s each, four times.
  static eng::ActionPtr blink();

  // ---- layout (the screen's size and centre: SceneLayerBase) ----
  float scaleFactor = 1;  // W / 320

  // ---- nodes ----
  eng::LayerColor* dimLayer = nullptr;
  eng::Sprite* scrollPanel1 = nullptr;
  eng::Sprite* scrollPanel2 = nullptr;
  eng::Sprite* scrollPanel3 = nullptr;
  eng::Label* moneyLabel = nullptr;

  // ---- the game ----
  TouchMeRules rules;
  std::array<std::vector<eng::Sprite*>, TouchMeRules::kPanels> objectSprites;  // as the rules list them
  PlayedGame played;  // what the game hands its result, kept when it ends
  bool isGameOver = false;
  bool touchEnabled = false;  // the layer's touch flag: taps reach the game only while set

 private:
  eng::Sprite* panel(int n) const;     // scrollPanel1..3 by number from 0
  TouchMeRules::Events panelEvents();  // a refill's objects drawn as the rules place them
  bool soundIsOn() const override;     // TouchMe keeps its own sound flag (TouchMeManager::soundOn)
  eng::TouchListener* listener_ = nullptr;
};
