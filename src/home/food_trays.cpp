// The food and drink trays: building and refilling them with five distinct items, sliding them
// up and down, the checks after an item is let go, and the thank-you once a tray is empty.
#include "home/food_trays.h"

#include <tuple>

#include "app/game_manager.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/touch.h"
#include "face/tibos_controler.h"
#include "home/room_messages.h"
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

Sprite* createTray(const RoomStage& room, float hiddenY, int z) {
  auto* tray = Sprite::create("foods/tray.png");
  tray->setPosition(room.screenCenter.x, hiddenY * tray->getContentSize().height);
  room.layer->addChild(tray, z, z);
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

using ItemTags = std::array<int, 5>;

ItemTags tagsOf(const TrayAndShower::TrayItems& items) {
  ItemTags tags{};
  for (size_t k = 0; k < items.size(); ++k) tags[k] = items[k]->getTag();
  return tags;
}

// Drags an item of a tray, and counts the item that reached the mouth on the way (its tag went
// from its place, 1 to 5, to -1); true when the touch is on an item.
bool dragItem(eng::Sprite* face, eng::Sprite* mouth, eng::Sprite* tray, const TrayAndShower::TrayItems& items,
              eng::Touch* touch, float rowY, bool drink) {
  const ItemTags before = tagsOf(items);
  const bool onItem = TrayAndShower::foodChkForMoving(face, mouth, tray, items, touch, rowY, drink);
  for (size_t k = 0; k < items.size(); ++k)
    if (before[k] >= 1 && items[k]->getTag() < 1 && items[k]->getTexture())
      records::noteItemGiven(items[k]->getTexture()->path(), drink);
  return onItem;
}
}  // namespace

void FoodTrays::build(const RoomStage& stage) {
  layer_ = stage.layer;
  foodPicked = drinkPicked = drinkSettling = false;
  // The room is set up with its trays: from its first start on, Tibos is in the player's care.
  records::noteCareStart();
  foodTray = createTray(stage, kFoodHiddenY, 12);
  foodRowY = 0.7f * foodTray->getContentSize().height;
  stockTray(foodTray, foodItems, foodRowY, false);

  drinkTray = createTray(stage, kDrinkHiddenY, 13);
  drinkRowY = 0.85f * drinkTray->getContentSize().height;
  stockTray(drinkTray, drinkItems, drinkRowY, true);
}

void FoodTrays::restock(Sprite* tray, TrayAndShower::TrayItems& items, float rowY, bool drinks) {
  const auto files = pickFive(drinks);
  const float centre = tray->getContentSize().width / 2;
  for (int k = 0; k < 5; ++k) {
    Sprite* item = items[k];
    item->setTexture(files[k]);
    item->setPosition(centre + kSpacing[k] * item->getContentSize().width, rowY);
    item->setTag(k + 1);
    item->runAction(act::together(act::fadeIn(0.2f), act::scaleTo(0.2f, 1)));
  }
  (drinks ? drinksClosing : foodClosing) = false;
  // A check or a self-closing left over from the last filling must not close this one.
  tray->stopAllActions();
  slideTray(tray, kShownY);
}

void FoodTrays::showFood() {
  room_.closeOthersFor(RoomPanel::FoodTray);
  restock(foodTray, foodItems, foodRowY, false);
}

void FoodTrays::showDrinks() {
  room_.closeOthersFor(RoomPanel::DrinkTray);
  restock(drinkTray, drinkItems, drinkRowY, true);
  // The filling cancels a settle check still pending on the tray; without it the room would
  // wait for that check for ever and answer no touch again.
  drinkSettling = false;
}

void FoodTrays::hideFood() {
  foodClosing = true;
  if (foodPicked) dropPickOn(foodTray);
  GameManager::isEatingOrDrinking = false;
  emptyTray(foodItems);
  slideTray(foodTray, kFoodHiddenY);
}

void FoodTrays::hideDrinks() {
  drinksClosing = true;
  if (drinkPicked) dropPickOn(drinkTray);
  GameManager::isEatingOrDrinking = false;
  emptyTray(drinkItems);
  slideTray(drinkTray, kDrinkHiddenY);
}

