#include "engine/line_breaks.h"

namespace eng {

namespace {

// The code point at s[i] of a UTF-8 text and its length in bytes; a broken byte counts alone.
char32_t codePointAt(const std::string& s, size_t i, size_t* length) {
  const auto b = static_cast<unsigned char>(s[i]);
  const size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (n == 1 || i + n > s.size()) {
    *length = 1;
    return b;
  }
  char32_t c = b & (0xFF >> (n + 1));
  for (size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  *length = n;
  return c;
}

// Kana, ideographs, their punctuation and the full-width forms: written without spaces.
bool writtenWithoutSpaces(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// No line starts with these (closing marks, small kana, the long vowel mark)...
bool staysWithWhatIsBefore(char32_t c) {
  static const std::u32string kMarks =
      U"、。，．・：；？！）」』】〕〉》ーゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
  return kMarks.find(c) != std::u32string::npos;
}

// ...and none ends with these (opening brackets).
bool staysWithWhatFollows(char32_t c) {
  static const std::u32string kMarks = U"（「『【〔〈《";
  return kMarks.find(c) != std::u32string::npos;
}

// The pieces of a word between which it may break.
std::vector<std::string> breakablePieces(const std::string& word) {
  std::vector<std::string> pieces;
  std::string piece;
  char32_t before = 0;
  for (size_t i = 0; i < word.size();) {
    size_t length = 1;
    const char32_t c = codePointAt(word, i, &length);
    const bool mayBreak = !piece.empty() && (writtenWithoutSpaces(before) || writtenWithoutSpaces(c)) &&
                          !staysWithWhatIsBefore(c) && !staysWithWhatFollows(before);
    if (mayBreak) pieces.push_back(std::move(piece)), piece.clear();
    piece.append(word, i, length);
    before = c;
    i += length;
  }
  pieces.push_back(std::move(piece));
  return pieces;
}

}  // namespace

std::vector<std::string> wrapText(const std::string& line, int maxWidth, const TextWidth& width) {
  std::vector<std::string> lines;
  std::string current;
  auto place = [&](const std::string& piece, const char* joint) {
    const std::string candidate = current.empty() ? piece : current + joint + piece;
    if (current.empty() || width(candidate) <= maxWidth) {
      current = candidate;
    } else {
      lines.push_back(current);
      current = piece;
    }
  };
  size_t pos = 0;
  for (;;) {
    const size_t space = line.find(' ', pos);
    const std::string word = line.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
    if (width(word) <= maxWidth) {
      place(word, " ");
    } else {
      const char* joint = " ";
      for (const std::string& piece : breakablePieces(word)) {
        place(piece, joint);
        joint = "";
      }
    }
    if (space == std::string::npos) break;
    pos = space + 1;
  }
  lines.push_back(current);
  return lines;
}

}  // namespace eng
