// Tibos's speech callout: the bubble with its text and buttons, questions and plain messages,
// long texts shown page by page, what Yes and No do for each question, and the chat button.
#include <cstdlib>

#include "app/game_manager.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/translation.h"
#include "home/callout_shape.h"
#include "home/callout_text_fit.h"
#include "home/home.h"
#include "home/room_messages.h"

namespace act = eng::act;
using eng::MenuItemImage;

namespace {
constexpr const char* kButtonSound = "sounds/touches/menu-selection-2.mp3";
constexpr float kQuestionHold = 15.0f;  // seconds a question waits for an answer
constexpr float kMessageHold = 2.5f;    // seconds a plain message stays

// A callout button, disabled and invisible until a callout needs it.
MenuItemImage* calloutButton(const char* normal, const char* tapped, MenuItemImage::Callback tap) {
  auto* item = MenuItemImage::create(normal, tapped, std::move(tap));
  item->setEnabled(false);
  item->setOpacity(0);
  return item;
}

// The panels of the room that Yes opens, by the question that leads to each.
struct YesOpens {
  CalloutKind asked;
  void (Home::*panel)();
};
// Questions without a row here open nothing on Yes. ChatOpening and BeautifulWords need none, as
// onYes answers them before it looks in this table.
constexpr YesOpens kYesOpens[] = {{CalloutKind::PlayGame, &Home::showGameMenu},
                                  {CalloutKind::Hungry, &Home::showFoodTrayMenu},
                                  {CalloutKind::Drink, &Home::showDrinkingTrayMenu},
                                  {CalloutKind::Shower, &Home::showBathroom}};

// The panel Yes opens after that question, or null for a question that opens none.
void (Home::*panelOpenedByYes(CalloutKind asked))() {
  for (const YesOpens& row : kYesOpens)
    if (row.asked == asked) return row.panel;
  return nullptr;
}

// Sets the callout's text at its scale, fitted into the bubble above the buttons (`buttons`) or
// above the bubble's lower edge.
void setCalloutText(eng::Label* label, eng::Sprite* bubble, const eng::MenuItemImage* yes, const std::string& text,
                    float scale, bool buttons) {
  const eng::Size b = bubble->getContentSize();
  // The buttons' centres lie 0.18 of the bubble's height below its middle, which is 0.32 from its
  // lower edge, and half a button more clears their tops. With a bubble 300 high and a button 60
  // high the text stops at 96 + 30 = 126, and without buttons at 36.
  const float bottom = buttons ? 0.32f * b.height + yes->getContentSize().height / 2 : 0.12f * b.height;
  label->setDimensions({});
  label->setString(text);
  // The fit is found by trial: the callback wraps the real label at a candidate width and reports
  // the size it takes up.
  const calloutFit::Fit fit = calloutFit::fitText(calloutFit::textBox(b, bottom), scale, [label](float wrap) {
    label->setDimensions({wrap, 0});
    return label->getContentSize();
  });
  // The trials leave the label at whichever width was tried last, so the chosen one is set again
  // here.
  label->setDimensions({fit.wrapWidth, 0});
  label->setScale(fit.scale);
}

// Enables a button and fades it in from nothing, or disables it and fades it out.
void showButton(MenuItemImage* button, bool shown) {
  // A fade still running from an earlier call would go on changing the opacity against the new
  // one.
  button->stopAllActions();
  button->setEnabled(shown);
  if (shown) {
    button->setOpacity(0);
    button->runAction(act::fadeIn(0.25f));
  } else {
    button->runAction(act::fadeOut(0.25f));
  }
}
}  // namespace

