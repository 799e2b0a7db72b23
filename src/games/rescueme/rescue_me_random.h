// RescueMe's uniform draw: the next value of the 48-bit generator times 2^-31, in [0, 1).
#pragma once
#include <cstdlib>

inline float rescueUnit() { return float(double(lrand48()) / 2147483648.0); }
