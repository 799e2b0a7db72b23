/*
 * Rewrites text byte by byte, copying ordinary bytes and swapping control bytes for visible
 * escapes.
 */
#include "engine/escaped_text.h"

#include <cstdio>

namespace eng {

namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

}  // namespace

std::string escapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Plain char may be signed; UTF-8 bytes would then be negative and count as below 0x20.
    const auto c = static_cast<unsigned char>(ch);
    if (!isControl(c)) {
      out += ch;
      continue;
    }
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace eng
