// The RescueMe result scene's waiting room, until the scene itself is built.
#include "games/rescueme/RescueMeResult.h"

#include "games/waiting_room.h"

bool RescueMeResult::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "RescueMe");
  return true;
}

void RescueMeResult::onBackKey() { leaveWaitingRoom(); }
