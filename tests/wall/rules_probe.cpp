// Compiled by the rules_include_wall test with the rules' include path: the rules models are
// found, the runtime is not.
#include "games/rescueme/rescue_me_rules.h"
#include "games/score_rules.h"
#include "games/swipeme/swipe_me_rules.h"

#include "engine/geometry.h"
