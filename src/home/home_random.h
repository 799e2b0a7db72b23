// The room's draws from the 48-bit random generator that the room seeds when it is built.
#pragma once
#include <cstdlib>

// A uniform number in [0, 1): the next value times 2^-31.
inline float homeRandomUnit() { return float(double(lrand48()) / 2147483648.0); }
