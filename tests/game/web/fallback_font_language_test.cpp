// The page fetches the Japanese fallback font for Japanese alone, however the language is named.
#include "web/fallback_font_language.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(FallbackFontLanguage, JapaneseAloneNeedsIt) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"ja", true},   {"ja_JP", true}, {"ja_JP.UTF-8", true},  {"ja-JP", true},  {"ja.UTF-8", true},
      {"", false},    {"en", false},   {"de_DE.UTF-8", false}, {"pt_BR", false}, {"j", false},
      {"jam", false}, {"jv", false},   {"C", false},
  };
  for (const auto& [language, needs] : cases)
    EXPECT_EQ(web::needsFallbackFont(language), needs) << '"' << language << '"';
}

}  // namespace
