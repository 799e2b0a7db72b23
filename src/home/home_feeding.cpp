// The food and drink trays: building and refilling them with five distinct items, sliding them
// up and down, the checks after an item is let go, and the thank-you once a tray is empty.
#include "app/game_manager.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "home/home.h"
#include "home/room_messages.h"
#include "home/tray_and_shower.h"
#include "records/record_keeping.h"

namespace act = eng::act;
using eng::Sprite;

namespace {
constexpr float kSpacing[5] = {-2.6f, -1.3f, 0.0f, 1.3f, 2.6f};                // item places, in item widths
constexpr float kFoodHiddenY = -0.75f, kDrinkHiddenY = -1.2f, kShownY = 0.5f;  // in tray heights

// Five distinct image files, each one chosen away from the ones before it.
std::array<std::string, 5> pickFive(bool drinks) {
  std::array<std::string, 5> files;
  std::string chosen;
  for (auto& file : files) {
    file = drinks ? GameManager::getRandomDrinkingFile(chosen) : GameManager::getRandomFoodFile(chosen);
    chosen += "," + file;
  }
  return files;
}

Sprite* createTray(Home* room, float hiddenY, int z) {
  auto* tray = Sprite::create("foods/tray.png");
  tray->setPosition(room->screenCenter.x, hiddenY * tray->getContentSize().height);
  room->addChild(tray, z, z);
  return tray;
}

// True when every item has been eaten or drunk (faded to 99 or less).
bool allGone(const TrayAndShower::TrayItems& items) {
  for (auto* item : items)
    if (item->getOpacity() > 99) return false;
  return true;
}

void slideTray(Sprite* tray, float yInTrayHeights) {
  tray->runAction(act::moveTo(0.35f, {tray->getPositionX(), yInTrayHeights * tray->getContentSize().height}));
}

// The first filling: five distinct items spaced by the first item's width, tags and z 1 to 5.
void stockTray(Sprite* tray, TrayAndShower::TrayItems& items, float rowY, bool drinks) {
  const auto files = pickFive(drinks);
  for (int k = 0; k < 5; ++k) items[k] = Sprite::create(files[k]);
  const float w1 = items[0]->getContentSize().width;
  for (int k = 0; k < 5; ++k) {
    items[k]->setPosition(0.5f * tray->getContentSize().width + kSpacing[k] * w1, rowY);
    tray->addChild(items[k], k + 1, k + 1);
  }
}

void emptyTray(TrayAndShower::TrayItems& items) {
  for (auto* item : items) item->runAction(act::together(act::fadeOut(0.2f), act::scaleTo(0.2f, 0)));
}
}  // namespace

void Home::createFoodTrayMenu() {
  // The room is set up with its trays: from its first start on, Tibos is in the player's care.
  records::noteCareStart();
  foodTray = createTray(this, kFoodHiddenY, 12);
  foodRowY = 0.7f * foodTray->getContentSize().height;
  stockTray(foodTray, foodItems, foodRowY, false);
}

void Home::createDrinkingTrayMenu() {
  drinkTray = createTray(this, kDrinkHiddenY, 13);
  drinkRowY = 0.85f * drinkTray->getContentSize().height;
  stockTray(drinkTray, drinkItems, drinkRowY, true);
}

void Home::fillTray(Sprite* tray, std::array<Sprite*, 5>& items, float rowY, bool drinks) {
  const auto files = pickFive(drinks);
  const float centre = tray->getContentSize().width / 2;
  for (int k = 0; k < 5; ++k) {
    Sprite* item = items[k];
    item->setTexture(files[k]);
    item->setPosition(centre + kSpacing[k] * item->getContentSize().width, rowY);
    item->setTag(k + 1);
    item->runAction(act::together(act::fadeIn(0.2f), act::scaleTo(0.2f, 1)));
  }
  // A check or a self-closing left over from the last filling must not close this one.
  tray->stopAllActions();
  slideTray(tray, kShownY);
}

void Home::showFoodTrayMenu() {
  hideAllOthers(RoomPanel::FoodTray);
  fillTray(foodTray, foodItems, foodRowY, false);
}

void Home::showDrinkingTrayMenu() {
  hideAllOthers(RoomPanel::DrinkTray);
  fillTray(drinkTray, drinkItems, drinkRowY, true);
  // The filling cancels a settle check still pending on the tray; without it the room would
  // wait for that check for ever and answer no touch again.
  drinkSettling = false;
}

void Home::hideFoodTrayMenu() {
  GameManager::isEatingOrDrinking = false;
  emptyTray(foodItems);
  slideTray(foodTray, kFoodHiddenY);
}

void Home::hideDrinkingTrayMenu() {
  GameManager::isEatingOrDrinking = false;
  emptyTray(drinkItems);
  slideTray(drinkTray, kDrinkHiddenY);
}

void Home::chkFoodTray() {
  foodTray->stopAllActions();
  if (allGone(foodItems)) {
    say(roomMessages::kDeliciousThanks);
    hideFoodTrayMenu();
  } else {
    foodTray->runAction(act::seq(act::delay(7.0f), act::callFunc([this] { hideFoodTrayMenu(); })));
  }
}

void Home::chkDrinkingTray() {
  drinkSettling = false;
  drinkTray->stopAllActions();
  if (allGone(drinkItems)) {
    say(roomMessages::kGoodDrinks);
    hideDrinkingTrayMenu();
  } else {
    drinkTray->runAction(act::seq(act::delay(7.0f), act::callFunc([this] { hideDrinkingTrayMenu(); })));
  }
}

void Home::eatingFinished() { GameManager::isEatingOrDrinking = false; }

void Home::onFoodButton() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  if (foodTray->getPositionY() < 0) showFoodTrayMenu();
  else hideFoodTrayMenu();
}

void Home::onDrinkButton() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  if (drinkTray->getPositionY() < 0) showDrinkingTrayMenu();
  else hideDrinkingTrayMenu();
}
