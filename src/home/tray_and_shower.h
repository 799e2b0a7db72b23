// The room's two drags: feeding a tray item to the pet's mouth, and washing the pet with the
// shower head. Static members only; the room is their one user.
#pragma once
#include <array>

namespace eng {
class Sprite;
struct Touch;
}  // namespace eng

class TrayAndShower {
 public:
  TrayAndShower() = delete;

  // The five item sprites of a tray, item 1 first (tags 1 to 5, -1 once eaten).
  using TrayItems = std::array<eng::Sprite*, 5>;

  // Picks the first item still on the tray under the touch and makes it grow; true if one was picked.
  static bool foodSelect(eng::Sprite* tray, const TrayItems& items, eng::Touch* touch);
  // Drags the first item under the touch (eaten ones included); true if the touch is on an item.
  static bool foodChkForMoving(eng::Sprite* face, eng::Sprite* mouth, eng::Sprite* tray, const TrayItems& items,
                               eng::Touch* touch, float rowY, bool isDrink);
  // A picked item follows the finger above its row; dropped on the mouth it is eaten or drunk
  // (GameManager::isEatingOrDrinking is set).
  static void foodMoving(eng::Sprite* face, eng::Sprite* mouth, eng::Sprite* tray, eng::Sprite* item, eng::Touch* touch,
                         float rowY, bool isDrink);
  // Sends all five items back to their places on the row of a tray `trayWidth` wide.
  static void foodReturn(const TrayItems& items, float trayWidth, float rowY, bool isDrink);
  // Sends one item back to (x, y) in a way that fits its state (held, eaten, drunk).
  static void foodReturning(eng::Sprite* item, float x, float y, bool isDrink);
  // Turns the water on: a spray emitter on the shower head; `scale` is the room's font scale.
  static void showering(eng::Sprite* head, float scale);
  // Moves the head with the finger, washing the face's dirt spots in the washing zone; true when
  // the pet counts as clean (finger outside the zone, or no spot visible any more).
  static bool showerMoving(eng::Sprite* face, eng::Sprite* head, eng::Touch* touch);
};
