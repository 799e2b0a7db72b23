// RescueMe's rules on a plain grid of 5 x 8 cells, without pictures or frames: building a
// level's board with no ready-made line of three, a swap and the lines it makes with the angels
// they free and the points, the refill of the emptied cells, the rise that bursts the row at the
// needles, the losing slide and the level clear. A cell is named by its tag, column x 10 + row
// (both from 1, from the lower left); each holds a style and whether its bubble is alive. The
// functions take an input and return what happened, for the scene to animate; the random draws
// are the game's own (lrand48), in the game's order.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "games/rescueme/rescue_me_manager.h"

class RescueMeRules {
 public:
  using BubbleStyles = RescueMeManager::BubbleStyles;

  // Hears of each bubble a building or refilling attempt places or takes back, as it does, so
  // that what the listener draws follows the board's own draws in order.
  struct Events {
    std::function<void(int tag, int style)> placed;  // the cell takes a new bubble of the style
    std::function<void(int tag)> takenBack;          // a failed attempt empties the cell again
  };
  // What a swap did.
  struct Swap {
    bool line = false;             // it made a line of three or more
    bool heldBreaks = false;       // the bubble that was held is part of a line
    bool otherBreaks = false;      // so is the one it swapped with
    std::vector<int> matched;      // the bubbles of the lines, in the order they were found
    std::vector<int> freedAngels;  // the angels next to them, each once
    std::vector<int> breakOrder;   // every breaking bubble: each matched one after the angels it frees
    int points = 0;                // 5 a colour bubble, 10 a bird, 100 a freed angel
    bool anyBird = false;          // a bird bubble is among the matched ones
    bool levelWon = false;         // the last angels of the level are free
  };
  // What a rise did at the needles.
  struct Rise {
    bool rowBurst = false;          // the top row had reached the needles and burst
    std::vector<int> burst;         // its live bubbles, from the left
    bool angelBurst = false;        // an angel burst with it while the game was on: lost
    bool outOfRows = false;         // no row is left: lost
    std::vector<int> warnedAngels;  // the live angels of the new top row, from the left
  };
  // Whether the bubble of a cell has come within the needles' reach (the scene knows where).
  using Reach = std::function<bool(int tag)>;

  // ---- the level's state ----
  int topRow = 0;                                        // highest row still in play
  int maxAngels = 0, placedAngels = 0, freedAngels = 0;  // to rescue, put on the board, freed
  BubbleStyles colorStyle = RescueMeManager::LightBubble;
  BubbleStyles firstBirdStyle = RescueMeManager::Bird01;
  BubbleStyles secondBirdStyle = RescueMeManager::Bird02;

  // ---- cells ----
  static int cellTag(int col, int row);              // col x 10 + row, written as "%d%d"
  static void tagCell(int tag, int* col, int* row);  // the two digits of a tag (not a digit: 0)
  int minTag() const { return 11; }
  int maxTag() const;
  int styleAt(int tag) const;   // NoBubble where no bubble was ever placed
  bool isAlive(int tag) const;  // a bubble that is not broken or burst
  bool isAngel(int tag) const;  // an angel, alive or not
  // A bubble of the style on the cell, alive or broken (for laying out a board).
  void setBubble(int tag, int style, bool alive = true);

  // ---- building ----
  // A new board for the level: three styles drawn, the angels it asks for, forty bubbles without
  // a line of three in a column below a cell or in a row to its left (fifteen attempts at most).
  void build(int level, const Events& events);
  // A style for a cell by try 0..4: random 10/10/10, then colour, first bird, second bird twice.
  BubbleStyles pickStyleByTry(int tryCount) const;
  // The run test through (col, row) for `style`; the cell's own bubble is not looked at.
  //  - building (countOnly, not stopAtShrunk): only below and to the left;
  //  - collecting (neither): all four ways; a broken bubble of the style counts but is not
  //    kept; the members of each line of three go to `collected`;
  //  - refilling (stopAtShrunk): all four ways, a broken bubble ends the run.
  bool getSameBubbles(int style, int row, int col, bool countOnly, bool stopAtShrunk,
                      std::vector<int>* collected = nullptr) const;

  // ---- a move ----
  // The bubble of `held` may go to the neighbouring `target`: a live bubble there, not an angel.
  bool canSwap(int held, int target) const;
  // Exchanges the two bubbles and resolves the move: the lines through both, the angels next to
  // them, the points and whether the level is won. The broken bubbles wait for the refill.
  Swap swap(int held, int target);
  // New bubbles in the cells the last move broke (none after a winning move), without a line
  // of three where possible (ten attempts); returns the cells, in order.
  std::vector<int> refill(const Events& events);
  const std::vector<int>& cellsToRefill() const { return toRefill_; }
  // The running score with a move's points added: it stops at the largest score an int holds
  // (and at the smallest) instead of wrapping round.
  static int scoreAfter(int score, int points);

  // ---- between moves and at the ends ----
  // After the grid rose a row: the top row bursts if its middle bubble is within reach.
  Rise rise(const Reach& withinReach, bool gameOver);
  // A step of the losing slide: every row whose middle bubble has come within reach bursts.
  std::vector<int> burstRowsWithinReach(const Reach& withinReach);
  // The level is won: the live bubbles of the rows in play burst (top row first), with their styles.
  std::vector<std::pair<int, int>> clearLevel();

 private:
  struct Bubble {
    int style = RescueMeManager::NoBubble;
    bool alive = false;
  };
  bool fillBoard(const Events& events, std::vector<int>& placed);
  bool refillAttempt(std::vector<int>& cells, bool lastAttempt, const Events& events);
  void freeAngelsAround(int tag, Swap& swap);
  std::vector<int> burstRow(int row, bool gameOver, bool* angelBurst);
  void place(int tag, int style, const Events& events);
  const Bubble* at(int tag) const;
  Bubble* at(int tag);

  std::array<Bubble, 100> cells_{};  // by tag
  std::vector<int> toRefill_;        // the cells the last move broke
};
