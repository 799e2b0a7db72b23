// Where a line of text breaks when it is wrapped to a width: at spaces, and inside a word too
// wide for a line of its own, between the characters of scripts written without spaces
// (Japanese, Chinese), never before closing punctuation nor after an opening bracket.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

// The width of a piece of text, in the units of the width it is wrapped to.
using TextWidth = std::function<int(const std::string&)>;

// The lines of `line` no wider than `maxWidth` where it can break; a word with no break inside
// stays whole on a line of its own, wider than the rest.
std::vector<std::string> wrapText(const std::string& line, int maxWidth, const TextWidth& width);

}  // namespace eng
