// The RescueMe play scene's waiting room, until the scene itself is built.
#include "games/rescueme/RescueMe.h"

#include "games/waiting_room.h"

bool RescueMe::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "RescueMe");
  return true;
}

void RescueMe::onBackKey() { leaveWaitingRoom(); }
