// The diary's title in the language shown: a translation wider than the screen shows smaller,
// whole; a title that fits (every English one) keeps its size.
#pragma once
#include <string>

namespace eng {
class Label;
}

void showDiaryTitle(eng::Label* title, const std::string& text, float screenWidth);
