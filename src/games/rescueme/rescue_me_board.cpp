// The board: building a level's 40 bubbles without a ready-made line of three, the angels by
// row, the run test in its three modes, and the cells' tags.
#include <cstdio>
#include <cstdlib>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "games/rescueme/RescueMe.h"
#include "games/rescueme/rescue_actions.h"
#include "games/rescueme/rescue_random.h"
#include "games/rescueme/rescue_texts.h"

using eng::Sprite;
using eng::Vec2;
using Manager = RescueMeManager;

namespace {
constexpr int kBuildAttempts = 15;
constexpr int kTriesPerCell = 5;
}  // namespace

int RescueMe::cellTag(int col, int row) {
  char text[24];
  std::snprintf(text, sizeof text, "%d%d", col, row);
  return std::atoi(text);
}

void RescueMe::tagCell(int tag, int* col, int* row) {
  char text[24];
  std::snprintf(text, sizeof text, "%d", tag);
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
  *col = digit(text[0]);
  *row = text[0] ? digit(text[1]) : 0;
}

bool RescueMe::isAlive(const eng::Node* bubble) { return bubble && bubble->getScaleX() >= 0.1f; }

Sprite* RescueMe::bubbleAt(int tag) const { return board ? board->getChildByTag<Sprite>(tag) : nullptr; }

Vec2 RescueMe::cellPosition(int col, int row) const {
  const eng::Size b = board->getContentSize();
  return {b.width / 2 + float(cellStep * (col - 3)), b.height / 2 + float(cellStep) * (float(row) - 4.5f)};
}

void RescueMe::standOnCell(eng::Node* bubble) const {
  int col = 0, row = 0;
  tagCell(bubble->getTag(), &col, &row);
  bubble->setPosition(cellPosition(col, row));
}

void RescueMe::breathe(eng::Node* bubble) const { bubble->runAction(rescueBreathing(rescueUnit() * 0.5f)); }

void RescueMe::initGameObjForOneBG(Sprite* onBoard) {
  topRow = Manager::numberOfRows;
  maxAngels = placedAngels = rescuedAngels = 0;
  onBoard->setPosition(screenCentre.x, float(int(screenCentre.y - 0.5f * screenSize.height - 2 * cellStep)));
  onBoard->removeAllChildren();

  colorStyle = Manager::selectColorBubble();
  firstBirdStyle = Manager::selectFirstBirdBubble();
  secondBirdStyle = Manager::selectSecondBirdBubble(firstBirdStyle);
  maxAngels = Manager::getMaxNumberOfAngels(Manager::playingLevel);

  for (int attempt = 1; attempt <= kBuildAttempts; ++attempt) {
    if (fillBoard(onBoard)) break;
    onBoard->removeAllChildren();
  }
  angelLabel->setString(rescueText("%d/%d", 0, maxAngels));
}

Manager::BubbleStyles RescueMe::pickStyleByTry(int tryCount) const {
  if (tryCount == 0) {
    const long n = lrand48() % 30 + 1;
    return n <= 10 ? colorStyle : n <= 20 ? firstBirdStyle : secondBirdStyle;
  }
  if (tryCount == 1) return colorStyle;
  if (tryCount == 2) return firstBirdStyle;
  return secondBirdStyle;
}

bool RescueMe::fillBoard(Sprite* onBoard) {
  const int rows = Manager::numberOfRows, cols = Manager::numberOfColumns;
  // At most this many angels by the random test per row: 0 below 8 angels, 1 up to 11, 2 at 22.
  const float perRow = float(maxAngels / rows);
  const int firstAngelRow = rows - maxAngels;
  for (int j = 1; j <= rows; ++j) {
    const int angelCol = int(lrand48() % cols) + 1;
    int rowAngels = 0;
    for (int i = 1; i <= cols; ++i) {
      const bool angelsLeft = placedAngels < maxAngels;
      if (i == angelCol && angelsLeft && (j >= firstAngelRow || firstAngelRow <= 0)) {
        ++placedAngels;
        ++rowAngels;
        addBubble(onBoard, Manager::AngelBird, i, j);
        continue;
      }
      bool placed = false;
      for (int tryCount = 0; !placed;) {
        const float v = rescueUnit() + 1;
        if (v <= perRow && placedAngels < maxAngels && float(rowAngels) < perRow) {
          ++placedAngels;
          ++rowAngels;
          addBubble(onBoard, Manager::AngelBird, i, j);
          placed = true;
          break;
        }
        const BubbleStyles style = pickStyleByTry(tryCount);
        if (++tryCount >= kTriesPerCell) return false;
        if (!getSameBubbles(onBoard, style, j, i, true, false)) {
          addBubble(onBoard, style, i, j);
          placed = true;
        }
      }
    }
  }
  return true;
}

Sprite* RescueMe::addBubble(Sprite* onBoard, BubbleStyles style, int col, int row) {
  auto* bubble = Sprite::create(Manager::getBubbleFileByStyle(style));
  bubble->setPosition(cellPosition(col, row));
  onBoard->addChild(bubble, style, cellTag(col, row));
  breathe(bubble);
  if (style == Manager::AngelBird) angelStarEffect(bubble);
  return bubble;
}

// The run test through cell (col, row) for `style`; the cell's own bubble is not looked at.
//  - building (countOnly, not stopAtShrunk): only the cells below and to the left, which exist;
//  - collecting (neither): all four ways; an empty bubble of the style counts but is not kept;
//    the members of each line of three are appended to matchedBubbles;
//  - refilling (stopAtShrunk): all four ways, an empty bubble ends the run; nothing kept.
bool RescueMe::getSameBubbles(Sprite* onBoard, int style, int row, int col, bool countOnly, bool stopAtShrunk) {
  if (style < Manager::Bird01) return false;  // empty cells and angels never form lines
  const bool building = countOnly && !stopAtShrunk;
  const bool collecting = !countOnly && !stopAtShrunk;
  std::vector<Sprite*> vertical, horizontal;

  // Counts the equal bubbles from (c, r) on in steps of (dc, dr); returns how many.
  auto run = [&](int c, int r, int dc, int dr, std::vector<Sprite*>& kept) {
    int count = 0;
    for (; c >= 1 && c <= Manager::numberOfColumns && r >= 1 && r <= Manager::numberOfRows; c += dc, r += dr) {
      Sprite* b = onBoard->getChildByTag<Sprite>(cellTag(c, r));
      if (!b || styleOf(b) != style) break;
      if (stopAtShrunk && !isAlive(b)) break;
      ++count;
      if (!stopAtShrunk && !countOnly && isAlive(b)) kept.push_back(b);
    }
    return count;
  };

  int v = 1 + run(col, row - 1, 0, -1, vertical);
  if (!building) v += run(col, row + 1, 0, 1, vertical);
  if (v == 2 && vertical.size() == 1) vertical.clear();
  const bool inColumn = v > 2;
  if (building && inColumn) return true;

  int h = 1 + run(col - 1, row, -1, 0, horizontal);
  if (!building) h += run(col + 1, row, 1, 0, horizontal);
  if (h == 2 && horizontal.size() == 1) horizontal.clear();

  if (collecting) {
    if (vertical.size() >= 2)
      for (Sprite* b : vertical) addMatched(b);
    if (horizontal.size() >= 2)
      for (Sprite* b : horizontal) addMatched(b);
  }
  return inColumn || h > 2;
}
