// Tibos's speech callout: the bubble with its text and buttons, questions and plain messages,
// long texts shown page by page, what Yes and No do for each question, and the chat button.
#include "home/room_callout.h"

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
#include "home/room_messages.h"

namespace act = eng::act;
using eng::MenuItemImage;

namespace {
constexpr const char* kButtonSound = "sounds/touches/menu-selection-2.mp3";
constexpr float kQuestionHold = 15.0f;  // seconds a question waits for an answer
// Must stay under the 3 seconds that show() compares against, and kQuestionHold above it: that
// test is what tells a plain message from a question once the hold is chosen.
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
  RoomPanel panel;
};
constexpr YesOpens kYesOpens[] = {{CalloutKind::PlayGame, RoomPanel::GameChooser},
                                  {CalloutKind::Hungry, RoomPanel::FoodTray},
                                  {CalloutKind::Drink, RoomPanel::DrinkTray},
                                  {CalloutKind::Shower, RoomPanel::Bathroom}};

// The panel Yes opens after that question, or null for a question that opens none.
const RoomPanel* panelOpenedByYes(CalloutKind asked) {
  // The result points into the static table, so it stays valid for good. Hungry gives FoodTray,
  // for instance, while BeautifulWords has no row and gives null.
  for (const YesOpens& row : kYesOpens)
    if (row.asked == asked) return &row.panel;
  return nullptr;
}

// Sets the callout's text at its scale, fitted into the bubble above the buttons (`buttons`) or
// above the bubble's lower edge.
void setCalloutText(eng::Label* label, eng::Sprite* bubble, const eng::MenuItemImage* yes, const std::string& text,
                    float scale, bool buttons) {
  const eng::Size b = bubble->getContentSize();
  // 0.32 is the height of the buttons' middle inside the bubble: build() puts them 0.18 of its
  // height below its centre, and 0.5 - 0.18 = 0.32. Half a button more reaches their upper edge,
  // so the two factors have to change together.
  const float bottom = buttons ? 0.32f * b.height + yes->getContentSize().height / 2 : 0.12f * b.height;
  // The wrap width left by the previous text is cleared before the new string is set.
  label->setDimensions({});
  label->setString(text);
  // The measuring callback wraps the real label at each width tried, so the label ends up at
  // whichever came last. The chosen width therefore has to be set again afterwards.
  const calloutFit::Fit fit = calloutFit::fitText(calloutFit::textBox(b, bottom), scale, [label](float wrap) {
    label->setDimensions({wrap, 0});
    return label->getContentSize();
  });
  label->setDimensions({fit.wrapWidth, 0});
  label->setScale(fit.scale);
}

// Enables a button and fades it in from nothing, or disables it and fades it out.
void showButton(MenuItemImage* button, bool shown) {
  // A fade still running from an earlier call would go on changing the opacity against the new
  // one.
  button->stopAllActions();
  // Takes effect at once, so a button that is fading out can no longer be tapped.
  button->setEnabled(shown);
  if (shown) {
    button->setOpacity(0);
    button->runAction(act::fadeIn(0.25f));
  } else {
    button->runAction(act::fadeOut(0.25f));
  }
}
}  // namespace

