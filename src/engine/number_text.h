// Shortest decimal texts of numbers that read back as the very same value (trace and replay
// files). Plain notation for everyday magnitudes ("240", "0.25"), exponents only for the very
// small and the very large ("1e-07", "3.4028235e+38").
#pragma once
#include <string>

namespace eng {

// The shortest text of a double that strtod reads back as `v`.
std::string shortestDoubleText(double v);
// The same for a float as strtof reads it back.
std::string shortestFloatDigits(float v);

}  // namespace eng
