// Handing the room what opened it through the scene table.
#include "app/room_opening.h"

#include <any>

#include "app/navigation.h"

RoomOpening roomOpeningIn(const eng::SceneValue& value) {
  const auto* handed = std::any_cast<RoomOpening>(&value);
  return handed ? *handed : RoomOpening{};
}

void goToTheRoom(const RoomOpening& opening, float fadeSeconds) { goToScene("home", fadeSeconds, opening); }
