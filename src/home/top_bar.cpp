// The top bar: its background, arrow tab and six buttons from one table, sliding down and up.
#include "home/top_bar.h"

#include "engine/action.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "engine/translation.h"
#include "home/menu_decoration.h"

namespace act = eng::act;
using eng::MenuItemImage;

// Must run before the other methods, which use topMenu and arrowButton unchecked. Children are
// placed relative to the menu, whose y = 0 lies on the screen's top edge when the bar is down, so
// their y values are negative.
void TopBar::build(const RoomStage& stage) {
  const float W = stage.screenSize.width, H = stage.screenSize.height, cx = stage.screenCenter.x;
  screenHeight_ = H;
  topMenu = eng::Menu::create();
  topMenu->setPosition(0, H);
  stage.layer->addChild(topMenu, 17, 17);

  auto* bar = menuDecoration("top_mn/menu_bg.png");
  bar->setAnchorPoint({1, 0});
  bar->setPosition(W, -bar->getContentSize().height);
  topMenu->addItem(bar);
  const float barY = bar->getPositionY();

  auto* arrowBack = menuDecoration("top_mn/btn_arrow_bg.png");
  const eng::Size back = arrowBack->getContentSize();
  arrowBack->setPosition(W - 0.5f * back.width, barY + 0.5f * back.height);
  topMenu->addItem(arrowBack);

  arrowButton = MenuItemImage::create("top_mn/btn_arrow.png", "top_mn/btn_arrow_tap.png",
                                      [this](eng::Node*) { onArrow(); });
  const eng::Size arrow = arrowButton->getContentSize();
  // Lines the arrow up with the left and top edges of its backing. With W 480, barY -150, a 100 by
  // 120 backing and a 60 by 50 arrow it lands at 410, -55.
  arrowButton->setPosition(W - back.width + 0.5f * arrow.width, barY + back.height - 0.5f * arrow.height);
  topMenu->addItem(arrowButton);

  struct Button {
    // The TopBar field the loop fills with the button it makes.
    MenuItemImage** item;
    const char* name;  // the tooltip under the pointer
    const char *normal, *tapped;
    float place;  // x from the centre, in the button's widths
    void (Room::*tap)();
  };
  const Button buttons[] = {
      {&chatButton, eng::trNoop("Chat"), "top_mn/btn_chat.png", "top_mn/btn_chat_tap.png", -2.65f, &Room::chatTapped},
      {&gamesButton, eng::trNoop("Games"), "top_mn/btn_game.png", "top_mn/btn_game_tap.png", -1.6f, &Room::gamesTapped},
      {&foodButton, eng::trNoop("Food"), "top_mn/btn_food.png", "top_mn/btn_food_tap.png", -0.55f, &Room::foodTapped},
      {&drinkButton, eng::trNoop("Drinks"), "top_mn/btn_drinking.png", "top_mn/btn_drinking_tap.png", 0.55f,
       &Room::drinksTapped},
      {&showerButton, eng::trNoop("Shower"), "top_mn/btn_shower.png", "top_mn/btn_shower_tap.png", 1.6f,
       &Room::showerTapped},
      {&moodButton, eng::trNoop("Mood diary"), "top_mn/btn_tibo_status.png", "top_mn/btn_tibo_status_tap.png", 2.65f,
       &Room::moodTapped},
  };
  for (const Button& b : buttons) {
    // The callback outlives this table, so it takes its own copy of the member pointer, not the
    // reference b.
    auto tap = b.tap;
    auto* item = MenuItemImage::create(b.normal, b.tapped, [this, tap](eng::Node*) { (room_.*tap)(); });
    const eng::Size size = item->getContentSize();
    item->setPosition(cx + b.place * size.width, -0.5f * size.height);
    item->setButtonName(b.name);
    topMenu->addItem(item);
    *b.item = item;
  }
  chatButtonHeight = chatButton->getContentSize().height;
}

// Also true while the bar is still sliding, either way, so an arrow tap in mid-slide calls show().
// It needs show() to end exactly at screenHeight_.
bool TopBar::hidden() const { return topMenu->getPositionY() > screenHeight_; }

void TopBar::show() {
  room_.clearForTopBar();
  // Ends a slide or flip still running, which would otherwise pull against the new one.
  arrowButton->stopAllActions();
  topMenu->stopAllActions();
  arrowButton->runAction(act::scaleTo(0.3f, 1, -1));
  topMenu->runAction(act::moveTo(0.35f, {0, screenHeight_}));
}

void TopBar::hide() {
  arrowButton->stopAllActions();
  topMenu->stopAllActions();
  arrowButton->runAction(act::scaleTo(0.3f, 1, 1));
  // Rises by the chat button's height, not the bar's own, so whatever hangs lower than the buttons
  // stays on screen.
  topMenu->runAction(act::moveTo(0.35f, {0, screenHeight_ + chatButtonHeight}));
}

void TopBar::onArrow() {
  roomSound::effect("sounds/touches/menu-selection-1.mp3");
  if (hidden()) show();
  else hide();
}
