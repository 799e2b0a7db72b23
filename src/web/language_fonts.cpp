#include "web/language_fonts.h"

#include "web/fallback_font_language.h"
#include "web/page.h"

namespace web {

void LanguageFonts::follow(const std::string& language) {
  if (asked_ || !needsFallbackFont(language)) return;
  asked_ = true;
  loadFallbackFonts();
}

}  // namespace web
