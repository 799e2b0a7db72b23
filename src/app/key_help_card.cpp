#include "app/key_help_card.h"

#include <algorithm>

#include "app/card_fit.h"
#include "app/label_room.h"
#include "app/text_fill.h"
#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/control_device.h"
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

// `words` already translated.
eng::Label* shownText(const std::string& words, const char* font, float size, eng::Color4B colour) {
  eng::Label* label = eng::Label::createWithTTF(words, font, size);
  label->setTextColor(colour);
  return label;
}

eng::Label* text(const char* words, const char* font, float size, eng::Color4B colour) {
  return shownText(eng::tr(words), font, size, colour);
}

const char* padLabel(const std::string& button) {
  const char* label = eng::padButtonLabel(button, eng::padFamily());
  return label ? label : button.c_str();
}

// The card's lines for the controls in use, translated: the keys, or the pad's buttons.
std::vector<std::pair<std::string, std::string>> linesInUse() {
  std::vector<std::pair<std::string, std::string>> lines;
  if (eng::controlDevice() == eng::ControlDevice::Pad) {
    for (const PadHelpLine& line : padHelpLines()) lines.emplace_back(padHelpButtons(line), eng::tr(line.action));
  } else {
    for (const KeyHelpLine& line : keyHelpLines()) lines.emplace_back(eng::tr(line.keys), eng::tr(line.action));
  }
  return lines;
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
      {eng::trNoop("N, G"), eng::trNoop("pick, give food in the room")},
      {eng::trNoop("H (held)"), eng::trNoop("shower in the room")},
      {eng::trNoop("O, T, R"), eng::trNoop("poke, tickle, stroke Tibos")},
      {eng::trNoop("M"), eng::trNoop("sound on/off")},
      {eng::trNoop("F1"), eng::trNoop("this card")},
      {eng::trNoop("F11, Alt+Enter"), eng::trNoop("fullscreen")},
      {eng::trNoop("Ctrl+Q"), eng::trNoop("quit")},
  };
  return lines;
}

const std::vector<PadHelpLine>& padHelpLines() {
  static const std::vector<PadHelpLine> lines = {
      {"b", eng::trNoop("back / pause / close")},
      {"start", eng::trNoop("pause")},
      {"dpad", eng::trNoop("swipe in SwipeMe")},
      {"dpad", eng::trNoop("step in SpiderDrop")},
      {"dpad", eng::trNoop("aim in TouchMe, RescueMe")},
      {"a x", eng::trNoop("tap where aimed")},
      {"y", eng::trNoop("shower in the room (held)")},
      {"rightshoulder leftshoulder", eng::trNoop("next / previous button")},
      {"back", eng::trNoop("this card")},
  };
  return lines;
}

std::string padHelpButtons(const PadHelpLine& line) {
  std::string shown, button;
  auto add = [&] {
    if (button.empty()) return;
    shown += (shown.empty() ? "" : ", ") + (button == "dpad" ? eng::tr("D-pad, stick") : std::string(padLabel(button)));
    button.clear();
  };
  for (const char* c = line.buttons; *c; ++c) {
    if (*c == ' ') add();
    else button += *c;
  }
  add();
  return shown;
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
  addTexts();

  setCascadeOpacityEnabled(true);
  setVisible(false);
  listenForTheClosingTap();
  return true;
}

void KeyHelpCard::show() {
  if (textsFor_ != eng::controlDeviceChanges()) addTexts();  // the player took up the pad, or put it down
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

void KeyHelpCard::addTexts() {
  for (eng::Node* old : texts_) old->removeFromParent();
  texts_.clear();
  textsFor_ = eng::controlDeviceChanges();
  const float fit = picture_->getScale();
  const eng::Size card(picture_->getContentSize().width * fit, picture_->getContentSize().height * fit);
  const eng::Vec2 top(picture_->getPositionX() - card.width / 2, picture_->getPositionY() + card.height / 2);
  const float scale = card.width / kBaseCardWidth;
  auto place = [&](eng::Label* label, eng::Vec2 anchor, float x, float band) {
    // A translation wider than the room between its place and the card's edge shows smaller.
    fitLabelInSpan(label, anchor.x, x, card.width, kEdgeMargin * card.width);
    label->setAnchorPoint(anchor);
    label->setPosition(top.x + x * card.width, top.y - band * card.height);
    addChild(label, 2);
    texts_.push_back(label);
  };
  const bool pad = eng::controlDevice() == eng::ControlDevice::Pad;
  eng::Label* title = text(pad ? eng::trNoop("Gamepad") : eng::trNoop("Keys"), kTitleFont, 30 * scale, kTitleColour);
  outlineText(title, scale);
  place(title, {0.5f, 0.5f}, 0.5f, kTitleBand);

  const float lineSize = 14 * scale;
  const std::vector<std::pair<std::string, std::string>> lines = linesInUse();
  const size_t count = lines.size();
  const float step = count > 1 ? std::min(kLineStep, (kLastLine - kFirstLine) / float(count - 1)) : kLineStep;
  float band = kFirstLine;
  for (const auto& [keys, action] : lines) {
    place(shownText(keys, kLineFont, lineSize, kKeyColour), {1, 0.5f}, kColumnSplit - kColumnGap, band);
    place(shownText(action, kLineFont, lineSize, kActionColour), {0, 0.5f}, kColumnSplit + kColumnGap, band);
    band += step;
  }
  const std::string hint = pad ? fillIn(eng::tr("A tap, {back} or {help} closes this card"),
                                        {{"{back}", padLabel("b")}, {"{help}", padLabel("back")}})
                               : eng::tr("A tap, Esc or F1 closes this card");
  place(shownText(hint, kLineFont, 12 * scale, kHintColour), {0.5f, 0.5f}, 0.5f, kHintBand);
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
