// The fonts a language needs beyond the game's own, fetched by the page once the game is shown
// in it: Japanese letters come from the desktop's fallback font, packed apart (4 MB) so that a
// page in any other language never downloads it.
#pragma once
#include <string>

namespace web {

class LanguageFonts {
 public:
  // Asks the page, once, for the fonts of `language` ("" for English) when it needs any; true
  // while they are on their way (the game waits, so that no text is drawn with empty boxes),
  // at most kMostWaitMs of real time (`nowMs`) or until the page gives up.
  bool waiting(const std::string& language, double nowMs);

  static constexpr double kMostWaitMs = 15000;

 private:
  bool asked_ = false;
  bool arrived_ = false;
  double askedAt_ = 0;
};

}  // namespace web
