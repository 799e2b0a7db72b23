/*
 * Checks how UTF-8 text is split into code points, and whether a text is shown in its own font or
 * in a fallback that has the letters it lacks. The fallback list is state that outlasts a call, so
 * it is set before the font checks that depend on it. Those checks name real font files by path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/font_fallback.h"

namespace {

const std::string kLatinFont = std::string(FLORBIN_TEST_RESOURCES) + "/480x800/fonts/Handlee-Regular.ttf";
const std::string kJapaneseFont = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";

TEST(FontFallback, UtfEightIsReadIntoCodePointsAndBadBytesCountAsReplacements) {
  EXPECT_EQ(eng::codePoints("aé日😀"), (std::vector<char32_t>{U'a', U'é', U'日', U'😀'}));
  // Split in two because the a would otherwise be read as another hex digit of the escape.
  EXPECT_EQ(eng::codePoints("\xff"
                            "a"),
            (std::vector<char32_t>{0xfffd, U'a'}));
  // Each byte of a broken sequence gives a replacement of its own: two, two and three here.
  EXPECT_EQ(eng::codePoints("\xe6\x97"), (std::vector<char32_t>{0xfffd, 0xfffd}));              // cut short
  EXPECT_EQ(eng::codePoints("\xc0\xaf"), (std::vector<char32_t>{0xfffd, 0xfffd}));              // overlong
  EXPECT_EQ(eng::codePoints("\xed\xa0\x80"), (std::vector<char32_t>{0xfffd, 0xfffd, 0xfffd}));  // surrogate
}

TEST(FontFallback, ATextIsDrawnInItsOwnFontUnlessItLacksALetterTheFallbackHas) {
  // The first path names no font, so the search has to go on to the second.
  eng::setFallbackFonts({"/no/such/font.ttf", kJapaneseFont});
  EXPECT_EQ(eng::fontShowing(kLatinFont, "Hello! :)"), kLatinFont);
  EXPECT_EQ(eng::fontShowing(kLatinFont, "Schön, ça va ?\n¿Qué tal?"), kLatinFont);
  EXPECT_EQ(eng::fontShowing(kLatinFont, "こんにちは！ \nはじめまして！ :)"), kJapaneseFont);
  // No fallback has every letter: the own font stays (its boxes are no worse than another's).
  EXPECT_EQ(eng::fontShowing(kLatinFont, "日本語 \U000E0100"), kLatinFont);
  eng::setFallbackFonts({});
  EXPECT_EQ(eng::fontShowing(kLatinFont, "こんにちは"), kLatinFont);
  eng::setFallbackFonts({kJapaneseFont});
}

}  // namespace
