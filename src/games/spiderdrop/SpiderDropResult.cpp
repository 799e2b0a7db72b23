// The SpiderDrop result scene's waiting room, until the scene itself is built.
#include "games/spiderdrop/SpiderDropResult.h"

#include "games/waiting_room.h"

bool SpiderDropResult::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "SpiderDrop");
  return true;
}

void SpiderDropResult::onBackKey() { leaveWaitingRoom(); }
