// The SpiderDrop play scene's waiting room, until the scene itself is built.
#include "games/spiderdrop/SpiderDrop.h"

#include "games/waiting_room.h"

bool SpiderDrop::init() {
  if (!eng::Layer::init()) return false;
  buildWaitingRoom(this, "SpiderDrop");
  return true;
}

void SpiderDrop::onBackKey() { leaveWaitingRoom(); }
