// The room's menus: the top bar that slides from the top edge, the game chooser, closing the
// other panels when one opens, and leaving for the diary and the mini-games.
#include "app/game_manager.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "games/game_table.h"
#include "home/home.h"

namespace act = eng::act;
using eng::MenuItemImage;
using eng::Vec2;

namespace {
constexpr float kLeaveFade = 1.0f;  // seconds of the fade through black when leaving the room

// A picture in a menu that takes no part in the game: its tap does nothing.
MenuItemImage* decoration(const char* file) {
  auto* item = MenuItemImage::create(file, file, [](eng::Node*) {});
  item->setEnabled(false);
  return item;
}
}  // namespace

// The menu's origin lies on the screen's top edge, so items hang below it at negative heights.
// Showing or hiding the whole bar is then one move of the menu node.
void Home::createTopMenu() {
  const float W = screenSize.width, H = screenSize.height, cx = screenCenter.x;
  topMenu = eng::Menu::create();
  topMenu->setPosition(0, H);
  addChild(topMenu, 17, 17);

  auto* bar = decoration("top_mn/menu_bg.png");
  bar->setAnchorPoint({1, 0});
  bar->setPosition(W, -bar->getContentSize().height);
  topMenu->addItem(bar);
  const float barY = bar->getPositionY();

  auto* arrowBack = decoration("top_mn/btn_arrow_bg.png");
  const eng::Size back = arrowBack->getContentSize();
  arrowBack->setPosition(W - 0.5f * back.width, barY + 0.5f * back.height);
  topMenu->addItem(arrowBack);

  arrowButton = MenuItemImage::create("top_mn/btn_arrow.png", "top_mn/btn_arrow_tap.png",
                                      [this](eng::Node*) { onArrow(); });
  const eng::Size arrow = arrowButton->getContentSize();
  // Lines the arrow up with the upper left corner of its background picture.
  arrowButton->setPosition(W - back.width + 0.5f * arrow.width, barY + back.height - 0.5f * arrow.height);
  topMenu->addItem(arrowButton);

  struct Button {
    // Points to the Home member that receives the finished button, so the loop can fill all six
    // members from the table.
    MenuItemImage** item;
    const char* name;  // the tooltip under the pointer
    const char *normal, *tapped;
    float place;  // x from the centre, in the button's widths
    void (Home::*tap)();
  };
  const Button buttons[] = {
      {&chatButton, eng::trNoop("Chat"), "top_mn/btn_chat.png", "top_mn/btn_chat_tap.png", -2.65f, &Home::onChat},
      {&gamesButton, eng::trNoop("Games"), "top_mn/btn_game.png", "top_mn/btn_game_tap.png", -1.6f,
       &Home::onGamesButton},
      {&foodButton, eng::trNoop("Food"), "top_mn/btn_food.png", "top_mn/btn_food_tap.png", -0.55f, &Home::onFoodButton},
      {&drinkButton, eng::trNoop("Drinks"), "top_mn/btn_drinking.png", "top_mn/btn_drinking_tap.png", 0.55f,
       &Home::onDrinkButton},
      {&showerButton, eng::trNoop("Shower"), "top_mn/btn_shower.png", "top_mn/btn_shower_tap.png", 1.6f,
       &Home::onShowerButton},
      {&moodButton, eng::trNoop("Mood diary"), "top_mn/btn_tibo_status.png", "top_mn/btn_tibo_status_tap.png", 2.65f,
       &Home::onMoodButton},
  };
  for (const Button& b : buttons) {
    // The callback copies the method pointer because the table is local and is gone by the time a
    // button is tapped.
    auto tap = b.tap;
    auto* item = MenuItemImage::create(b.normal, b.tapped, [this, tap](eng::Node*) { (this->*tap)(); });
    const eng::Size size = item->getContentSize();
    // Places are multiples of the button's own width: with a centre of 400 and a width of 100,
    // Chat at -2.65 lands at x = 135. The upper edge touches the top of the screen.
    item->setPosition(cx + b.place * size.width, -0.5f * size.height);
    item->setButtonName(b.name);
    topMenu->addItem(item);
    *b.item = item;
  }
  // This is the distance hideTopMenu lifts the bar.
  chatButtonHeight = chatButton->getContentSize().height;
}

