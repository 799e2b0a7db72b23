/*
 * Picks one font for a whole text by checking candidates for its glyphs. The text is decoded to
 * code points, the display font is probed through the shared cache, and then the fallback list is
 * tried in order; the first complete font wins, and the display font is the answer when there is
 * none. The list is process-wide, so replacing it affects later lookups only.
 */
#include "engine/font_fallback.h"

#include <SDL_ttf.h>
#include <sys/stat.h>

#include "engine/font_cache.h"

namespace eng {

namespace {

constexpr int kProbeSize = 16;  // glyph coverage does not depend on the size

std::vector<std::string>& fallbacks() {
  static std::vector<std::string> files = {"/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf"};
  return files;
}

bool isFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whether the font has a glyph for every letter (line breaks and other controls need none).
bool hasEvery(TTF_Font* font, const std::vector<char32_t>& letters) {
  if (!font) return false;
  for (char32_t c : letters)
    if (c >= 0x20 && c != 0x7f && !TTF_GlyphIsProvided32(font, Uint32(c))) return false;
  return true;
}

// The length of the UTF-8 sequence a lead byte starts (0 when it starts none).
int sequenceLength(unsigned char lead) {
  // 0xc0 and 0xc1 could only start overlong forms, and 0xf5 and up would pass U+10FFFF, so they
  // start nothing, just like stray continuation bytes.
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

}  // namespace

void setFallbackFonts(std::vector<std::string> files) { fallbacks() = std::move(files); }

const std::vector<std::string>& fallbackFonts() { return fallbacks(); }

std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
    bool valid = length > 0 && i + size_t(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
      valid = (next & 0xc0) == 0x80;
      // Each continuation byte adds six bits: E3 81 82 builds 0x3, then 0xC1, then 0x3042.
      c = (c << 6) | (next & 0x3f);
    }
    valid = valid && !(length == 3 && (c < 0x800 || (c >= 0xd800 && c <= 0xdfff))) &&
            !(length == 4 && (c < 0x10000 || c > 0x10ffff));
    out.push_back(valid ? c : 0xfffd);
    // A bad sequence uses up one byte only, so what follows is read afresh: E3 41 gives U+FFFD and
    // then "A".
    i += valid ? size_t(length) : 1;
  }
  return out;
}

std::string fontShowing(const std::string& fontFile, const std::string& text) {
  bool plain = true;
  for (char ch : text) plain = plain && static_cast<unsigned char>(ch) < 0x80;
  if (plain) return fontFile;  // every display font has the ASCII letters
  const std::vector<char32_t> letters = codePoints(text);
  FontCache& cache = FontCache::shared();
  TTF_Font* own = cache.get(fontFile, kProbeSize);
  if (!own || hasEvery(own, letters)) return fontFile;
  // The file check comes before the cache, which would log a missing file, and a fallback that is
  // not installed is simply skipped.
  for (const std::string& file : fallbacks())
    if (isFile(file) && hasEvery(cache.get(file, kProbeSize), letters)) return file;
  return fontFile;
}

}  // namespace eng
