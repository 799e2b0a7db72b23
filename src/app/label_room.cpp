/*
 * Scales a label down to the room its anchor and place leave it.
 */
#include "app/label_room.h"

#include <algorithm>

#include "engine/label.h"

void fitLabelInSpan(eng::Label* label, float anchorX, float x, float spanWidth, float margin) {
  const bool centred = anchorX > 0 && anchorX < 1;
  const float side = anchorX >= 1 ? x : anchorX <= 0 ? 1 - x : 2 * std::min(x, 1 - x);
  const float room = side * spanWidth - (centred ? 2 : 1) * margin;
  const float width = label->getContentSize().width;
  // With no room left the scale would be zero or negative, so the size stays.
  if (width > room && room > 0) label->setScale(room / width);
}
