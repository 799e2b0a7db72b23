// The SwipeMe play scene's waiting room, until the scene itself is built.
#include "games/swipeme/SwipeMe.h"

#include "games/waiting_room.h"

bool SwipeMe::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "SwipeMe");
  return true;
}

void SwipeMe::onBackKey() { leaveWaitingRoom(); }
