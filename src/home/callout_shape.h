// Where the speech bubble's picture is actually drawn: its rounded body and the short tail under
// it. The picture reaches further down (its last part stays clear) and its box passes over the
// pet's ears on small screens, so the bubble takes only the touches that land on its drawing.
#pragma once
#include "engine/geometry.h"

// Whether a point in the bubble picture's own space (origin at its lower left, the picture's
// size given) falls on the drawn body or tail.
bool calloutBubbleDrawnAt(eng::Vec2 p, eng::Size picture);
