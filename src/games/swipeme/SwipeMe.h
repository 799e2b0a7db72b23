// The SwipeMe play scene: a 5 x 5 board of coloured faces under a score panel. A swipe pushes
// every face as far as it goes; same-coloured faces that meet burst onto the first of them and
// score; each move that changed the board adds one new face; a swipe that changes nothing on a
// full board ends the game. Members are public so that tests and tools can watch it play.
#pragma once
#include <vector>

#include "app/SceneLayer.h"
#include "engine/geometry.h"
#include "games/swipeme/SwipeMeManager.h"

namespace eng {
class LayerColor;
class Label;
class Menu;
class MenuItemImage;
class Node;
class Sprite;
struct Touch;
}  // namespace eng

class SwipeMe : public SceneLayer<SwipeMe> {
 public:
  // Lays out the screen, builds the dialog, sets up the board and starts a game.
  bool init() override;
  // Installs the board's single-touch listener each time the scene enters the stage.
  void onEnter() override;
  // The back key does what the home button does (nothing while the dialog shows).
  void onBackKey() override;

  // ---- game flow ----
  void startGame();                         // not over, no direction, score 0
  void showScore(eng::Vec2 p, int points);  // adds the points and pops "+points" up at p (scene)
  void gameOver();                          // failure sound, the screen darkens, the result follows
  void resultTimer(float dt);               // leaves for the result scene
  void onHome();                            // the home button
  void onReplay();                          // the replay button: asks "Replay ?"

  // ---- replay dialog ----
  void createDialogMenu();  // the dialog picture, Yes and No, hidden and disabled
  void showDialog();
  void hideDialog();
  void onYes();  // a fresh board in this scene
  void onNo();   // back to the same game

  // ---- board and faces ----
  void initVariables();                                // geometry, flags, the random seed
  void initGameItems();                                // empties the board and places up to four starting faces
  void addOneTibos(int column, int row, int colours);  // one face fading in on a cell
  eng::Sprite* addTibos(int column, int row, TibosStyles colour);  // the same, of a given colour
  void addEyes(eng::Sprite* face);                                 // the six eye sprites and the blinking
  void tibosShown(eng::Node* face);                                // breathing starts; the board is ready again
  std::vector<int> getEmptyCoordinateArray() const;                // empty cell tags, row 1 first
  eng::Vec2 cellCenter(int column, int row) const;                 // in board coordinates
  static int cellTag(int column, int row) { return 10 * column + row; }
  static constexpr int kBurstingZOffset = 10;  // a bursting face's z-order is its colour plus this

  // ---- swipes ----
  bool onTouchBegan(eng::Touch* touch);               // claims one finger; a swipe starts only on the board
  void onTouchMoved(eng::Touch* touch);               // half a cell of travel moves the board
  void onTouchEnded(eng::Touch* touch);               // a quarter cell at release moves it too
  void swipeTo(eng::Vec2 location, float threshold);  // the move the finger asks for, if any

  // ---- moves ----
  void movesAllTiboses(MovingDirectors direction);  // decides the whole move, then checks the end
  void movesAllTibosesToUp();
  void movesAllTibosesToRight();
  void movesAllTibosesToDown();
  void movesAllTibosesToLeft();
  void tibosBurst(eng::Node* face);      // a face reached its leader: points, particles, ring, sound
  void tibosRemoved(eng::Node* face);    // the burst face leaves the board
  void tibosMoveEnded(eng::Node* face);  // a sliding face has settled
  void chkToGameOver();                  // counts the move, or ends the game, or frees the board
  void chkToAddNewTiboses();             // the last animation of a move adds the new face
  void addNewTiboses();                  // one face on a random empty cell

  // ---- layout ----
  eng::Size screenSize;
  eng::Vec2 screenCenter;
  float scaleFactor = 1;  // screen height / 480

  // ---- scene parts ----
  eng::LayerColor* gameOverLayer = nullptr;
  eng::Sprite* dialogBackdrop = nullptr;
  eng::Sprite* playingBoard = nullptr;
  eng::Label* scoreLabel = nullptr;
  eng::Menu* topMenu = nullptr;
  eng::MenuItemImage* homeButton = nullptr;
  eng::MenuItemImage* replayButton = nullptr;
  eng::Menu* dialogMenu = nullptr;
  eng::MenuItemImage* dialogImage = nullptr;
  eng::MenuItemImage* yesButton = nullptr;
  eng::MenuItemImage* noButton = nullptr;
  eng::Label* dialogLabel = nullptr;

  // ---- board geometry (board coordinates) ----
  int cellSize = 0;
  eng::Vec2 boardCenter;
  float boardMinX = 0, boardMaxX = 0, boardMinY = 0, boardMaxY = 0;

  // ---- game state ----
  int score = 0;
  bool isGameOver = false;
  int startTibosCount = 4;
  bool isTouching = false;
  eng::Vec2 touchStartPoint;  // (0, 0): no swipe under way
  MovingDirectors movingDirection = MovingDirectors::None;
  bool isMovingTiboses = false;
  int movingTibosCount = 0;
  bool isAddingTibos = false;
  int swipeCount = 0;

 private:
  // One line of a move: its cells edge first, and how a face travels along it.
  struct Line {
    int column[5], row[5];    // the cells, the one at the edge first
    int stepColumn, stepRow;  // one cell towards the edge
  };
  void moveLine(const Line& line);
  void playEffect(const char* path) const;
};
