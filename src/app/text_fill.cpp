/*
 * Copies the text byte by byte, replacing a name wherever one starts; the first matching pair
 * wins.
 */
#include "app/text_fill.h"

std::string fillIn(const std::string& text, const std::vector<std::pair<std::string, std::string>>& places) {
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    bool filled = false;
    for (const auto& [name, value] : places) {
      // An empty name matches without moving pos, which would loop forever.
      if (!name.empty() && text.compare(pos, name.size(), name) == 0) {
        out += value;
        pos += name.size();
        filled = true;
        break;
      }
    }
    if (!filled) out += text[pos++];
  }
  return out;
}
