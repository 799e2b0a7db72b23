// Which languages' letters the game's own fonts lack, so that the page fetches the fallback font
// for them (plain C++: the desktop's tests check it).
#pragma once
#include <string>

namespace web {

// True for Japanese, as a language code or a locale name ("ja", "ja_JP.UTF-8", "ja-JP").
bool needsFallbackFont(const std::string& language);

}  // namespace web
