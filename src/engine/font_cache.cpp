/*
 * Opens TrueType fonts through SDL_ttf and keeps each outcome, null included, under resolved path
 * and pixel size. A request is resolved to a path first, then looked up, and the library starts at
 * the first miss. The cache owns its fonts, so callers must not close them.
 */
#include "engine/font_cache.h"

#include <SDL_ttf.h>
#include <sys/stat.h>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"

namespace eng {

namespace {

bool isFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An absolute font file is taken as it is; anything else is looked up in the resource folders.
std::string resolveFont(const std::string& fontFile) {
  if (!fontFile.empty() && fontFile[0] == '/') return isFile(fontFile) ? fontFile : "";
  if (!Engine::current()) return "";
  return files().fullPath(fontFile);
}

bool ensureTtf() {
  // The static keeps the first outcome: a failed start is not tried again.
  static const bool ready = TTF_WasInit() || TTF_Init() == 0;
  return ready;
}

}  // namespace

FontCache& FontCache::shared() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() {
  // Fonts are closed before TTF_Quit, which they must not outlive.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* FontCache::get(const std::string& fontFile, int pixelSize) {
  std::string path = resolveFont(fontFile);
  if (path.empty()) {
    if (!reported_[fontFile]) logLine(LogLevel::Warn, "font \"%s\" cannot be loaded: no such file", fontFile.c_str());
    reported_[fontFile] = true;
    return nullptr;
  }
  auto key = std::make_pair(path, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;

  TTF_Font* font = nullptr;
  if (!ensureTtf()) {
    logLine(LogLevel::Error, "the font library cannot start: %s", TTF_GetError());
  } else {
    ++opens_;
    font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && !reported_[fontFile]) {
      logLine(LogLevel::Warn, "font \"%s\" cannot be loaded: %s", fontFile.c_str(), TTF_GetError());
      reported_[fontFile] = true;
    }
  }
  // A null is stored too, so a file that failed is not reopened at this size.
  fonts_[key] = font;
  return font;
}

}  // namespace eng