// Builds the callout once, hidden and disabled; later calls only change its text, buttons and
// opacity. The menu's enabled state doubles as the sign that a callout is up: the bubble's touch
// listener and tibosShowCallout both read it.
void Home::createCalloutMenu() {
  calloutMenu = eng::Menu::create();
  calloutMenu->setPosition(0, 0);
  addChild(calloutMenu, 111, 111);

  // The bubble sits under the buttons (z -1: its touches are tried after theirs) and takes
  // the touches that land on its drawing while it shows, so nothing behind it reacts.
  calloutBubble = eng::Sprite::create("chat/callout_65.png");
  calloutBubble->setCascadeOpacityEnabled(true);  // the text fades in and out with its bubble
  const eng::Size bubble = calloutBubble->getContentSize();
  calloutBubble->setPosition(screenCenter.x, screenSize.height - 0.55f * bubble.height);
  calloutMenu->addChild(calloutBubble, -1);
  auto absorb = eng::TouchListener::create();
  absorb->swallowTouches = true;
  // Returning false lets the touch go on to whatever lies behind, which happens while the callout
  // is closed or when the touch misses the bubble's drawing.
  absorb->onTouchBegan = [this](eng::Touch* touch) { return calloutMenu->isEnabled() && calloutTakesTouch(touch); };
  absorb->onHover = [this](eng::Vec2 p, bool) {  // the buttons under the bubble are covered too
    return calloutMenu->isEnabled() &&
           calloutBubbleDrawnAt(calloutBubble->convertToNodeSpace(p), calloutBubble->getContentSize());
  };
  calloutBubble->addTouchListener(absorb);
  const float buttonsY = calloutBubble->getPositionY() - 0.18f * bubble.height;

  yesButton = calloutButton("buttons/btn_yes_flat.png", "buttons/btn_yes_tap_flat.png",
                            [this](eng::Node*) { onYes(); });
  yesButton->setPosition(screenCenter.x - 0.6f * yesButton->getContentSize().width, buttonsY);
  noButton = calloutButton("buttons/btn_no_flat.png", "buttons/btn_no_tap_flat.png", [this](eng::Node*) { onNo(); });
  noButton->setPosition(screenCenter.x + 0.6f * noButton->getContentSize().width, buttonsY);
  // OK takes the same place as No, so the two may not be shown together; calloutButtonsActives
  // sees to that.
  okButton = calloutButton("buttons/btn_ok_flat.png", "buttons/btn_ok_tap_flat.png", [this](eng::Node*) { onOk(); });
  okButton->setPosition(screenCenter.x + 0.6f * okButton->getContentSize().width, buttonsY);
  calloutMenu->addItem(yesButton);
  calloutMenu->addItem(noButton);
  calloutMenu->addItem(okButton);
  calloutMenu->setOpacity(0);
  calloutMenu->setEnabled(false);

  calloutLabel = eng::Label::createWithTTF(eng::tr("Hello! \nNice to meet you! :)"), "fonts/Handlee-Regular.ttf",
                                           20 * fontScale, {}, eng::TextHAlign::Left, eng::TextVAlign::Top);
  calloutLabel->setTextColor({193, 255, 104, 255});
  // Anchored at its upper left corner, the text keeps its start in place and grows right and down,
  // whatever its length or scale.
  calloutLabel->setAnchorPoint({0, 1});
  calloutLabel->setPosition(0.075f * bubble.width, 0.9f * bubble.height);
  calloutLabel->setOpacity(0);
  calloutBubble->addChild(calloutLabel, 1, 1);
}

// Tests the shape only, in the bubble's own coordinates. It does not ask whether the callout is
// showing, so the caller has to check that.
bool Home::calloutTakesTouch(const eng::Touch* touch) const {
  return calloutBubbleDrawnAt(calloutBubble->convertToNodeSpace(touch->getLocation()), calloutBubble->getContentSize());
}

