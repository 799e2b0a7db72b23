/*
 * Polls the file system for a fallback font, holding its caller back until one appears or the wait
 * is given up.
 */
#include "web/language_fonts.h"

#include <sys/stat.h>

#include "engine/font_fallback.h"
#include "engine/log.h"
#include "web/fallback_font_language.h"
#include "web/page.h"

namespace web {

namespace {

bool fallbackFontThere() {
  struct stat info {};
  for (const std::string& file : eng::fallbackFonts())
    if (stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return true;
  return false;
}

}  // namespace

bool LanguageFonts::waiting(const std::string& language, double nowMs) {
  if (arrived_ || !needsFallbackFont(language)) return false;
  // The wait is timed from the first call that needs the font; later calls don't ask again.
  if (!asked_) {
    asked_ = true;
    askedAt_ = nowMs;
    if (!fallbackFontThere()) loadFallbackFonts();
  }
  // The assignment itself yields true, so this notes the arrival and returns false.
  if (fallbackFontThere()) return !(arrived_ = true);
  if (fallbackFontsFailed() || nowMs - askedAt_ > kMostWaitMs) {
    eng::logLine(eng::LogLevel::Warn, "the Japanese font did not arrive: letters may show as boxes");
    arrived_ = true;  // the game goes on without it
    return false;
  }
  return true;
}

}  // namespace web