// Builds the chooser invisible and disabled, one layer above the top bar. Its enabled state tells
// onBackKey whether it is open.
void Home::createGameMenu() {
  const float W = screenSize.width, H = screenSize.height, cx = screenCenter.x;
  gameMenu = eng::Menu::create();
  gameMenu->setPosition(0, 0);
  addChild(gameMenu, 18, 18);

  auto* dimmer = decoration("bg/bg_black_85.png");
  dimmer->setPosition(screenCenter);
  gameMenu->addItem(dimmer);
  auto* title = decoration("msg/games.png");
  title->setPosition(cx, H - 0.9f * title->getContentSize().height);
  gameMenu->addItem(title);

  closeButton = MenuItemImage::create("buttons/btn_close.png", "buttons/btn_close_tapped.png",
                                      [this](eng::Node*) { hideGameMenu(); });
  const eng::Size closeSize = closeButton->getContentSize();
  closeButton->setPosition(W - 0.65f * closeSize.width, 0.65f * closeSize.height);
  gameMenu->addItem(closeButton);
  settingsRow.build(gameMenu, closeButton);

  eng::Size iconSize;  // every icon is placed by the first one's size
  for (const MiniGame& game : miniGames()) {
    const std::string icon = std::string("games/") + game.icon;
    // Copied into a string that the tap callback keeps by value, as the callback outlives this
    // loop.
    const std::string scene = game.name;
    auto* item = MenuItemImage::create(icon + "_icon.png", icon + "_icon_tapped.png",
                                       [this, scene](eng::Node*) { onGameTile(scene); });
    // The list is empty only on the first pass, before the first icon is pushed.
    if (gameIcons.empty()) iconSize = item->getContentSize();
    // Columns count icon widths from the centre, and rows count icon heights down from the top.
    // With icons of 120 by 120, a centre of 400 and a height of 900, column -1 and row 2 give
    // (280, 660).
    item->setPosition(cx + game.column * iconSize.width, H - game.row * iconSize.height);
    gameMenu->addItem(item);
    // Icons must stay in the order of miniGames(), because gameIcon and addRulesBadges match the
    // two lists by index.
    gameIcons.push_back(item);
  }
  // Has to come after the loop, since each badge is placed from the bounding box of its finished
  // tile.
  addRulesBadges();

  gameMenu->setOpacity(0);
  gameMenu->setEnabled(false);
}

// Returns null for a name that is not in the table, and also before createGameMenu has made the
// icons.
eng::MenuItemImage* Home::gameIcon(const std::string& scene) const {
  const auto& games = miniGames();
  for (size_t i = 0; i < games.size() && i < gameIcons.size(); ++i)
    if (scene == games[i].name) return gameIcons[i];
  return nullptr;
}

// The shown bar rests exactly at the screen's height, so any position above that counts as hidden,
// even in the middle of a slide.
bool Home::topMenuHidden() const { return topMenu->getPositionY() > screenSize.height; }

// The trays and the callout close first because they may not stay open with the bar. Old slides
// are stopped so that two moves do not pull the menu in different directions.
void Home::showTopMenu() {
  hideFoodTrayMenu();
  hideDrinkingTrayMenu();
  tibosHideCallout();
  arrowButton->stopAllActions();
  topMenu->stopAllActions();
  // A vertical scale of -1 turns the arrow upside down while the bar is shown; hideTopMenu turns
  // it back.
  arrowButton->runAction(act::scaleTo(0.3f, 1, -1));
  topMenu->runAction(act::moveTo(0.35f, {0, screenSize.height}));
}

void Home::hideTopMenu() {
  arrowButton->stopAllActions();
  topMenu->stopAllActions();
  arrowButton->runAction(act::scaleTo(0.3f, 1, 1));
  // Lifting by one button height just clears the screen: a button 90 high that reached from the
  // top edge to 90 below it ends up from 90 above to the edge.
  topMenu->runAction(act::moveTo(0.35f, {0, screenSize.height + chatButtonHeight}));
}

void Home::onArrow() {
  playEffect("sounds/touches/menu-selection-1.mp3");
  if (topMenuHidden()) showTopMenu();
  else hideTopMenu();
}

void Home::onGamesButton() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  showGameMenu();
}

// Enabled before the fade in starts, so the tiles answer taps while they are still appearing.
void Home::showGameMenu() {
  hideAllOthers(RoomPanel::GameChooser);
  gameMenu->setEnabled(true);
  gameMenu->runAction(act::fadeIn(0.35f));
}

// Serves both the close button and the back key. The menu is disabled at once, so a second tap
// during the fade cannot reach a tile.
void Home::hideGameMenu() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  HostBridge::showAd();
  gameMenu->setEnabled(false);
  gameMenu->runAction(act::fadeOut(0.35f));
}

// Leaves for the game without asking about its rules. onGameTile comes here when the card was seen
// or there is none, and playFromRulesCard after marking it seen.
void Home::onGameIcon(const std::string& scene) {
  playEffect("sounds/touches/fairy-sparkle-menu-select.mp3");
  goToScene(scene, kLeaveFade);
}

void Home::onMoodButton() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  goToScene("statistic", kLeaveFade);
}

// Closes what may not stay open beside the given panel and leaves that panel itself alone; opening
// it is up to the caller. A new panel needs its own case here and a hide call in the others.
void Home::hideAllOthers(RoomPanel what) {
  switch (what) {
    case RoomPanel::FoodTray:
      hideDrinkingTrayMenu();
      bath.hide();
      hideTopMenu();
      tibosHideCallout();
      break;
    case RoomPanel::DrinkTray:
      bath.hide();
      hideFoodTrayMenu();
      tibosHideCallout();
      hideTopMenu();
      break;
    case RoomPanel::Bathroom:
      hideFoodTrayMenu();
      hideDrinkingTrayMenu();
      hideTopMenu();
      tibosHideCallout();
      break;
    // The top bar is not closed here: the chooser lies a layer above it, so the bar can stay as it
    // was.
    case RoomPanel::GameChooser:
      hideFoodTrayMenu();
      hideDrinkingTrayMenu();
      bath.hide();
      tibosHideCallout();
      break;
  }
}
