/*
 * Shrinks result labels that are too wide; the room functions supply the limits to pass in.
 */
#include "games/result_text_fit.h"

#include "engine/label.h"

void fitLabelWidth(eng::Label* label, float maxWidth) {
  const float width = label->getContentSize().width;
  // The content width excludes scale: 600 in room for 450 gives 0.75.
  if (width > maxWidth) label->setScale(maxWidth / width);
}

float shownWidth(const eng::Label* label) { return label->getContentSize().width * label->getScaleX(); }

float bestValueRoom(float screenWidth) { return (0.98f * screenWidth - screenWidth / 2) / 1.05f; }

float centreNumberRoom(float screenWidth) { return 0.94f * screenWidth; }
