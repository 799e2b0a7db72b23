// Wrapping lines to a width: at spaces as always, and inside a Japanese word too wide for a line,
// between its characters but never before a closing mark or after an opening bracket. Widths
// here count code points, one a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/line_breaks.h"

namespace {

int codePoints(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

struct WrapCase {
  const char* what;
  std::string line;
  int width;
  std::vector<std::string> lines;
};

TEST(LineBreaks, WrapsAtSpacesAndBetweenCharactersOfWordsTooWide) {
  const WrapCase cases[] = {
      {"fits whole", "hello world", 20, {"hello world"}},
      {"breaks at the space", "hello world", 7, {"hello", "world"}},
      {"a long latin word stays whole", "abcdefghij and", 4, {"abcdefghij", "and"}},
      {"a leading space is dropped as before", " abc", 5, {"abc"}},
      {"a Japanese word that fits keeps to its own line", "Sound 音楽をかける", 6, {"Sound", "音楽をかける"}},
      {"a Japanese line breaks between characters", "ありがとうございます", 4, {"ありがと", "うござい", "ます"}},
      {"no line starts with a closing mark", "あいう。えお", 3, {"あい", "う。え", "お"}},
      {"no line ends with an opening bracket", "あ「いう」", 2, {"あ", "「い", "う」"}},
      {"the broken word starts on the line before when it fits", "ab あいうえお", 4, {"ab あ", "いうえお"}},
      {"latin inside a Japanese word stays whole", "SDLとあそぶ", 4, {"SDLと", "あそぶ"}},
  };
  for (const WrapCase& c : cases) EXPECT_EQ(eng::wrapText(c.line, c.width, codePoints), c.lines) << c.what;
}

}  // namespace
