// The About page.
#include "screens/about.h"

#include <algorithm>

#include "app/navigation.h"
#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "screens/about_credits.h"

namespace {

constexpr const char* kTitleFont = "fonts/El_Abogado_Loco.ttf";
constexpr const char* kLineFont = "fonts/Excalibur Logotype Normal.ttf";
constexpr eng::Color4B kTitleColour{255, 138, 61, 255};  // the About card's orange
constexpr eng::Color4B kHeadingColour{160, 64, 16, 255};
constexpr eng::Color4B kLineColour{74, 47, 34, 255};
constexpr eng::Color4B kHintColour{122, 90, 72, 255};
constexpr eng::Color4B kOverColour{255, 255, 255, 255};  // the version and hint over the background

// The version and the hint in the band over the picture, from the screen's top, in the band's
// height; their sizes in the page's scale (the screen's width / 320).
constexpr float kVersionY = 0.36f, kHintY = 0.72f;
constexpr float kVersionSize = 15, kHintSize = 11;

// The credits card: its texts from its top and sides, in its height and width; their base sizes
// on the smallest card (288 wide), shrunk together when they would run past the card.
constexpr float kCardBaseWidth = 288, kTextWidth = 0.86f;
constexpr float kTitleBand = 0.07f, kFirstLine = 0.14f, kLastLine = 0.93f;
constexpr float kCreditsTitleSize = 22, kHeadingSize = 12, kCreditSize = 11, kCloseHintSize = 10;
constexpr float kParagraphGap = 0.45f;  // between paragraphs, in a line's height
constexpr float kRoom = 0.96f;          // of the space between the home button and the top
constexpr float kMostGrowth = 1.3f, kLeastShrink = 0.3f;

eng::Label* credit(const std::string& words, float size, eng::Color4B colour, float width) {
  eng::Label* label = eng::Label::createWithTTF(words, kLineFont, size, {width, 0}, eng::TextHAlign::Center);
  label->setTextColor(colour);
  label->setAnchorPoint({0.5f, 1});
  return label;
}

}  // namespace

bool About::init() {
  using namespace eng::act;
  if (!SceneLayer::init()) return false;

  auto* background = eng::Sprite::create("bg/bg_common.jpg");
  background->setPosition(screenCenter);
  addChild(background, 0);

  picture = eng::Sprite::create("about.png");
  picture->setPosition(screenCenter.x, screenSize.height - 0.75f * picture->getContentSize().height);
  addChild(picture, 1);

  auto* home = eng::MenuItemImage::create("buttons/btn_home.png", "buttons/btn_home_tap.png",
                                          [this](eng::Node*) { goHome(); });
  home->setPosition(screenCenter.x, home->getContentSize().height);
  home->runAction(repeatForever(seq(scaleTo(1.0f, 0.96f, 1.04f), scaleTo(1.0f, 1.04f, 0.96f))));
  auto* menu = eng::Menu::create();
  menu->setPosition(0, 0);
  menu->setFocusScope("about");  // "about/home"
  menu->addItem(home);
  addChild(menu, kMenuTag, kMenuTag);

  addVersionAndHint();
  addCredits(1.5f * home->getContentSize().height * 1.04f);
  return true;
}

void About::onEnter() {
  SceneLayer::onEnter();
  // Any tap beside the home button turns the page between the picture and the credits.
  listenToTouches(
      {.began = [](eng::Touch*) { return true; }, .ended = [this](eng::Touch*) { showCredits(!creditsShown()); }});
}

void About::onBackKey() {
  if (creditsShown()) showCredits(false);
  else goHome();
}

bool About::playsWithKey(const std::string& name) const { return name == "Left" || name == "Right"; }

void About::onKey(const std::string& name) {
  if (playsWithKey(name)) showCredits(!creditsShown());
}

bool About::creditsShown() const { return credits->isVisible(); }

void About::showCredits(bool shown) {
  credits->setVisible(shown);
  for (eng::Node* n : {(eng::Node*)picture, (eng::Node*)version, (eng::Node*)creditsHint}) n->setVisible(!shown);
}

void About::addVersionAndHint() {
  const float s = screenSize.width / 320;
  const float top = screenSize.height, band = 0.25f * picture->getContentSize().height;
  version = eng::Label::createWithTTF(versionLine(), kLineFont, kVersionSize * s);
  creditsHint = eng::Label::createWithTTF(eng::tr("Tap for the credits and licences"), kLineFont, kHintSize * s);
  for (auto [label, y] : {std::pair{version, kVersionY}, std::pair{creditsHint, kHintY}}) {
    label->setTextColor(kOverColour);
    outlineText(label, s);
    label->setPosition(screenCenter.x, top - y * band);
    addChild(label, 1);
  }
}

void About::addCredits(float homeTop) {
  credits = eng::Node::create();
  addChild(credits, 3);
  creditsCard = eng::Sprite::create("about_credits.png");
  const eng::Size art = creditsCard->getContentSize();
  const float room = screenSize.height - homeTop;
  const float fit = std::min({1.0f, kRoom * screenSize.width / art.width, kRoom * room / art.height});
  creditsCard->setScale(fit);
  creditsCard->setPosition(screenCenter.x, homeTop + room / 2);
  credits->addChild(creditsCard, 0);
  const eng::Size card(art.width * fit, art.height * fit);
  // The texts as large as fit the card's height (up to kMostGrowth of the card's own scale),
  // found by halving, as the wrapping changes with the size.
  const float most = (kLastLine - kFirstLine) * card.height;
  const float base = card.width / kCardBaseWidth;
  auto fits = [&](float scale) {
    for (eng::Label* label : creditTexts) label->removeFromParent();
    creditTexts.clear();
    return layCredits(card, scale) <= most;
  };
  float small = kLeastShrink * base, large = kMostGrowth * base;
  if (!fits(large)) {
    for (int step = 0; step < 7; ++step) {
      const float middle = (small + large) / 2;
      (fits(middle) ? small : large) = middle;
    }
    fits(small);
  }
  credits->setVisible(false);
}

float About::layCredits(eng::Size card, float textScale) {
  const eng::Vec2 top = creditsCard->getPosition() + eng::Vec2{0, card.height / 2};
  const float width = kTextWidth * card.width;
  auto add = [&](eng::Label* label, float y) {
    label->setPosition(top.x, y);
    credits->addChild(label, 1);
    creditTexts.push_back(label);
  };
  // The title keeps the card's own scale in its band; the lines fill the rest.
  const float titleScale = std::min(textScale, card.width / kCardBaseWidth);
  eng::Label* title = eng::Label::createWithTTF(eng::tr("Credits"), kTitleFont, kCreditsTitleSize * titleScale);
  title->setTextColor(kTitleColour);
  outlineText(title, titleScale);
  add(title, top.y - kTitleBand * card.height);

  const float start = top.y - kFirstLine * card.height;
  float y = start;
  for (const CreditLine& line : creditLines()) {
    const std::string words = eng::tr(line.text);  // the names and the version stay as they are
    eng::Label* label = line.heading ? credit(words, kHeadingSize * textScale, kHeadingColour, width)
                                     : credit(words, kCreditSize * textScale, kLineColour, width);
    if (line.heading && y < start) y -= kParagraphGap * label->getContentSize().height;
    add(label, y);
    y -= label->getContentSize().height;
  }
  eng::Label* hint = credit(eng::tr("A tap or Esc goes back"), kCloseHintSize * textScale, kHintColour, width);
  y -= kParagraphGap * hint->getContentSize().height;
  add(hint, y);
  return start - (y - hint->getContentSize().height);
}

void About::goHome() { goToScene("home"); }
