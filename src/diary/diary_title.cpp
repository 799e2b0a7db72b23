/*
 * Sets the text before measuring it, then shrinks whatever is wider than 94% of the screen.
 */
#include "diary/diary_title.h"

#include <algorithm>

#include "engine/label.h"

void showDiaryTitle(eng::Label* title, const std::string& text, float screenWidth) {
  title->setString(text);
  const float width = title->getContentSize().width, room = 0.94f * screenWidth;
  title->setScale(width > room ? room / width : 1.0f);
}
