// Letters a display font lacks: a text with a letter its font has no glyph for (Japanese in a
// Latin display font) is drawn whole in the first fallback font that has every one of them, so
// that no text shows empty boxes. The fallbacks are system fonts (Debian's VL PGothic by default).
#pragma once
#include <string>
#include <vector>

namespace eng {

// The fonts tried, in order (absolute files); a missing one is skipped.
void setFallbackFonts(std::vector<std::string> files);
const std::vector<std::string>& fallbackFonts();
// The font to draw `text` with: `fontFile` when it has every letter of the text (or when no
// fallback has them all), else the first fallback that does.
std::string fontShowing(const std::string& fontFile, const std::string& text);
// The code points of a UTF-8 text (a byte that starts no valid sequence counts as U+FFFD).
std::vector<char32_t> codePoints(const std::string& text);

}  // namespace eng
