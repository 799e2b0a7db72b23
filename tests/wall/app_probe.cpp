// Compiled by the app_include_wall test with the include path of the game's shared services: a
// service header and the runtime are found, a scene's header is not.
#include "app/scene_layer.h"
#include "engine/geometry.h"

#include "home/home.h"
