// Where the keyboard focus goes among button boxes: reading order for Tab, the nearest box in
// an arrow's direction, and the names it writes.
#include <gtest/gtest.h>

#include "engine/focus_order.h"

using eng::FocusDirection;
using eng::Rect;

namespace {

// A box of w x h with its middle at (x, y).
Rect boxAt(float x, float y, float w = 40, float h = 20) { return Rect(x - w / 2, y - h / 2, w, h); }

}  // namespace

TEST(FocusOrder, ReadingOrderGoesRowByRowFromTheTopLeft) {
  struct Case {
    const char* what;
    std::vector<Rect> boxes;
    std::vector<size_t> order;
  };
  const std::vector<Case> cases = {
      {"one row, given right to left", {boxAt(300, 700), boxAt(200, 700), boxAt(100, 700)}, {2, 1, 0}},
      {"two rows, the lower given first", {boxAt(100, 100), boxAt(200, 100), boxAt(150, 700)}, {2, 0, 1}},
      // A row's buttons need not line up exactly: a slightly lower one still reads in its row.
      {"a row a little uneven", {boxAt(300, 705), boxAt(100, 700), boxAt(200, 697)}, {1, 2, 0}},
      // Apart by more than half a button's height: the lower one starts the next row.
      {"a step of more than half a height", {boxAt(300, 700), boxAt(100, 688)}, {0, 1}},
      // A tall tile beside two short buttons: rows are judged by the lower of two heights, so
      // each short one reads in a row of its own, above and below the tile's middle.
      {"a tall tile and two short ones", {boxAt(100, 500, 80, 200), boxAt(200, 560), boxAt(200, 440)}, {1, 0, 2}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::readingOrder(c.boxes), c.order) << c.what;
}

// The chooser's shape: a grid of tiles, and a row of small buttons along the bottom.
TEST(FocusOrder, AnArrowGoesToTheNearestBoxItsWay) {
  const std::vector<Rect> boxes = {
      boxAt(100, 600, 100, 100),
      boxAt(300, 600, 100, 100),  // 0 1: upper tiles
      boxAt(100, 400, 100, 100),
      boxAt(300, 400, 100, 100),  // 2 3: lower tiles
      boxAt(60, 80),
      boxAt(180, 80),  // 4 5: settings row
      boxAt(300, 80),
      boxAt(420, 80),  // 6 7: and the close button
  };
  struct Case {
    size_t from;
    FocusDirection d;
    int to;
  };
  const Case cases[] = {
      {0, FocusDirection::Right, 1}, {1, FocusDirection::Left, 0},  {0, FocusDirection::Down, 2},
      {2, FocusDirection::Up, 0},    {0, FocusDirection::Up, -1},   {1, FocusDirection::Right, -1},
      {3, FocusDirection::Down, 6},  // straight below beats the ones aside
      {2, FocusDirection::Down, 4},  {4, FocusDirection::Right, 5}, {7, FocusDirection::Up, 3},
      {6, FocusDirection::Left, 5},  {4, FocusDirection::Down, -1}, {1, FocusDirection::Down, 3},
      {5, FocusDirection::Up, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::nearestInDirection(boxes, c.from, c.d), c.to) << "from " << c.from << " way " << int(c.d);
  EXPECT_EQ(eng::nearestInDirection(boxes, 99, FocusDirection::Up), -1);
  // Nearer but well aside loses to farther straight ahead; far aside and just ahead is no way.
  EXPECT_EQ(eng::nearestInDirection({boxAt(0, 0), boxAt(300, 0), boxAt(100, 150)}, 0, FocusDirection::Right), 1);
  EXPECT_EQ(eng::nearestInDirection({boxAt(0, 0), boxAt(100, 300)}, 0, FocusDirection::Right), -1);
  EXPECT_EQ(eng::nearestInDirection({boxAt(0, 0), boxAt(100, 300)}, 0, FocusDirection::Up), 1);
  EXPECT_EQ(eng::nearestInDirection({boxAt(100, 100), boxAt(100, 100)}, 0, FocusDirection::Up), -1)
      << "a box on the very same spot lies no way";
}

TEST(FocusOrder, NamesAreLowerCaseWordsJoinedByDashes) {
  const std::pair<const char*, const char*> slugs[] = {
      {"Games", "games"}, {"Sound on/off", "sound-on-off"}, {"  Mood diary ", "mood-diary"}, {"Pause (P)", "pause-p"},
      {"", ""},           {"caf\xc3\xa9 bar", "caf-bar"},   {"RescueMe2", "rescueme2"},
  };
  for (const auto& [text, slug] : slugs) EXPECT_EQ(eng::focusSlug(text), slug) << text;
  const std::pair<const char*, const char*> pictures[] = {
      {"top_mn/btn_arrow.png", "arrow"},        {"games/touchme_icon.png", "touchme-icon"},
      {"buttons/btn_yes_flat.png", "yes-flat"}, {"btn_close.png", "close"},
      {"games/rules/badge.png", "badge"},       {"a.b/btnx", "btnx"},
  };
  for (const auto& [file, name] : pictures) EXPECT_EQ(eng::focusNameOfPicture(file), name) << file;
}

// The chooser's tiles with a "?" badge on each tile's corner, the badges higher than the tiles'
// middles: each badge is read right after its tile, not in a row of badges before them.
TEST(FocusOrder, ABadgeFollowsTheTileItLiesOn) {
  const std::vector<Rect> boxes = {
      boxAt(100, 600, 100, 100), boxAt(140, 640, 20, 20),  // 0 tile, 1 its badge
      boxAt(300, 600, 100, 100), boxAt(340, 640, 20, 20),  // 2 tile, 3 its badge
      boxAt(200, 100),                                     // 4 a button below
      boxAt(200, 105, 10, 10),                             // 5 a dot on it
  };
  EXPECT_EQ(eng::hostsOf(boxes), (std::vector<int>{-1, 0, -1, 2, -1, 4}));
  EXPECT_EQ(eng::tabOrder(boxes), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(eng::readingOrder(boxes), (std::vector<size_t>{1, 3, 0, 2, 5, 4})) << "what reading alone would do";
  // Boxes of one size side by side lie on none.
  EXPECT_EQ(eng::hostsOf({boxAt(100, 100), boxAt(120, 100)}), (std::vector<int>{-1, -1}));
}
