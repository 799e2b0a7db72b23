// The TouchMe result scene's waiting room, until the scene itself is built.
#include "games/touchme/TouchMeResult.h"

#include "games/waiting_room.h"

bool TouchMeResult::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "TouchMe");
  return true;
}

void TouchMeResult::onBackKey() { leaveWaitingRoom(); }
