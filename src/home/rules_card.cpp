#include "home/rules_card.h"

#include <algorithm>

#include "app/card_fit.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "games/how_to_play.h"
#include "home/rules_card_moves.h"

namespace {

constexpr eng::Color4B kDim{0, 0, 0, 90};  // over the chooser's own dimmer
constexpr float kCardY = 0.53f;            // the card's middle, in the screen's height

// Where the card's parts sit, in the card's width and height from its lower left corner.
constexpr float kTitleY = 0.852f, kTitleHeight = 0.23f, kTitleWidth = 0.6f;
constexpr float kStageY = 0.58f, kStageScale = 0.9f;
constexpr float kLinesY = 0.385f, kLineStep = 0.055f;
constexpr float kKeysY = 0.207f;
constexpr float kPlayY = 0.095f;
constexpr float kCloseX = 0.9f, kCloseY = 0.925f, kCloseScale = 0.7f;
constexpr float kTextWidth = 0.86f;  // the widest a line may be

// The room's speech colours: light green lines, the keys in gold.
constexpr const char* kLineFont = "fonts/Handlee-Regular.ttf";
// On a screen 640 wide the font scale is 2, so the lines are set at size 26.
constexpr float kLineSize = 13;  // in the room's font scales (screen width / 320)
constexpr eng::Color4B kLineColour{193, 255, 104, 255};
constexpr const char* kKeysFont = "fonts/Excalibur Logotype Normal.ttf";
constexpr float kKeysSize = 12;
constexpr eng::Color4B kKeysColour{255, 210, 122, 255};

}  // namespace

RulesCard* RulesCard::create(const HowToPlay& rules, Tap onPlay, Tap onClose) {
  auto* card = eng::make<RulesCard>();
  return card->build(rules, std::move(onPlay), std::move(onClose)) ? card : nullptr;
}

bool RulesCard::build(const HowToPlay& card, Tap onPlay, Tap onClose) {
  if (!eng::Layer::init()) return false;
  rules = &card;
  const eng::Size screen = eng::director().getWinSize();
  addChild(eng::LayerColor::create(kDim), 0);
  panel = eng::Sprite::create("games/rules/card.png");
  panel->setPosition(screen.width / 2, kCardY * screen.height);
  // Shrunk with everything on it where the frame is too wide or too small for it.
  panel->setScale(cardFit(panel->getContentSize(), panel->getPosition(), screen));
  addChild(panel, 1);

  addTitle(card);
  const eng::Size p = panel->getContentSize();
  stage = eng::Sprite::create("games/rules/stage.png");
  stage->setPosition(0.5f * p.width, kStageY * p.height);
  stage->setScale(kStageScale);
  panel->addChild(stage, 1);
  playRulesMove(card.game, stage);
  addTexts(card, screen.width / 320);
  addButtons(std::move(onPlay), std::move(onClose));
  return true;
}

void RulesCard::addTitle(const HowToPlay& card) {
  const eng::Size p = panel->getContentSize();
  title = eng::Sprite::create(card.titlePicture);
  const eng::Size t = title->getContentSize();
  // The smaller ratio keeps the picture within both limits without distorting it. On a card 300 by
  // 400 the limits are 180 wide and 92 high, so a 360 by 92 picture gets min(1, 0.5) = 0.5.
  title->setScale(std::min(kTitleHeight * p.height / t.height, kTitleWidth * p.width / t.width));
  title->setPosition(0.5f * p.width, kTitleY * p.height);
  panel->addChild(title, 1);
}

eng::Label* RulesCard::addText(const char* text, const char* font, float size, float y, float fontScale) {
  const eng::Size p = panel->getContentSize();
  eng::Label* label = eng::Label::createWithTTF(text, font, size * fontScale);
  const float width = label->getContentSize().width;
  // Only shrinks: on a card 300 wide the limit is 258, so a label 516 wide is halved and a shorter
  // one keeps its size.
  if (width > kTextWidth * p.width) label->setScale(kTextWidth * p.width / width);
  label->setPosition(0.5f * p.width, y * p.height);
  panel->addChild(label, 2);
  return label;
}

void RulesCard::addTexts(const HowToPlay& card, float fontScale) {
  for (size_t i = 0; i < card.lines.size() && i < 3; ++i) {
    eng::Label* line = addText(card.lines[i], kLineFont, kLineSize, kLinesY - float(i) * kLineStep, fontScale);
    line->setTextColor(kLineColour);
    lines.push_back(line);
  }
  keysLabel = addText(keysInUse(card).c_str(), kKeysFont, kKeysSize, kKeysY, fontScale);
  keysLabel->setTextColor(kKeysColour);
}

void RulesCard::addButtons(Tap onPlay, Tap onClose) {
  const eng::Size p = panel->getContentSize();
  menu = eng::Menu::create();
  playButton = eng::MenuItemImage::create("buttons/btn_play.png", "buttons/btn_play_tap.png",
                                          [onPlay](eng::Node*) { onPlay(); });
  playButton->setPosition(0.5f * p.width, kPlayY * p.height);
  menu->addItem(playButton);
  closeButton = eng::MenuItemImage::create("buttons/btn_close.png", "buttons/btn_close_tapped.png",
                                           [onClose](eng::Node*) { onClose(); });
  closeButton->setScale(kCloseScale);
  closeButton->setPosition(kCloseX * p.width, kCloseY * p.height);
  menu->addItem(closeButton);
  // The menu lies on the card, so its items sit in the card's coordinates and shrink with it.
  menu->setPosition(0, 0);
  panel->addChild(menu, 3);
}

void RulesCard::onEnter() {
  eng::Layer::onEnter();
  removeAllTouchListeners();  // a scene that enters again keeps one listener
  auto listener = eng::TouchListener::create();
  listener->swallowTouches = true;
  listener->onTouchBegan = [](eng::Touch*) { return true; };
  listener->onHover = [](eng::Vec2, bool) { return true; };  // the chooser under it is covered
  addTouchListener(listener);
}
