// RescueMe, the swap-and-match rescue of trapped angels: a grid of 5 x 8 bubbles rises one row
// towards the needles after every move; lines of three break and free the angels next to them.
// The rules (rescue_me_rules.h) keep the grid; on screen a bubble is a child of the board tagged
// with its cell, col x 10 + row (from the lower left, both from 1), whose local z-order is its
// style. Members are public so that tests and tools can look at the game as it plays.
#pragma once
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "games/play_shell.h"
#include "games/rescueme/rescue_me_manager.h"
#include "games/rescueme/rescue_me_rules.h"

namespace eng {
class Label;
class Sprite;
struct Touch;
struct TouchListener;
}  // namespace eng

class RescueMe : public PlayScene<RescueMe> {
 public:
  using BubbleStyles = RescueMeManager::BubbleStyles;

  // Builds the scene in its order, the first board, and starts the game.
  bool init() override;
  // Installs the scene's single swallowing touch listener each time it enters the stage.
  void onEnter() override;

  // ---- set-up (rescue_me_scene.cpp) ----
  void createStatusBar();  // the status bar with level, score and angels
  void initGameItems();    // a new game: score, level, the bubble size, the seed, board and needles
  void initKim();          // the five needles over the columns, moving up and down for ever
  void startGame();        // clears the end flags and brings the board in after 0.5 s
  void moveAllUpAtInit();  // the board's elastic entrance; play is allowed 2.0 s after it began
  void readyStep();        // the ready banner; touches are switched on
  // Switches the scene's touch listener on or off (a scene that is not on stage yet keeps it).
  void setTouchEnabled(bool enabled);

  // ---- board (rescue_me_board.cpp) ----
  // Builds the board of the current level two steps below the screen: 40 bubbles, no line of three.
  void initGameObjForOneBG(eng::Sprite* board);
  // The sprite of a bubble the rules placed: on its cell, breathing, sparkling when an angel.
  eng::Sprite* addBubble(int tag, int style);
  eng::Sprite* bubbleAt(int tag) const;            // the board's bubble of a cell tag, or null
  eng::Vec2 cellPosition(int col, int row) const;  // a cell's centre in the board's coordinates
  void standOnCell(eng::Node* bubble) const;       // puts the bubble on the cell its tag names
  void breathe(eng::Node* bubble) const;           // squeezes and stretches for ever after a random delay

  // ---- moves (rescue_me_moves.cpp) ----
  bool onTouchBegan(eng::Touch* touch);
  void onTouchMoved(eng::Touch* touch);
  void onTouchEnded(eng::Touch* touch);
  bool isTouchedMe(eng::Sprite* board, eng::Node* bubble, eng::Touch* touch) const;
  bool checkTouchedOnGameObjs(eng::Sprite* board, eng::Touch* touch);  // holds the live bubble touched
  // Holds the live bubble of a cell (by a finger, or a key): its tapped picture shows.
  void hold(int tag);
  void returnOriginImg();
  // The cell a drag from touchStart to `location` points at, 0 for none (the edges included).
  int dragTarget(eng::Vec2 location) const;
  // The cell next to `tag` in a direction, 0 past the board's edge.
  int neighbourCell(int tag, PlayMove direction) const;
  // The held bubble is moved towards a neighbouring cell (by a finger, or a key): it shows its
  // normal picture again and swaps when the rules allow.
  void swapHeldWith(int target);
  void swapWith(int target);             // moves the held bubble and the target's bubble into each other's cell
  void swapEnd();                        // both on their cells; what the swap decided: breaks, or the rise
  void searchAngelsNearHere();           // the breaking bubbles shrink away; the birds' cry
  void updateScoreAndBreakingEffects();  // the points and every break's effect
  void updateTotalScore(int points);
  void refill();  // new bubbles grow in the broken cells and the freed angels' cells
  void regrown(eng::Node* bubble);
  // The bubble shrinks away with a fade (its children and actions gone).
  static void shrinkAway(eng::Node* bubble);
  static constexpr int kMovingZ = 100;  // added to a moving bubble's z-order: drawn on top

  // ---- from the keys (rescue_me_keys.cpp) ----
  // A move by key, made as the finger would make it: the first key shows the cursor; Press is a
  // finger put down on the cursor's cell (it picks up the bubble there); with the finger down, a
  // direction drags it to the neighbouring cell's middle and lifts it, Press lifts it where it is;
  // with no finger down, a direction steps the cursor.
  void keyMove(PlayMove move);
  bool takesKeyMoves() const { return touchEnabled && !isGameOver; }  // when a finger would be heard
  void stepCursor(PlayMove direction);
  eng::Vec2 cellOnScreenAt(int tag) const;                // a cell's middle on screen
  bool cellOnScreen(int tag) const;                       // the cell's middle is between the status bar and the needles
  eng::Node* shownCursor();                               // the cursor on the board, made at its first showing
  static constexpr int kCursorTag = -90, kCursorZ = 300;  // on the board, over the moving bubbles
  int cursorTag = 0;                                      // the cell the cursor is on, 0 before the first key
  bool keyFingerDown = false;                             // a key's press put the finger down

  // ---- effects (rescue_me_effects.cpp) ----
  void showScore(eng::Vec2 point, int score);
  void breakingBubbleEffect(eng::Sprite* bubble, int style, bool atNeedle);
  void angelStarEffect(eng::Sprite* bubble);
  void flyAngelToCounter(eng::Vec2 from);
  void angelArrived(eng::Node* flyer);
  eng::Vec2 worldPositionOf(const eng::Node* bubble) const;  // a bubble's place on screen

  // ---- rise, levels and the end (rescue_me_rise.cpp) ----
  void moveAllUp();
  void riseEnd();
  void addWarningRing(eng::Sprite* angel);
  bool withinNeedles(int tag) const;                  // the cell's bubble has come within the needles' reach
  void burstAtNeedles(const std::vector<int>& tags);  // these bubbles burst at the needles
  void lastMoveAllUp();
  void rowBreaker(float dt);
  void gameFinish();
  void resultHandOver(float dt);
  void levelClear();
  void levelClearBurst(eng::Sprite* bubble, int style);
  void levelUpBanner();
  void changeBackground();
  void nextLevel();
  void flyingBirdTimer(float dt);

  // ---- fields ----
  float scaleFactor = 1;  // H / 480
  eng::Sprite* bgSprite = nullptr;
  eng::Sprite* board = nullptr;
  eng::Sprite* kimBar = nullptr;
  eng::Sprite* readySprite = nullptr;
  eng::Sprite* levelUpSprite = nullptr;
  eng::Sprite* flyingBird = nullptr;
  eng::Sprite* angelIcon = nullptr;
  eng::Sprite* statusBar = nullptr;
  eng::Label* levelLabel = nullptr;
  eng::Label* scoreLabel = nullptr;
  eng::Label* angelLabel = nullptr;
  int bubbleWidth = 0, bubbleHeight = 0;
  int cellStep = 0;
  float kimReach = 0;
  int rescuedAngels = 0;  // angels of this level that have reached the counter
  int selectedTag = 0;
  int swappedTag = 0;
  eng::Vec2 touchStart;
  bool isBusy = false;
  bool isBoardMoving = false;
  bool hasMoved = false;
  bool isTouchedAngel = false;
  bool isGameOver = false;
  RescueMeRules rules;           // the grid as the game knows it; the bubbles on screen follow it
  RescueMeRules::Swap lastSwap;  // what the swap under way, or the last one, decided
  bool touchEnabled = false;
  eng::TouchListener* touchListener = nullptr;
};
