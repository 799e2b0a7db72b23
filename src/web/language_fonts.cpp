#include "web/language_fonts.h"

#include "web/page.h"

namespace web {

bool needsFallbackFont(const std::string& language) {
  return language.size() >= 2 && language.compare(0, 2, "ja") == 0 &&
         (language.size() == 2 || language[2] == '_' || language[2] == '-' || language[2] == '.');
}

void LanguageFonts::follow(const std::string& language) {
  if (asked_ || !needsFallbackFont(language)) return;
  asked_ = true;
  loadFallbackFonts();
}

}  // namespace web
