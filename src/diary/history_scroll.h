// The history's scroll rule: a drag of `step` points to the right (with at most half a step of
// vertical travel) shows one day older, the same to the left one day newer, never newer than
// today. Each step is measured from where the previous one happened.
#pragma once
#include "engine/geometry.h"

// The change of the scroll offset (+1 older, -1 newer, 0 none) for a drag from `start` to `now`.
int historyScrollStep(eng::Vec2 start, eng::Vec2 now, float step, int dayOffset);