// The keys' finger lets go of an item whose tray closes: the pet rests as after a put-back, and
// the check after that release is dropped, as nothing was given from a tray that goes away.
void FoodTrays::dropPickOn(eng::Sprite* tray) {
  room_.pickTakenAway();
  if (picked()) return;  // the player's own finger still holds it
  tray->stopAllActions();
  if (tray == drinkTray) drinkSettling = false;
}

void FoodTrays::checkFood() {
  foodTray->stopAllActions();
  if (allGone(foodItems)) {
    room_.say(roomMessages::kDeliciousThanks);
    hideFood();
  } else {
    foodTray->runAction(act::seq(act::delay(7.0f), act::callFunc([this] { hideFood(); })));
  }
}

void FoodTrays::checkDrinks() {
  drinkSettling = false;
  drinkTray->stopAllActions();
  if (allGone(drinkItems)) {
    room_.say(roomMessages::kGoodDrinks);
    hideDrinks();
  } else {
    drinkTray->runAction(act::seq(act::delay(7.0f), act::callFunc([this] { hideDrinks(); })));
  }
}

void FoodTrays::eatingFinished() { GameManager::isEatingOrDrinking = false; }

void FoodTrays::toggleFood() {
  roomSound::effect("sounds/touches/menu-selection-2.mp3");
  if (foodTray->getPositionY() < 0) showFood();
  else hideFood();
}

void FoodTrays::toggleDrinks() {
  roomSound::effect("sounds/touches/menu-selection-2.mp3");
  if (drinkTray->getPositionY() < 0) showDrinks();
  else hideDrinks();
}

bool FoodTrays::pick(eng::Touch* touch) {
  foodPicked = TrayAndShower::foodSelect(foodTray, foodItems, touch);
  if (!foodPicked) drinkPicked = TrayAndShower::foodSelect(drinkTray, drinkItems, touch);
  if (!picked()) return false;
  TibosControler::mouthOpenEating(pet_.mouth);
  idle_.stopWinking();
  idle_.stopSmiling();
  return true;
}

bool FoodTrays::drag(eng::Touch* touch) {
  return dragItem(pet_.face, pet_.mouth, foodTray, foodItems, touch, foodRowY, false) ||
         dragItem(pet_.face, pet_.mouth, drinkTray, drinkItems, touch, drinkRowY, true);
}

void FoodTrays::letGo() {
  if (foodPicked) {
    room_.petToRest();
    foodPicked = false;
    TrayAndShower::foodReturn(foodItems, foodTray->getContentSize().width, foodRowY, false);
    foodTray->runAction(act::seq(act::delay(1.25f), act::callFunc([this] { checkFood(); })));
  } else if (drinkPicked) {
    room_.petToRest();
    drinkPicked = false;
    drinkSettling = true;
    TrayAndShower::foodReturn(drinkItems, drinkTray->getContentSize().width, drinkRowY, true);
    drinkTray->runAction(act::seq(act::delay(1.85f), act::callFunc([this] { checkDrinks(); })));
  }
  if (GameManager::isEatingOrDrinking)
    layer_->runAction(act::seq(act::delay(1.75f), act::callFunc([this] { eatingFinished(); })));
}

std::vector<eng::Rect> FoodTrays::itemBoxesOnShownTray() const {
  std::vector<eng::Rect> boxes;
  for (auto [tray, items, closing] :
       {std::tuple{foodTray, &foodItems, foodClosing}, std::tuple{drinkTray, &drinkItems, drinksClosing}}) {
    if (closing || !(tray->getPositionY() > 0)) continue;
    for (const eng::Sprite* item : *items) {
      if (item->getTag() < 1) continue;
      const eng::Rect box = item->getBoundingBox();
      const eng::Vec2 a = tray->convertToWorldSpace(box.origin);
      boxes.push_back({a.x, a.y, box.size.width, box.size.height});
    }
    if (!boxes.empty()) break;
  }
  return boxes;
}
