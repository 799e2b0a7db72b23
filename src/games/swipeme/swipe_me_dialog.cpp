// The "Replay ?" dialog over the board: Yes starts a fresh board in this scene, No goes back to
// the game as it was. While it shows, the board and the top buttons take no touches.
#include "app/game_manager.h"
#include "app/host_bridge.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "games/swipeme/swipe_me.h"

namespace act = eng::act;
using eng::MenuItemImage;

namespace {
constexpr float kDialogFade = 0.35f;
}

void SwipeMe::createDialogMenu() {
  const eng::Vec2 C = screenCenter;
  // The dialog picture is a button that does nothing: a tap on it goes nowhere else.
  dialogImage = MenuItemImage::create("chat/dialog.png", "chat/dialog.png", [](eng::Node*) {});
  dialogImage->setFocusable(false);  // no button: the keyboard focus goes to Yes and No
  dialogImage->setPosition(C);
  const eng::Size dialog = dialogImage->getContentSize();

  yesButton = MenuItemImage::create("buttons/btn_yes.png", "buttons/btn_yes_tap.png", [this](eng::Node*) { onYes(); });
  yesButton->setFocusFirst(true);  // the keyboard focus comes to the dialog's answer
  yesButton->setPosition(C.x - 0.6f * yesButton->getContentSize().width, C.y - 0.25f * dialog.height);
  noButton = MenuItemImage::create("buttons/btn_no.png", "buttons/btn_no_tap.png", [this](eng::Node*) { onNo(); });
  noButton->setPosition(C.x + 0.6f * noButton->getContentSize().width, C.y - 0.25f * dialog.height);

  dialogMenu = eng::Menu::create();
  dialogMenu->addItem(dialogImage);
  dialogMenu->addItem(yesButton);
  dialogMenu->addItem(noButton);
  dialogMenu->setPosition(0, 0);
  addChild(dialogMenu, 11, 11);
  dialogMenu->setOpacity(0);
  dialogMenu->setEnabled(false);

  dialogLabel = eng::Label::createWithTTF(eng::tr("Replay ?"), "fonts/Excalibur Logotype Normal.ttf", 24 * scaleFactor);
  dialogLabel->setTextColor({193, 255, 104, 255});
  dialogLabel->setPosition(0.5f * dialog.width, 0.65f * dialog.height);
  dialogImage->addChild(dialogLabel, 1, 1);
}

void SwipeMe::showDialog() {
  topMenu->setEnabled(false);
  dialogBackdrop->stopAllActions();
  dialogBackdrop->runAction(act::fadeIn(kDialogFade));
  dialogMenu->setEnabled(true);
  dialogMenu->stopAllActions();
  dialogMenu->runAction(act::fadeIn(kDialogFade));
}

void SwipeMe::hideDialog() {
  topMenu->setEnabled(true);
  dialogMenu->stopAllActions();
  dialogMenu->runAction(act::fadeOut(kDialogFade));
  dialogMenu->setEnabled(false);
  dialogBackdrop->stopAllActions();
  dialogBackdrop->runAction(act::fadeOut(kDialogFade));
}

void SwipeMe::onYes() {
  playEffect("sounds/touches/fairy-sparkle-menu-select.mp3");
  hideDialog();
  HostBridge::showAd();
  initGameItems();  // also frees a board whose move was still animating
  startGame();
  scoreLabel->setString("0");
}

void SwipeMe::onNo() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  hideDialog();
}
