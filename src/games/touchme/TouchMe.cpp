// The TouchMe play scene's waiting room, until the scene itself is built.
#include "games/touchme/TouchMe.h"

#include "games/waiting_room.h"

bool TouchMe::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "TouchMe");
  return true;
}

void TouchMe::onBackKey() { leaveWaitingRoom(); }
