#include "app/key_help_card.h"

#include <algorithm>

#include "app/card_fit.h"
#include "app/label_room.h"
#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/translation.h"

namespace {

constexpr const char* kTitleFont = "fonts/El_Abogado_Loco.ttf";
constexpr const char* kLineFont = "fonts/Excalibur Logotype Normal.ttf";
constexpr eng::Color4B kTitleColour{255, 138, 61, 255};  // the room's orange
constexpr eng::Color4B kKeyColour{160, 64, 16, 255};     // dark rust on the cream card
constexpr eng::Color4B kActionColour{74, 47, 34, 255};   // the card's dark brown
constexpr eng::Color4B kHintColour{122, 90, 72, 255};

// The card's bands, in fractions of its height from its top: the title, the first line, the
// step from line to line (closer when the lines would pass the last band), the last line's
// band at most, and the hint at the bottom.
constexpr float kTitleBand = 0.095f, kFirstLine = 0.22f, kLineStep = 0.085f, kLastLine = 0.85f, kHintBand = 0.93f;
// Where the two columns meet, in fractions of the card's width, and the gap on each side.
constexpr float kColumnSplit = 0.43f, kColumnGap = 0.03f;
constexpr float kEdgeMargin = 0.035f;  // of the card's width, kept clear at the card's edges
// The card's width on the smallest screen, where its texts have their base sizes.
constexpr float kBaseCardWidth = 288;

long cardsBuilt = 0;

// The card the running scene keeps, shown or hidden, or null.
KeyHelpCard* keptCard() {
  eng::Scene* scene = eng::director().getRunningScene();
  return scene ? scene->getChildByTag<KeyHelpCard>(KeyHelpCard::kTag) : nullptr;
}

eng::Label* text(const char* words, const char* font, float size, eng::Color4B colour) {
  eng::Label* label = eng::Label::createWithTTF(eng::tr(words), font, size);
  label->setTextColor(colour);
  return label;
}

}  // namespace

const std::vector<KeyHelpLine>& keyHelpLines() {
  static const std::vector<KeyHelpLine> lines = {
      {eng::trNoop("Esc"), eng::trNoop("back / pause / close")},
      {eng::trNoop("P"), eng::trNoop("pause")},
      {eng::trNoop("Arrows, W A S D"), eng::trNoop("swipe in SwipeMe")},
      {eng::trNoop("Left/Right, A D"), eng::trNoop("step in SpiderDrop")},
      {eng::trNoop("Arrows, W A S D"), eng::trNoop("aim in TouchMe, RescueMe")},
      {eng::trNoop("Return, Space"), eng::trNoop("tap where aimed")},
      {eng::trNoop("M"), eng::trNoop("sound on/off")},
      {eng::trNoop("F1"), eng::trNoop("this card")},
      {eng::trNoop("F11, Alt+Enter"), eng::trNoop("fullscreen")},
      {eng::trNoop("Ctrl+Q"), eng::trNoop("quit")},
  };
  return lines;
}

KeyHelpCard* KeyHelpCard::shown() {
  KeyHelpCard* card = keptCard();
  return card && card->isVisible() ? card : nullptr;
}

long KeyHelpCard::builds() { return cardsBuilt; }

void KeyHelpCard::showOverRunningScene() {
  eng::Director& director = eng::director();
  eng::Scene* scene = director.getRunningScene();
  if (!scene || director.isInTransition() || shown()) return;
  KeyHelpCard* card = keptCard();
  if (!card) {
    card = eng::make<KeyHelpCard>();
    if (!card->init()) return;
    scene->addChild(card, kZOrder, kTag);
  }
  card->show();
}

void KeyHelpCard::toggleOverRunningScene() {
  if (KeyHelpCard* card = shown()) card->close();
  else showOverRunningScene();
}

bool KeyHelpCard::init() {
  if (!eng::Layer::init()) return false;
  ++cardsBuilt;
  const eng::Size screen = eng::director().getOpenGLView()->getFrameSize();
  const eng::Vec2 centre(screen.width / 2, screen.height / 2);

  auto* dimmer = eng::Sprite::create("bg/bg_black.png");
  dimmer->setPosition(centre);
  addChild(dimmer, 0);
  auto* card = eng::Sprite::create("help/key_help_card.png");
  card->setPosition(centre);
  const float fit = cardFit(card->getContentSize(), centre, screen);
  card->setScale(fit);
  addChild(card, 1);
  picture_ = card;
  const eng::Size cardSize(card->getContentSize().width * fit, card->getContentSize().height * fit);
  addTexts(cardSize, {centre.x - cardSize.width / 2, centre.y + cardSize.height / 2}, cardSize.width / kBaseCardWidth);

  setCascadeOpacityEnabled(true);
  setVisible(false);
  listenForTheClosingTap();
  return true;
}

void KeyHelpCard::show() {
  setVisible(true);
  stopAllActions();
  // A paused game's actions wait for its Resume: the card would wait with them, unseen.
  if (eng::director().isScenePaused()) {
    setOpacity(255);
    return;
  }
  setOpacity(0);
  runAction(eng::act::fadeIn(0.15f));
}

// `top` is the card's upper left corner on the screen.
void KeyHelpCard::addTexts(eng::Size card, eng::Vec2 top, float scale) {
  auto place = [&](eng::Label* label, eng::Vec2 anchor, float x, float band) {
    // A translation wider than the room between its place and the card's edge shows smaller.
    fitLabelInSpan(label, anchor.x, x, card.width, kEdgeMargin * card.width);
    label->setAnchorPoint(anchor);
    label->setPosition(top.x + x * card.width, top.y - band * card.height);
    addChild(label, 2);
  };
  eng::Label* title = text(eng::trNoop("Keys"), kTitleFont, 30 * scale, kTitleColour);
  outlineText(title, scale);
  place(title, {0.5f, 0.5f}, 0.5f, kTitleBand);

  const float lineSize = 14 * scale;
  const size_t lines = keyHelpLines().size();
  const float step = lines > 1 ? std::min(kLineStep, (kLastLine - kFirstLine) / float(lines - 1)) : kLineStep;
  float band = kFirstLine;
  for (const KeyHelpLine& line : keyHelpLines()) {
    place(text(line.keys, kLineFont, lineSize, kKeyColour), {1, 0.5f}, kColumnSplit - kColumnGap, band);
    place(text(line.action, kLineFont, lineSize, kActionColour), {0, 0.5f}, kColumnSplit + kColumnGap, band);
    band += step;
  }
  place(text(eng::trNoop("A tap, Esc or F1 closes this card"), kLineFont, 12 * scale, kHintColour), {0.5f, 0.5f}, 0.5f,
        kHintBand);
}

void KeyHelpCard::listenForTheClosingTap() {
  auto listener = eng::TouchListener::create();
  listener->swallowTouches = true;
  listener->onTouchBegan = [this](eng::Touch*) { return isVisible(); };
  listener->onHover = [this](eng::Vec2, bool) { return isVisible(); };  // the buttons under it are covered
  listener->onTouchEnded = [this](eng::Touch*) { close(); };
  addTouchListener(listener);
}

void KeyHelpCard::close() {
  stopAllActions();
  setVisible(false);
}