// Has to run before any other method, because the node pointers are null until then.
void RoomCallout::build(const RoomStage& stage) {
  kind = CalloutKind::None;
  chatStarted = false;
  const eng::Vec2 screenCenter = stage.screenCenter;
  calloutMenu = eng::Menu::create();
  calloutMenu->setPosition(0, 0);
  stage.layer->addChild(calloutMenu, 111, 111);

  // The bubble sits under the buttons (z -1: its touches are tried after theirs) and takes
  // the touches that land on its drawing while it shows, so nothing behind it reacts.
  calloutBubble = eng::Sprite::create("chat/callout_65.png");
  calloutBubble->setCascadeOpacityEnabled(true);  // the text fades in and out with its bubble
  const eng::Size bubble = calloutBubble->getContentSize();
  calloutBubble->setPosition(screenCenter.x, stage.screenSize.height - 0.55f * bubble.height);
  calloutMenu->addChild(calloutBubble, -1);
  auto absorb = eng::TouchListener::create();
  absorb->swallowTouches = true;
  // takesTouch() looks only at the place, so the menu's enabled state is checked first. hide()
  // clears that state at once, and touches pass through while the bubble is still fading out.
  absorb->onTouchBegan = [this](eng::Touch* touch) { return calloutMenu->isEnabled() && takesTouch(touch); };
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
  okButton = calloutButton("buttons/btn_ok_flat.png", "buttons/btn_ok_tap_flat.png", [this](eng::Node*) { onOk(); });
  // Ok sits to the right of the centre like No, which is why showButtons() never brings up both.
  okButton->setPosition(screenCenter.x + 0.6f * okButton->getContentSize().width, buttonsY);
  calloutMenu->addItem(yesButton);
  calloutMenu->addItem(noButton);
  calloutMenu->addItem(okButton);
  calloutMenu->setOpacity(0);
  calloutMenu->setEnabled(false);

  calloutLabel = eng::Label::createWithTTF(eng::tr("Hello! \nNice to meet you! :)"), "fonts/Handlee-Regular.ttf",
                                           20 * stage.fontScale, {}, eng::TextHAlign::Left, eng::TextVAlign::Top);
  calloutLabel->setTextColor({193, 255, 104, 255});
  // Anchored at its top left corner, so a longer text grows downwards from a fixed point near the
  // top of the bubble.
  calloutLabel->setAnchorPoint({0, 1});
  calloutLabel->setPosition(0.075f * bubble.width, 0.9f * bubble.height);
  calloutLabel->setOpacity(0);
  calloutBubble->addChild(calloutLabel, 1, 1);
}

// True from the moment show() is called, even during the fade-in, and false as soon as hide() is
// called.
bool RoomCallout::shows() const { return calloutMenu->isEnabled(); }

bool RoomCallout::takesTouch(const eng::Touch* touch) const {
  return calloutBubbleDrawnAt(calloutBubble->convertToNodeSpace(touch->getLocation()), calloutBubble->getContentSize());
}

// Leaves `kind` alone: each caller in this class sets it beside the call, so that onYes() and
// onNo() know what is being answered.
void RoomCallout::show(const std::string& text, CalloutButtons buttons, float scale) {
  // Besides a running fade, this stops the page sequence of a long text and the scaling back to 1
  // that hide() starts, either of which would spoil the new text.
  calloutLabel->stopAllActions();
  calloutLabel->setOpacity(0);
  setCalloutText(calloutLabel, calloutBubble, yesButton, text, scale, buttons != CalloutButtons::None);
  calloutLabel->runAction(act::fadeIn(0.25f));

  showButtons(buttons == CalloutButtons::YesNo, buttons == CalloutButtons::Ok);
  const float hold = buttons == CalloutButtons::None ? kMessageHold : kQuestionHold;
  // 15 s counts as a question and 2.5 s does not, so Ok alone makes a question too.
  const bool question = hold > 3;
  auto ending = act::callFunc([this, question] {
    if (question) hide();
    else room_.showTopBar();
  });

  // Drops the hold of the previous callout, whose ending would otherwise cut this one short. A
  // question that replaces another after 10 s still gets its full 15 s.
  calloutMenu->stopAllActions();
  if (calloutMenu->isEnabled()) {
    calloutMenu->runAction(act::seq(act::delay(hold), std::move(ending)));
  } else {
    calloutMenu->setEnabled(true);
    calloutMenu->runAction(act::seq(act::fadeIn(0.35f), act::delay(hold), std::move(ending)));
  }
  if (question) room_.questionAsked();
  if (chatStarted) room_.closeBathroomIfShown();
}

void RoomCallout::say(const RoomMessage& message) {
  kind = message.asks;
  show(eng::tr(message.text), message.buttons, message.scale);
}

// Yes and No take precedence: with both arguments true, Ok stays hidden. With both false all three
// go.
void RoomCallout::showButtons(bool yesNo, bool ok) {
  if (yesNo) {
    showButton(yesButton, true);
    showButton(noButton, true);
    showButton(okButton, false);
    return;
  }
  showButton(yesButton, false);
  showButton(noButton, false);
  okButton->stopAllActions();
  okButton->setEnabled(ok);
  okButton->runAction(ok ? act::fadeIn(0.25f) : act::fadeOut(0.25f));
}

void RoomCallout::hide() {
  calloutLabel->stopAllActions();
  calloutLabel->runAction(act::together(act::fadeOut(0.25f), act::scaleTo(0.25f, 1)));
  calloutMenu->stopAllActions();
  calloutMenu->runAction(act::fadeOut(0.35f));
  calloutMenu->setEnabled(false);
}