// Puts a new text in the bubble, opening it if needed, and starts the hold after which it closes
// by itself. The meaning of Yes and No is not set here: callers keep calloutKind in step with the
// text.
void Home::tibosShowCallout(const std::string& text, CalloutButtons buttons, float scale) {
  // This also ends a run of pages from tibosShowLongCallout, which would otherwise replace the new
  // text later.
  calloutLabel->stopAllActions();
  calloutLabel->setOpacity(0);
  setCalloutText(calloutLabel, calloutBubble, yesButton, text, scale, buttons != CalloutButtons::None);
  calloutLabel->runAction(act::fadeIn(0.25f));

  calloutButtonsActives(buttons == CalloutButtons::YesNo, buttons == CalloutButtons::Ok);
  const float hold = buttons == CalloutButtons::None ? kMessageHold : kQuestionHold;
  // Anything with buttons holds for 15 s and so counts as a question, a lone OK included; a plain
  // message holds for 2.5 s and does not.
  const bool question = hold > 3;
  // A question left unanswered just closes. A plain message ends by bringing the top bar back, and
  // showTopMenu closes the callout itself.
  auto ending = act::callFunc([this, question] {
    if (question) tibosHideCallout();
    else showTopMenu();
  });

  // Drops the hold of the previous callout, whose ending would otherwise close this one too early.
  calloutMenu->stopAllActions();
  // A bubble that is already up skips the fade in, and only its text changes while the hold starts
  // afresh.
  if (calloutMenu->isEnabled()) {
    calloutMenu->runAction(act::seq(act::delay(hold), std::move(ending)));
  } else {
    calloutMenu->setEnabled(true);
    calloutMenu->runAction(act::seq(act::fadeIn(0.35f), act::delay(hold), std::move(ending)));
  }
  if (question) {
    hideFoodTrayMenu();
    hideDrinkingTrayMenu();
    hideTopMenu();
  }
  if (chatStarted && bath.shown()) bath.hide();
}

void Home::say(const RoomMessage& message) {
  calloutKind = message.asks;
  tibosShowCallout(eng::tr(message.text), message.buttons, message.scale);
}

// Yes and No take precedence: when yesNo is set, ok is ignored and the OK button goes away.
void Home::calloutButtonsActives(bool yesNo, bool ok) {
  if (yesNo) {
    showButton(yesButton, true);
    showButton(noButton, true);
    showButton(okButton, false);
    return;
  }
  showButton(yesButton, false);
  showButton(noButton, false);
  // Unlike showButton, this does not reset the opacity to 0, so an OK button that is already
  // visible does not blink.
  okButton->stopAllActions();
  okButton->setEnabled(ok);
  okButton->runAction(ok ? act::fadeIn(0.25f) : act::fadeOut(0.25f));
}

// Stopping the menu's actions also cancels the pending hold. The menu is disabled at once rather
// than after the fade, so the fading buttons and bubble no longer take touches. calloutKind is
// left as it is, for the callers to clear.
void Home::tibosHideCallout() {
  calloutLabel->stopAllActions();
  calloutLabel->runAction(act::together(act::fadeOut(0.25f), act::scaleTo(0.25f, 1)));
  calloutMenu->stopAllActions();
  calloutMenu->runAction(act::fadeOut(0.35f));
  calloutMenu->setEnabled(false);
}

// Plays the text parts held in GameManager as pages in the bubble that is already open. The parts
// must be set beforehand, as onYes does with setBeautifulWords and onNo with setMsgWhenSayNo.
void Home::tibosShowLongCallout() {
  calloutButtonsActives(false, false);
  calloutLabel->setScale(1);
  calloutLabel->stopAllActions();
  // One page: the old text fades away, the page is set and fades in.
  auto page = [this](void (Home::*step)()) {
    // The step runs while the label is invisible, so the change of text, wrapping and scale is not
    // seen.
    return act::seq(act::fadeOut(0.25f), act::delay(0.15f), act::callFunc([this, step] { (this->*step)(); }),
                    act::fadeIn(0.25f));
  };
  // The last part that is filled decides the number of pages. A page takes 0.65 s to change and
  // stays 2.5 s, so with three pages the texts are set at 0.4 s, 3.55 s and 6.7 s.
  if (!GameManager::msgCallout_PartC.empty()) {
    calloutLabel->runAction(act::seq(page(&Home::showCalloutPageA), act::delay(2.5f), page(&Home::showCalloutPageB),
                                     act::delay(2.5f), page(&Home::showCalloutPageC)));
  } else if (!GameManager::msgCallout_PartB.empty()) {
    calloutLabel->runAction(act::seq(page(&Home::showCalloutPageA), act::delay(2.5f), page(&Home::showCalloutPageB)));
  } else {
    calloutLabel->runAction(page(&Home::showCalloutPageA));
  }
}

