// SwipeMe's rules on a plain 5 x 5 board, without pictures or frames: the face colours and their
// points, the starting faces, a swipe that pushes every face towards an edge (which faces slide
// where, which burst onto which leader), the face added after a move and the end of the game.
// Each function takes an input and returns what happened, for the scene to animate; the random
// draws are the game's own (lrand48), in the game's order.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

// A face's colour; also its z-order on the board (a bursting face has colour + 10).
enum class TibosStyles : int { Blue = 1, Green = 2, Grey = 3, Pink = 4, Red = 5 };
// The direction of a swipe.
enum class MovingDirectors : int { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

class SwipeMeRules {
 public:
  static constexpr int kColumns = 5, kRows = 5;
  static constexpr int kStartFaces = 4;  // the most faces a game starts with

  // A cell: column 1..5 from the left, row 1..5 from the bottom.
  struct Cell {
    int column = 0, row = 0;
    bool operator==(const Cell& o) const { return column == o.column && row == o.row; }
  };
  // One face's part in a move.
  struct Travel {
    Cell from, to;  // `to`: the cell it slides to, or its leader's cell it bursts on
    int cells = 0;  // how far it travels
    bool bursts = false;
    TibosStyles colour = TibosStyles::Green;
    int points = 0;  // what its burst scores; 0 for a slide
  };
  // What a swipe did: the travels line by line, each line from the edge the faces move toward.
  struct Move {
    std::vector<Travel> travels;
    bool gameOver = false;  // nothing moved and no cell is empty
    bool changed() const { return !travels.empty(); }
  };
  // A face the board added.
  struct NewFace {
    Cell cell;
    TibosStyles colour;
  };

  // ---- a game ----
  void newGame();     // an empty board, no move made yet
  void clearBoard();  // takes every face off the board
  // Places the starting faces: up to four green or blue ones, weighted towards the lower rows.
  // `placed` hears of each at once, before the next draw, so what it draws follows in order.
  void placeStartFaces(const std::function<void(const NewFace&)>& placed);
  // A face of `colour` appears on an empty cell; it takes part in moves once it is shown.
  void addFace(Cell cell, TibosStyles colour);
  void faceShown(Cell cell);
  // The face added after a move that changed the board: a random empty cell and a colour of
  // the palette the board allows; none when no cell is empty.
  std::optional<NewFace> addNewFace();

  // ---- the board ----
  std::optional<TibosStyles> colourAt(Cell cell) const;  // none on an empty cell
  bool isShown(Cell cell) const;                         // a face that takes part in moves
  std::vector<Cell> emptyCells() const;                  // row 1 first, columns from the left
  int swipeCount() const { return swipeCount_; }         // moves of this game that changed the board

  // ---- a swipe ----
  // Pushes every shown face towards the swipe's edge, deciding the whole move from the board as
  // it is, and leaves the board as the move ends (bursting faces gone, sliding faces moved). A
  // face still appearing stays and stops the faces behind it.
  Move swipe(MovingDirectors direction);

  // ---- tables ----
  static int pointsOf(TibosStyles colour);  // 40, 50, 20, 30 and 10; 0 outside 1 to 5
  // A colour among the first n of green, blue, pink, grey, red, each equally likely (one draw).
  static TibosStyles drawColour(int n);
  // How many colours a new face may take, by the empty cells left and the moves made so far.
  static int coloursForNewFace(int emptyCells, int swipeCount);

 private:
  struct Face {
    int colour = 0;  // 0: an empty cell
    bool shown = false;
  };
  struct Line {
    Cell cells[kColumns];     // the one at the edge first
    int stepColumn, stepRow;  // one cell towards the edge
  };
  void moveLine(const Line& line, Move& move);
  Face& at(Cell cell) { return board_[size_t((cell.column - 1) * kRows + cell.row - 1)]; }
  const Face& at(Cell cell) const { return board_[size_t((cell.column - 1) * kRows + cell.row - 1)]; }
  static bool inside(Cell cell) {
    return cell.column >= 1 && cell.column <= kColumns && cell.row >= 1 && cell.row <= kRows;
  }

  std::array<Face, kColumns * kRows> board_{};
  int swipeCount_ = 0;
};
