/*
 * Matches a language name by its leading code.
 */
#include "web/fallback_font_language.h"

namespace web {

bool needsFallbackFont(const std::string& language) {
  if (language.size() < 2 || language.compare(0, 2, "ja") != 0) return false;
  // A longer code such as "jav" is refused.
  return language.size() == 2 || language[2] == '_' || language[2] == '-' || language[2] == '.';
}

}  // namespace web
