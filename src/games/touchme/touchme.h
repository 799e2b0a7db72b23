// The TouchMe play scene: three half-transparent panels of wobbling objects scroll down over the
// living room; the player taps every Tibos face ($100 each) before it reaches the bottom, and
// loses on a television, a laptop or a vase, or on a Tibos that got away.
// Members are public so that tests and tools can look at the game as it plays.
#pragma once
#include <memory>

#include "engine/geometry.h"
#include "games/play_shell.h"

namespace eng {
class Label;
class LayerColor;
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
  void initGameItems();  // the grid of a panel, then all three panels filled for the start
  void startGame();      // speed, money and flags back to the start, the music, the scroll timer
  // Deletes the panel's objects and puts a new one in every cell (at the start, only in cells
  // above the lower three quarters of the screen).
  void initGameObjForOneBG(eng::Sprite* panel, int cw, int ch, float margin, bool atStart);

  // ---- scrolling ----
  void update(float dt) override;          // every frame: the panels move by the speed, then the bottom check
  bool chkScrollOver(eng::Sprite* panel);  // an untapped Tibos at the bottom blinks; true if one did
  void scrollTimer(float dt);              // every 0.25 s: panels below the screen go back on top; the speed relaxes

  // ---- taps ----
  bool onTouchBegan(eng::Touch* touch);    // swallows every touch; a game object or empty space
  void changeScrollingSpeed(bool faster);  // one step of the speed table for a tap that did not lose
  // The object under the touch on that panel (objects shrunk below a quarter and Tibos faces
  // already tapped are passed over): true when it ends the game (it then blinks). A Tibos
  // earns its $100; a money popup takes the tap and nothing happens to it.
  bool checkTouchedOnGameObjs(eng::Sprite* panel, eng::Touch* touch);
  // The touch lies within half a cell of the object's middle on screen (a pure test: what the
  // hit does to the object is decided by the caller).
  bool containsTouchLocation(eng::Sprite* panel, eng::Sprite* object, eng::Touch* touch) const;
  void touchedTibos(eng::Sprite* panel, eng::Sprite* object);  // $100, the popup, the shrink, "ow"
  void showMoney();                                            // the money label in its format for the money won so far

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

  // ---- the grid ----
  float sideMargin = 0;
  int cellWidth = 0, cellHeight = 0;

  // ---- the game ----
  float scrollingSpeed = 0;  // pixels per frame, negative: downwards
  float gotMoney = 0;
  bool isGameOver = false;
  bool touchEnabled = false;  // the layer's touch flag: taps reach the game only while set

 private:
  eng::Sprite* panel(int n) const;  // scrollPanel1..3 by number
  bool soundIsOn() const override;  // TouchMe keeps its own sound flag (TouchMeManager::soundOn)
  eng::TouchListener* listener_ = nullptr;
};
