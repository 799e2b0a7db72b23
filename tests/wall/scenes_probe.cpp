// Compiled by the scenes_include_wall test with the scenes' include path: the scenes, the shared
// services and the runtime are found, the game as a whole (its scene table) is not.
#include "app/game_manager.h"
#include "engine/geometry.h"
#include "games/game_table.h"
#include "home/home.h"

#include "florbin/scene_table.h"
