// TrueType fonts opened once per process, by file and pixel size, shared by every label.
#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontCache {
 public:
  // The one cache of the process (fonts belong to the font library, which is process-wide).
  static FontCache& shared();
  ~FontCache();
  // The font of a resource path (or an absolute file) at a pixel size; null, with one log line
  // naming the file, when it is missing or unreadable. Failures are remembered.
  TTF_Font* get(const std::string& fontFile, int pixelSize);
  size_t openCount() const { return opens_; }

 private:
  FontCache() = default;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> reported_;  // files already named in the log
  size_t opens_ = 0;
};

}  // namespace eng
