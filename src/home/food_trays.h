// The food and drink trays: built below the screen with five distinct items each, refilled and
// slid up from the top bar or a Yes, an item picked and dragged to the mouth, the checks after
// an item is let go, and the thank-you once a tray is empty.
#pragma once
#include <array>
#include <vector>

#include "face/pet_builder.h"
#include "home/pet_idle.h"
#include "home/room_panels.h"
#include "home/room_stage.h"
#include "home/tray_and_shower.h"

namespace eng {
class Sprite;
struct Touch;
}  // namespace eng
struct RoomMessage;

class FoodTrays {
 public:
  // What the trays ask of the room.
  class Room {
   public:
    virtual void closeOthersFor(RoomPanel panel) = 0;
    virtual void say(const RoomMessage& message) = 0;
    virtual void petToRest() = 0;
    // The tray of the item picked closes under it: the keys' finger lets go of it.
    virtual void pickTakenAway() = 0;

   protected:
    ~Room() = default;
  };

  FoodTrays(Room& room, PetIdle& idle, const PetFace& pet) : room_(room), idle_(idle), pet_(pet) {}
  // Both trays below the screen, stocked; from its first start on, Tibos is in the player's care.
  void build(const RoomStage& stage);

  void showFood();        // refills the food tray and slides it up
  void showDrinks();      // refills the drink tray and slides it up
  void hideFood();        // empties the food tray and slides it below the screen
  void hideDrinks();      // the same for the drink tray
  void toggleFood();      // the food button
  void toggleDrinks();    // the drink button
  void checkFood();       // after a release: thanks and closes when all is eaten, else closes in 7 s
  void checkDrinks();     // the same for drinks; ends the settling of a drink
  void eatingFinished();  // the chewing is over

  // A finger down on an item still on a tray picks it (it grows; the mouth opens); true if so.
  bool pick(eng::Touch* touch);
  // Drags the item under the finger, eaten or drunk when it reaches the mouth; true when the
  // finger is on an item of either tray.
  bool drag(eng::Touch* touch);
  // The finger lets go: the picked item goes back (a drink settles first), and the tray is
  // checked a moment later.
  void letGo();

  // The screen boxes of the items still on the tray that shows, the food tray before the drinks'.
  std::vector<eng::Rect> itemBoxesOnShownTray() const;

  bool picked() const { return foodPicked || drinkPicked; }
  bool settling() const { return drinkSettling; }  // a drink given is being sipped
  void stopSettling() { drinkSettling = false; }   // nothing settles after a game

  // Seen by tests.
  eng::Sprite* foodTray = nullptr;
  eng::Sprite* drinkTray = nullptr;
  TrayAndShower::TrayItems foodItems{};
  TrayAndShower::TrayItems drinkItems{};
  float foodRowY = 0, drinkRowY = 0;
  bool foodPicked = false, drinkPicked = false;
  bool drinkSettling = false;

 private:
  void restock(eng::Sprite* tray, TrayAndShower::TrayItems& items, float rowY, bool drinks);
  void dropPickOn(eng::Sprite* tray);  // the tray closes under its picked item

  bool foodClosing = false, drinksClosing = false;  // hidden since the last filling

  Room& room_;
  PetIdle& idle_;
  const PetFace& pet_;
  eng::Node* layer_ = nullptr;
};
