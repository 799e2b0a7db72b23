/*
 * Breaks a text into lines with a measuring function given by the caller, and finds a height at
 * which a box stands clear of buttons. wrapToWidth cuts the text at its newlines and hands each
 * stretch to wrapLine, which fills lines word by word and turns to breakWord for a word too wide
 * for a line. clearBottom works apart from these and tries heights from the lowest up.
 */
#include "engine/notice_layout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The length of the UTF-8 letter that starts at `text[i]`.
size_t letterLength(const std::string& text, size_t i) {
  // Starts at 1 so that breakWord moves on even from a stray continuation byte.
  size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

bool isBreakAfter(char c) { return c == '/' || c == '-' || c == '_' || c == '.'; }

// Splits a word too wide for a line into pieces that fit, each as long as it can be.
std::vector<std::string> breakWord(const std::string& word, float widest,
                                   const std::function<float(const std::string&)>& width) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < word.size()) {
    // The first letter is taken unmeasured, so the loop ends even when widest is narrower than a
    // letter.
    size_t fits = start + letterLength(word, start), mark = 0;
    for (size_t end = fits; end < word.size();) {
      const size_t next = end + letterLength(word, end);
      if (width(word.substr(start, next - start)) > widest) break;
      fits = end = next;
      if (isBreakAfter(word[next - 1])) mark = next;
    }
    // The mark counts only when something is left over. At one unit a letter and a widest of 6,
    // "ab/cdefgh" gives "ab/" and then "cdefgh".
    const size_t end = fits < word.size() && mark > start ? mark : fits;
    pieces.push_back(word.substr(start, end - start));
    start = end;
  }
  return pieces;
}

void wrapLine(const std::string& line, float widest, const std::function<float(const std::string&)>& width,
              std::vector<std::string>* out) {
  std::string current;
  size_t pos = 0;
  for (;;) {
    const size_t space = line.find(' ', pos);
    const std::string word = line.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
    const std::string candidate = current.empty() ? word : current + " " + word;
    if (width(candidate) <= widest) {
      current = candidate;
    } else {
      if (!current.empty()) out->push_back(current);
      current.clear();
      if (width(word) <= widest) {
        current = word;
      } else {
        std::vector<std::string> pieces = breakWord(word, widest, width);
        // The last piece stays open so that the words after it can join its line.
        current = pieces.back();
        pieces.pop_back();
        out->insert(out->end(), pieces.begin(), pieces.end());
      }
    }
    if (space == std::string::npos) break;
    pos = space + 1;
  }
  // Pushed even when empty, so a blank line in the text keeps its place.
  out->push_back(current);
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace

std::vector<std::string> wrapToWidth(const std::string& text, float widest,
                                     const std::function<float(const std::string&)>& width) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    wrapLine(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start), widest, width, &lines);
    if (nl == std::string::npos) return lines;
    start = nl + 1;
  }
}

float clearBottom(Size frame, Size box, float bottom, float gap, const std::vector<Rect>& buttons) {
  const float left = std::round((frame.width - box.width) / 2);
  // The places to try, lowest first: where it would be, then just above each button.
  std::vector<float> tries = {bottom};
  for (const Rect& b : buttons)
    if (b.maxY() + gap > bottom) tries.push_back(std::ceil(b.maxY() + gap));
  std::sort(tries.begin(), tries.end());
  for (float y : tries) {
    // The wanted bottom itself is exempt from the half-frame limit. The heights are sorted, so
    // once one is too high the rest are too.
    if (y + box.height > frame.height / 2 && y > bottom) break;
    const Rect at(left, y, box.width, box.height);
    if (std::none_of(buttons.begin(), buttons.end(), [&](const Rect& b) { return overlaps(at, b); })) return y;
  }
  return bottom;
}

}  // namespace eng
