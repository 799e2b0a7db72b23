// What the room that now runs was handed by the scene that went to it.
#pragma once
#include <optional>

#include "app/room_opening.h"
#include "home/home.h"
#include "support/game_world.h"

// How the running room was opened; none while no room runs.
inline std::optional<RoomOpening::From> roomOpenedFrom(GameWorld& world) {
  const Home* room = world.layerAs<Home>();
  if (!room) return std::nullopt;
  return room->timers.opening.from;
}