// The pages are chosen here but their texts are read only as each step runs, so GameManager's
// parts must be set beforehand and kept until the last page. With three parts, the texts change at
// about 0.4, 3.55 and 6.7 s.
void RoomCallout::showLongText() {
  showButtons(false, false);
  calloutLabel->setScale(1);
  calloutLabel->stopAllActions();
  // One page: the old text fades away, the page is set and fades in.
  auto page = [this](void (RoomCallout::*step)()) {
    return act::seq(act::fadeOut(0.25f), act::delay(0.15f), act::callFunc([this, step] { (this->*step)(); }),
                    act::fadeIn(0.25f));
  };
  if (!GameManager::msgCallout_PartC.empty()) {
    calloutLabel->runAction(act::seq(page(&RoomCallout::showPageA), act::delay(2.5f), page(&RoomCallout::showPageB),
                                     act::delay(2.5f), page(&RoomCallout::showPageC)));
  } else if (!GameManager::msgCallout_PartB.empty()) {
    calloutLabel->runAction(act::seq(page(&RoomCallout::showPageA), act::delay(2.5f), page(&RoomCallout::showPageB)));
  } else {
    calloutLabel->runAction(page(&RoomCallout::showPageA));
  }
}

void RoomCallout::showPageA() {
  // Room for the buttons is kept even on pages without Ok, so that each page is fitted into the
  // same box and Ok never covers the last one.
  setCalloutText(calloutLabel, calloutBubble, yesButton, GameManager::msgCallout_PartA, 1, true);
  // With no second part this is the last page, so Ok comes up now. The enabled test keeps its fade
  // from starting over.
  if (GameManager::msgCallout_PartB.empty() && !okButton->isEnabled()) showButtons(false, true);
}

void RoomCallout::showPageB() {
  setCalloutText(calloutLabel, calloutBubble, yesButton, GameManager::msgCallout_PartB, 1, true);
  if (GameManager::msgCallout_PartC.empty() && !okButton->isEnabled()) showButtons(false, true);
}

void RoomCallout::showPageC() {
  setCalloutText(calloutLabel, calloutBubble, yesButton, GameManager::msgCallout_PartC, 1, true);
  showButtons(false, true);
}

void RoomCallout::onYes() {
  roomSound::effect(kButtonSound);
  switch (kind) {
    // The 4 must match the number of rows in kChatReplies. A draw of 6 leaves 2, the reply that
    // offers a drink. The bubble stays up, and the reply's own question replaces the opening one.
    case CalloutKind::ChatOpening: return answerChat(roomMessages::kChatReplies[lrand48() % 4]);
    case CalloutKind::BeautifulWords:
      kind = CalloutKind::None;
      GameManager::setBeautifulWords();
      showLongText();
      return;
    default: break;
  }
  // Looked up before `kind` is cleared. The room is called last, so a callout it might show while
  // opening the panel is not closed or robbed of its `kind` here.
  const RoomPanel* opens = panelOpenedByYes(kind);
  kind = CalloutKind::None;
  hide();
  if (opens) room_.openPanel(*opens);
}

void RoomCallout::answerChat(const ChatReply& reply) {
  kind = reply.asks;
  show(reply.text(), reply.buttons, 1.0f);
}

void RoomCallout::onNo() {
  roomSound::effect(kButtonSound);
  if (kind == CalloutKind::ChatOpening) {
    GameManager::setMsgWhenSayNo();
    showLongText();
    return;
  }
  // Remembered before `kind` is cleared, as the top bar is asked back only when a question was
  // refused.
  const bool askedSomething = kind != CalloutKind::None;
  kind = CalloutKind::None;
  hide();
  if (askedSomething) room_.showTopBar();
}

void RoomCallout::onOk() {
  roomSound::effect(kButtonSound);
  hide();
}

void RoomCallout::onChat() {
  roomSound::effect(kButtonSound);
  // Set before show(), which reads it, so that the opening question already closes the bathroom.
  chatStarted = true;
  std::string question;
  if (GameManager::isFirstChatting) {
    GameManager::isFirstChatting = false;
    question = GameManager::getStartingChatQuestion1();
  } else {
    question = GameManager::getStartingChatQuestion2();
  }
  show(question, CalloutButtons::YesNo, 1.0f);
  kind = CalloutKind::ChatOpening;
}
