// The room's panels and where it leads: opening one panel closes those that may not stay open
// with it, the top bar's buttons, what a question needs, and leaving for the diary.
#include "app/navigation.h"
#include "engine/sprite.h"
#include "home/home.h"

namespace {
constexpr float kLeaveFade = 1.0f;  // seconds of the fade through black when leaving the room
}  // namespace

void Home::gamesTapped() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  chooser.show();
}

void Home::moodTapped() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  goToScene("statistic", kLeaveFade);
}

void Home::hideAllOthers(RoomPanel what) {
  switch (what) {
    case RoomPanel::FoodTray:
      trays.hideDrinks();
      bath.hide();
      topBar.hide();
      callout.hide();
      break;
    case RoomPanel::DrinkTray:
      bath.hide();
      trays.hideFood();
      callout.hide();
      topBar.hide();
      break;
    case RoomPanel::Bathroom:
      trays.hideFood();
      trays.hideDrinks();
      topBar.hide();
      callout.hide();
      break;
    case RoomPanel::GameChooser:
      trays.hideFood();
      trays.hideDrinks();
      bath.hide();
      callout.hide();
      break;
  }
}

void Home::openPanel(RoomPanel panel) {
  switch (panel) {
    case RoomPanel::FoodTray: return trays.showFood();
    case RoomPanel::DrinkTray: return trays.showDrinks();
    case RoomPanel::Bathroom: return bath.show();
    case RoomPanel::GameChooser: return chooser.show();
  }
}

void Home::questionAsked() {
  trays.hideFood();
  trays.hideDrinks();
  topBar.hide();
}

void Home::closeBathroomIfShown() {
  if (bath.shown()) bath.hide();
}

void Home::clearForTopBar() {
  trays.hideFood();
  trays.hideDrinks();
  callout.hide();
}

void Home::onBackKey() { chooser.answerBackKey(); }

bool Home::showerHeadAt(eng::Vec2* where) const {
  if (!(bath.shower->getOpacity() > 10)) return false;
  const eng::Rect box = bath.shower->getBoundingBox();
  *where = {box.midX(), box.midY()};
  return true;
}
