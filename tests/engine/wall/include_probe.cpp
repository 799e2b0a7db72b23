// Compiled by the engine_include_wall test with the runtime's include path: the runtime header
// must be found, the game header must not (the compiler stops at the first one it cannot find,
// so the runtime header comes first, in a block of its own).
#include "engine/geometry.h"

#include "app/game_manager.h"
