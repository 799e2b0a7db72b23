// The fonts a language needs beyond the game's own, fetched by the page once the game is shown
// in it: Japanese letters come from the desktop's fallback font, packed apart (4 MB) so that a
// page in any other language never downloads it.
#pragma once
#include <string>

namespace web {

class LanguageFonts {
 public:
  // Asks the page, once, for the fonts of `language` ("" for English) when it needs any.
  void follow(const std::string& language);

 private:
  bool asked_ = false;
};

}  // namespace web
