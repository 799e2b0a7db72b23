#include "engine/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

// The digits of "d.ddde+XX" written without an exponent: 2.4e+02 is 240, 1.5e-03 is 0.0015.
std::string plainNotation(const std::string& scientific) {
  size_t e = scientific.find('e');
  int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string sign, digits;
  for (size_t i = 0; i < e; ++i) {
    char c = scientific[i];
    if (c == '-') sign = "-";
    else if (c != '.') digits += c;
  }
  int count = int(digits.size());
  if (exponent < 0) return sign + "0." + std::string(size_t(-exponent - 1), '0') + digits;
  if (exponent >= count - 1) return sign + digits + std::string(size_t(exponent - (count - 1)), '0');
  return sign + digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
}

// Fewest significant digits (1..maxDigits) that read back as `v`, written plainly for
// exponents from -4 to 15 and in scientific notation beyond.
template <class ReadsBack>
std::string shortestText(double v, int maxDigits, ReadsBack readsBack) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  char buf[64];
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    if (readsBack(buf)) break;
  }
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  if (exponent >= -4 && exponent < 16) return plainNotation(buf);
  // Scientific, in the familiar "%g" shape: no trailing zeros, two exponent digits at least.
  std::string text = buf;
  size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + text.substr(e);
}

}  // namespace

std::string shortestDoubleText(double v) {
  return shortestText(v, 17, [v](const char* text) { return std::strtod(text, nullptr) == v; });
}

std::string shortestFloatDigits(float v) {
  return shortestText(v, 9, [v](const char* text) { return std::strtof(text, nullptr) == v; });
}

}  // namespace eng
