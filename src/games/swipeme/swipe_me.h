// The SwipeMe play scene: a 5 x 5 board of coloured faces under a score panel. A swipe pushes
// every face as far as it goes; same-coloured faces that meet burst onto the first of them and
// score; each move that changed the board adds one new face; a swipe that changes nothing on a
// full board ends the game. Members are public so that tests and tools can watch it play.
#pragma once
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "games/game_outcome.h"
#include "games/play_shell.h"
#include "games/swipeme/swipe_me_manager.h"

namespace eng {
class LayerColor;
class Label;
class Menu;
class MenuItemImage;
class Node;
class Sprite;
struct Touch;
}  // namespace eng

class SwipeMe : public PlayScene<SwipeMe> {
 public:
  // Lays out the screen, builds the dialog, sets up the board and starts a game.
  bool init() override;
  // Installs the board's single-touch listener each time the scene enters the stage.
  void onEnter() override;
  // The game may pause: a game is on, no dialog shows and no result is on its way.
  bool isPlaying() const;

  // ---- game flow ----
  void startGame();                         // not over, no direction, score 0
  void showScore(eng::Vec2 p, int points);  // adds the points and pops "+points" up at p (scene)
  void gameOver();                          // failure sound, the screen darkens, the result follows
  void resultTimer(float dt);               // leaves for the result scene
  void onHome();                            // the home button: the shell's way home, unless the dialog shows
  bool answerBackKey();                     // Esc over the dialog answers No; false elsewhere
  bool mayLeave();                          // not under the dialog; a result on its way is called off
  void onReplay();                          // the replay button: asks "Replay ?"

  // ---- replay dialog ----
  void createDialogMenu();  // the dialog picture, Yes and No, hidden and disabled
  void showDialog();
  void hideDialog();
  void onYes();  // a fresh board in this scene
  void onNo();   // back to the same game

  // ---- board and faces ----
  void initVariables();  // geometry, flags, the random seed
  void initGameItems();  // empties the board and places up to four starting faces
  eng::Sprite* addTibos(int column, int row, TibosStyles colour);  // one face fading in on a cell
  void addEyes(eng::Sprite* face);                                 // the six eye sprites and the blinking
  void tibosShown(eng::Node* face);                                // breathing starts; the board is ready again
  std::vector<int> getEmptyCoordinateArray() const;                // empty cell tags, row 1 first
  eng::Vec2 cellCenter(int column, int row) const;                 // in board coordinates
  static int cellTag(int column, int row) { return 10 * column + row; }
  static int cellTag(SwipeMeRules::Cell cell) { return cellTag(cell.column, cell.row); }
  static constexpr int kBurstingZOffset = 10;  // a bursting face's z-order is its colour plus this

  // ---- swipes ----
  bool onTouchBegan(eng::Touch* touch);               // claims one finger; a swipe starts only on the board
  void onTouchMoved(eng::Touch* touch);               // half a cell of travel moves the board
  void onTouchEnded(eng::Touch* touch);               // a quarter cell at release moves it too
  void swipeTo(eng::Vec2 location, float threshold);  // the move the finger asks for, if any
  // The board takes swipes: the game goes on, no move runs, no face appears, no dialog shows.
  bool acceptsSwipes() const;
  // A swipe in a direction, as a finger's or a key's (when the board accepts swipes).
  void swipe(MovingDirectors direction);

  // ---- moves ----
  void movesAllTiboses(MovingDirectors direction);                   // the rules decide the move; its faces travel
  void tibosBurst(eng::Node* face, TibosStyles colour, int points);  // points, particles, ring, sound
  void tibosRemoved(eng::Node* face);                                // the burst face leaves the board
  void tibosMoveEnded(eng::Node* face);                              // a sliding face has settled
  void chkToGameOver(const SwipeMeRules::Move& move);                // whooshes, or ends the game, or frees the board
  void chkToAddNewTiboses();                                         // the last animation of a move adds the new face
  void addNewTiboses();                                              // one face on a random empty cell

  // ---- layout ----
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
  PlayedGame played;  // what the game hands its result, kept when it ends
  bool isGameOver = false;
  bool isTouching = false;
  eng::Vec2 touchStartPoint;  // (0, 0): no swipe under way
  MovingDirectors movingDirection = MovingDirectors::None;
  bool isMovingTiboses = false;
  int movingTibosCount = 0;
  bool isAddingTibos = false;
  SwipeMeRules rules;  // the board as the game knows it; the faces on screen follow it

 private:
  eng::Sprite* makeFace(SwipeMeRules::Cell cell, TibosStyles colour);          // the sprite of a face the rules placed
  void travel(const SwipeMeRules::Travel& travel, MovingDirectors direction);  // one face's part in a move
};
