// The SwipeMe result scene's waiting room, until the scene itself is built.
#include "games/swipeme/SwipeMeResult.h"

#include "games/waiting_room.h"

bool SwipeMeResult::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "SwipeMe");
  return true;
}

void SwipeMeResult::onBackKey() { leaveWaitingRoom(); }
