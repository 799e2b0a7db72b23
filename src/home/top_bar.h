// The room's top bar: it slides down from the top edge with six buttons (chat, games, food,
// drinks, shower, mood diary) and up again, leaving the arrow tab that toggles it.
#pragma once
#include "home/room_stage.h"

namespace eng {
class Menu;
class MenuItemImage;
}  // namespace eng

class TopBar {
 public:
  // What the bar's buttons ask of the room, and what it clears before coming down.
  class Room {
   public:
    virtual void chatTapped() = 0;
    virtual void gamesTapped() = 0;
    virtual void foodTapped() = 0;
    virtual void drinksTapped() = 0;
    virtual void showerTapped() = 0;
    virtual void moodTapped() = 0;
    virtual void clearForTopBar() = 0;  // the trays and the callout go away

   protected:
    ~Room() = default;
  };

  explicit TopBar(Room& room) : room_(room) {}
  // The bar above the screen's top edge with its arrow tab showing.
  void build(const RoomStage& stage);

  void show();          // the bar slides down (trays and callout go away)
  void hide();          // the bar slides up, leaving its arrow tab
  void onArrow();       // toggles the bar by where it is now
  bool hidden() const;  // the bar is above its shown place

  // Seen by tests.
  eng::Menu* topMenu = nullptr;
  eng::MenuItemImage* arrowButton = nullptr;
  eng::MenuItemImage* chatButton = nullptr;
  eng::MenuItemImage* gamesButton = nullptr;
  eng::MenuItemImage* foodButton = nullptr;
  eng::MenuItemImage* drinkButton = nullptr;
  eng::MenuItemImage* showerButton = nullptr;
  eng::MenuItemImage* moodButton = nullptr;
  float chatButtonHeight = 0;

 private:
  Room& room_;
  float screenHeight_ = 0;
};
