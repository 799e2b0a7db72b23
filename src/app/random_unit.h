// The game's uniform draw: the next value of the POSIX 48-bit generator (lrand48) times 2^-31,
// a number in [0, 1). Every scene and both board games' rules draw it this one way; it needs
// nothing of the runtime.
#pragma once
#include <cstdlib>

inline float randomUnit() { return float(double(lrand48()) / 2147483648.0); }
