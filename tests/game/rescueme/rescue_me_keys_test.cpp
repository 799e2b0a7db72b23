// RescueMe from the keys: nothing shows until a key is used; the cursor then steps over the
// cells on screen; Return or Space and an arrow make the finger's own press, drag and release,
// so a swap by keys plays exactly as the same swap by the finger (sounds, lines, points, rise).
#include <memory>
#include <tuple>

#include "rescue_me_game.h"

namespace {
using M = RescueMeManager;

// What a move left behind once everything it set going has played out.
struct MoveOutcome {
  std::vector<std::string> effects;
  int score;
  std::vector<int> styles;  // every cell's style, alive or not (negative when broken)
  float boardY;
  bool operator==(const MoveOutcome&) const = default;
};

class RescueMeKeys : public ::testing::Test {
 protected:
  // A fresh game whose board has settled (one runtime at a time).
  RescueMe* begin() {
    g.reset();
    g = std::make_unique<RescueMeGame>();
    game = g->startSettled();
    return game;
  }
  void key(const char* name) { g->world.engine().keyPressed(name); }
  int cursorCol() const { return game->cursorTag / 10; }
  int cursorRow() const { return game->cursorTag % 10; }
  // Steps the cursor onto a cell; false when it cannot get there.
  bool cursorTo(int col, int row) {
    for (int i = 0; i < 20 && game->cursorTag != col * 10 + row; ++i) {
      if (cursorCol() < col) key("Right");
      else if (cursorCol() > col) key("Left");
      else key(cursorRow() < row ? "Up" : "Down");
    }
    return game->cursorTag == col * 10 + row;
  }
  eng::Node* cursor() const { return game->board->getChildByTag(RescueMe::kCursorTag); }
  MoveOutcome outcome() {
    g->world.advance(4);
    MoveOutcome o{RescueMeGame::effects(), M::playingScore, {}, game->board->getPositionY()};
    for (int c = 1; c <= 5; ++c)
      for (int r = 1; r <= 8; ++r) o.styles.push_back(g->alive(c, r) ? g->style(c, r) : -g->style(c, r));
    return o;
  }

  std::unique_ptr<RescueMeGame> g;
  RescueMe* game = nullptr;
};

TEST_F(RescueMeKeys, NothingShowsUntilAKeyAndTheFirstKeyOnlyShowsTheCursor) {
  for (const char* first : {"Return", "Space", "Left", "W"}) {
    SCOPED_TRACE(first);
    begin();
    g->world.advance(3);
    EXPECT_EQ(cursor(), nullptr);
    eng::audio().clearHistory();
    key(first);
    ASSERT_NE(cursor(), nullptr);
    EXPECT_EQ(cursorCol(), 3) << "the middle column";
    EXPECT_TRUE(game->cellOnScreen(game->cursorTag));
    EXPECT_EQ(game->selectedTag, 0) << "nothing is picked up";
    EXPECT_TRUE(RescueMeGame::effects().empty());
  }
}

TEST_F(RescueMeKeys, TheCursorStepsOnlyOverCellsOnScreen) {
  begin();
  key("Up");
  struct Case {
    const char* key;
    int col;  // where it ends, 0: any
    bool topmost, lowest;
  } cases[] = {{"Left", 1, false, false}, {"Right", 5, false, false}, {"Up", 0, true, false}, {"Down", 0, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    for (int i = 0; i < 12; ++i) {
      key(c.key);
      ASSERT_TRUE(game->cellOnScreen(game->cursorTag));
    }
    if (c.col) {
      EXPECT_EQ(cursorCol(), c.col);
    }
    const int above = game->cursorTag + 1, below = game->cursorTag - 1;
    EXPECT_EQ(cursorRow() == 8 || !game->cellOnScreen(above), c.topmost);
    EXPECT_EQ(cursorRow() == 1 || !game->cellOnScreen(below), c.lowest);
    const eng::Vec2 drawn = game->board->convertToWorldSpace(cursor()->getPosition());
    EXPECT_EQ(drawn, game->cellOnScreenAt(game->cursorTag)) << "the cursor is drawn on its cell";
  }
}

TEST_F(RescueMeKeys, ASwapByKeysPlaysAsTheSameSwapByTheFinger) {
  struct Case {
    const char* name;
    int col, row, dcol, drow;
    const char* direction;
    bool angelThere;  // an angel on the target cell: nothing swaps
  };
  const Case cases[] = {
      {"two lines at once", 3, 4, 1, 0, "Right", false},
      {"no line: the grid rises", 3, 4, 0, 1, "Up", false},
      {"left", 3, 4, -1, 0, "Left", false},
      {"down", 3, 4, 0, -1, "S", false},
      {"onto an angel: nothing moves", 3, 4, 1, 0, "D", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rows = RescueMeGame::filler();
    // Two lines at once when (3,4) goes right: its 8 under two 8s, and the 9 it swaps with after
    // two 9s.
    for (auto [col, row, letter] : {std::tuple{3, 4, '8'}, {4, 5, '8'}, {4, 6, '8'}, {1, 4, '9'}, {2, 4, '9'}})
      RescueMeGame::put(rows, col, row, letter);
    RescueMeGame::put(rows, 4, 4, c.angelThere ? 'A' : '9');

    begin();
    g->layOut(rows);
    eng::audio().clearHistory();
    g->swap(c.col, c.row, c.dcol, c.drow);
    const MoveOutcome byFinger = outcome();

    begin();
    g->layOut(rows);
    key("Up");
    ASSERT_TRUE(cursorTo(c.col, c.row));
    eng::audio().clearHistory();
    key("Return");
    EXPECT_EQ(game->selectedTag, c.col * 10 + c.row) << "Return picks the bubble up";
    EXPECT_EQ(g->bubble(c.col, c.row)->getFile(), M::getBubbleTappedFileByStyle(g->style(c.col, c.row)));
    key(c.direction);
    const int goesTo = c.angelThere ? c.col * 10 + c.row : (c.col + c.dcol) * 10 + c.row + c.drow;
    EXPECT_EQ(game->cursorTag, goesTo) << "it goes with a bubble that swaps";
    const MoveOutcome byKeys = outcome();
    EXPECT_EQ(byKeys, byFinger);
    EXPECT_FALSE(byFinger.effects.empty());
  }
}

}  // namespace