void Home::showCalloutPageA() {
  // Room for the buttons is kept on every page, even before OK appears, so the text box stays the
  // same from page to page.
  setCalloutText(calloutLabel, calloutBubble, yesButton, GameManager::msgCallout_PartA, 1, true);
  // OK appears only with the last page, which is this one when part B is empty. The check on the
  // button avoids starting its fade again.
  if (GameManager::msgCallout_PartB.empty() && !okButton->isEnabled()) calloutButtonsActives(false, true);
}

void Home::showCalloutPageB() {
  setCalloutText(calloutLabel, calloutBubble, yesButton, GameManager::msgCallout_PartB, 1, true);
  if (GameManager::msgCallout_PartC.empty() && !okButton->isEnabled()) calloutButtonsActives(false, true);
}

void Home::showCalloutPageC() {
  setCalloutText(calloutLabel, calloutBubble, yesButton, GameManager::msgCallout_PartC, 1, true);
  calloutButtonsActives(false, true);
}

// Chat openings and beautiful words keep the bubble open and put new text in it. Other questions
// close it and then open the panel listed for them, if there is one.
void Home::onYes() {
  playEffect(kButtonSound);
  switch (calloutKind) {
    case CalloutKind::ChatOpening: return answerChat(roomMessages::kChatReplies[lrand48() % 4]);
    case CalloutKind::BeautifulWords:
      calloutKind = CalloutKind::None;
      GameManager::setBeautifulWords();
      tibosShowLongCallout();
      return;
    default: break;
  }
  // The panel is looked up before calloutKind is cleared, since the lookup depends on it.
  void (Home::*opens)() = panelOpenedByYes(calloutKind);
  calloutKind = CalloutKind::None;
  tibosHideCallout();
  if (opens) (this->*opens)();
}

// The reply may be a question of its own, so its kind replaces ChatOpening and the next Yes or No
// answers the reply.
void Home::answerChat(const ChatReply& reply) {
  calloutKind = reply.asks;
  tibosShowCallout(reply.text(), reply.buttons, 1.0f);
}

void Home::onNo() {
  playEffect(kButtonSound);
  if (calloutKind == CalloutKind::ChatOpening) {
    GameManager::setMsgWhenSayNo();
    tibosShowLongCallout();
    return;
  }
  // Remembered before the kind is cleared: the top bar, hidden when the question came up, returns
  // only if there was a question to refuse.
  const bool askedSomething = calloutKind != CalloutKind::None;
  calloutKind = CalloutKind::None;
  tibosHideCallout();
  if (askedSomething) showTopMenu();
}

void Home::onOk() {
  playEffect(kButtonSound);
  tibosHideCallout();
}

void Home::onChat() {
  playEffect(kButtonSound);
  // From here on tibosShowCallout also closes the bathroom whenever a callout comes up.
  chatStarted = true;
  std::string question;
  if (GameManager::isFirstChatting) {
    GameManager::isFirstChatting = false;
    question = GameManager::getStartingChatQuestion1();
  } else {
    question = GameManager::getStartingChatQuestion2();
  }
  tibosShowCallout(question, CalloutButtons::YesNo, 1.0f);
  calloutKind = CalloutKind::ChatOpening;
}
