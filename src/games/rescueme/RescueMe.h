// RescueMe, the swap-and-match rescue of trapped angels: a grid of 5 x 8 bubbles rises one row
// towards the needles after every move; lines of three break and free the angels next to them.
// A bubble is a child of the board tagged col x 10 + row (from the lower left, both from 1)
// whose local z-order is its style and which counts as empty while its horizontal scale is
// below 0.1. Members are public so that tests and tools can look at the game as it plays.
#pragma once
#include <string>
#include <vector>

#include "app/SceneLayer.h"
#include "engine/geometry.h"
#include "games/rescueme/RescueMeManager.h"

namespace eng {
class Label;
class Sprite;
struct Touch;
struct TouchListener;
}  // namespace eng

class RescueMe : public SceneLayer<RescueMe> {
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
  void playEffect(const std::string& path) const;  // only while sound is on

  // ---- board (rescue_me_board.cpp) ----
  // Builds the board of the current level two steps below the screen: 40 bubbles, no line of three.
  void initGameObjForOneBG(eng::Sprite* board);
  // One building attempt over every row; false when a cell ran out of tries.
  bool fillBoard(eng::Sprite* board);
  // Adds the accepted bubble of a cell, breathing (and sparkling when an angel).
  eng::Sprite* addBubble(eng::Sprite* board, BubbleStyles style, int col, int row);
  // A style for a cell by try 0..4: random 10/10/10, then colour, first bird, second bird twice.
  BubbleStyles pickStyleByTry(int tryCount) const;
  // The run test through (col, row) for `style` (see the three modes in the source).
  bool getSameBubbles(eng::Sprite* board, int style, int row, int col, bool countOnly, bool stopAtShrunk);
  eng::Sprite* bubbleAt(int tag) const;              // the board's bubble of a cell tag, or null
  eng::Vec2 cellPosition(int col, int row) const;    // a cell's centre in the board's coordinates
  void standOnCell(eng::Node* bubble) const;         // puts the bubble on the cell its tag names
  static int cellTag(int col, int row);              // col x 10 + row, written as "%d%d"
  static void tagCell(int tag, int* col, int* row);  // the two digits of a tag
  static bool isAlive(const eng::Node* bubble);      // horizontal scale at least 0.1
  static int styleOf(const eng::Node* bubble) { return bubble->getLocalZOrder(); }
  void breathe(eng::Node* bubble) const;  // squeezes and stretches for ever after a random delay

  // ---- moves (rescue_me_moves.cpp) ----
  bool onTouchBegan(eng::Touch* touch);
  void onTouchMoved(eng::Touch* touch);
  void onTouchEnded(eng::Touch* touch);
  bool isTouchedMe(eng::Sprite* board, eng::Node* bubble, eng::Touch* touch) const;
  bool checkTouchedOnGameObjs(eng::Sprite* board, eng::Touch* touch);
  void returnOriginImg();
  // The cell a drag from touchStart to `location` points at, 0 for none (the edges included).
  int dragTarget(eng::Vec2 location) const;
  void swapWith(int target);  // moves the held bubble and the target's bubble into each other's cell
  void swapEnd();             // the run tests of both bubbles; break or rise
  // Appends bubbles to matchedBubbles, each bubble once.
  void addMatched(eng::Sprite* bubble);
  void searchAngelsNearHere();
  void updateScoreAndBreakingEffects();
  void updateTotalScore(int points);
  void refill();  // new bubbles in the broken cells and the freed angels' cells
  // One refill attempt over the cells; false when a cell ran out of tries.
  bool refillAttempt(std::vector<eng::Sprite*>& cells, int* attempt);
  void regrown(eng::Node* bubble);
  // The bubble shrinks away with a fade (its children and actions gone).
  static void shrinkAway(eng::Node* bubble);

  // ---- effects (rescue_me_effects.cpp) ----
  void showScore(eng::Vec2 point, int score);
  void breakingBubbleEffect(eng::Sprite* bubble, bool atNeedle);
  void angelStarEffect(eng::Sprite* bubble);
  void flyAngelToCounter(eng::Vec2 from);
  void angelArrived(eng::Node* flyer);
  eng::Vec2 worldPositionOf(const eng::Node* bubble) const;  // a bubble's place on screen

  // ---- rise, levels and the end (rescue_me_rise.cpp) ----
  void moveAllUp();
  void riseEnd();
  void addWarningRing(eng::Sprite* angel);
  // The bubbles of row `row` burst at the needles; true when an angel burst while play went on.
  bool burstRow(int row);
  void lastMoveAllUp();
  void rowBreaker(float dt);
  void gameFinish();
  void resultHandOver(float dt);
  void levelClear();
  void levelClearBurst(eng::Sprite* bubble);
  void levelUpBanner();
  void changeBackground();
  void nextLevel();
  void flyingBirdTimer(float dt);

  // ---- fields ----
  eng::Size screenSize;
  float scaleFactor = 1;  // H / 480
  eng::Vec2 screenCentre;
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
  int topRow = 0;
  int maxAngels = 0, placedAngels = 0, rescuedAngels = 0;
  BubbleStyles colorStyle = RescueMeManager::LightBubble;
  BubbleStyles firstBirdStyle = RescueMeManager::Bird01;
  BubbleStyles secondBirdStyle = RescueMeManager::Bird02;
  int minTag = 11, maxTag = 58;
  int selectedTag = 0;
  int swappedTag = 0;
  eng::Vec2 touchStart;
  bool isBusy = false;
  bool isBoardMoving = false;
  bool hasMoved = false;
  bool isTouchedAngel = false;
  bool isGameOver = false;
  std::vector<eng::Sprite*> matchedBubbles;
  std::vector<eng::Sprite*> nearAngels;
  bool touchEnabled = false;
  eng::TouchListener* touchListener = nullptr;
};
