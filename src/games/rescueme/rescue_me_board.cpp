// The board on screen: the level's forty bubbles as the rules build them, each on its cell with
// its style as z-order and its cell's tag, breathing, the angels sparkling.
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "games/rescueme/rescue_me.h"
#include "games/rescueme/rescue_me_actions.h"
#include "games/rescueme/rescue_me_texts.h"

using eng::Sprite;
using eng::Vec2;
using Manager = RescueMeManager;

Sprite* RescueMe::bubbleAt(int tag) const { return board ? board->getChildByTag<Sprite>(tag) : nullptr; }

Vec2 RescueMe::cellPosition(int col, int row) const {
  const eng::Size b = board->getContentSize();
  return {b.width / 2 + float(cellStep * (col - 3)), b.height / 2 + float(cellStep) * (float(row) - 4.5f)};
}

void RescueMe::standOnCell(eng::Node* bubble) const {
  int col = 0, row = 0;
  RescueMeRules::tagCell(bubble->getTag(), &col, &row);
  bubble->setPosition(cellPosition(col, row));
}

void RescueMe::breathe(eng::Node* bubble) const { bubble->runAction(rescueBreathing(randomUnit() * 0.5f)); }

void RescueMe::initGameObjForOneBG(Sprite* onBoard) {
  rescuedAngels = 0;
  onBoard->setPosition(screenCenter.x, float(int(screenCenter.y - 0.5f * screenSize.height - 2 * cellStep)));
  onBoard->removeAllChildren();
  // Each bubble appears as the rules place it, so its breathing is drawn where it always was.
  RescueMeRules::Events events;
  events.placed = [this](int tag, int style) { addBubble(tag, style); };
  events.takenBack = [this](int tag) { board->removeChild(bubbleAt(tag), true); };
  rules.build(Manager::playingLevel, events);
  angelLabel->setString(rescueText("%d/%d", 0, rules.maxAngels));
}

Sprite* RescueMe::addBubble(int tag, int style) {
  int col = 0, row = 0;
  RescueMeRules::tagCell(tag, &col, &row);
  auto* bubble = Sprite::create(Manager::getBubbleFileByStyle(style));
  bubble->setPosition(cellPosition(col, row));
  board->addChild(bubble, style, tag);
  breathe(bubble);
  if (style == Manager::AngelBird) angelStarEffect(bubble);
  return bubble;
}
