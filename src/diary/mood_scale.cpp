// The mood scale: its lines and faces, the pointer that follows the finger's height, and
// keeping today's value for the room.
#include <cstdio>

#include "diary/diary_dates.h"
#include "diary/mood_geometry.h"
#include "diary/mood_history.h"
#include "diary/statistic.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch.h"

namespace {
const char* const kValueFont = "fonts/Excalibur Logotype Normal.ttf";
const char* const kMajorLine = "statistic/horizontal_line1.jpg";
const char* const kMinorLine = "statistic/horizontal_line2.jpg";
// Heights of the minor lines, as fractions of the scale (tags 4 to 11 in this order).
const float kMinorLineFractions[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 0.9f};

std::string moodText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}
}  // namespace

void Statistic::createMoodScale() {
  moodScale = eng::Sprite::create("statistic/vertical_line.jpg");
  eng::Size scale = moodScale->getContentSize();
  moodScale->setPosition(screenCenter.x, screenCenter.y + 0.05f * scale.height);
  addChild(moodScale, kMoodScale_Tag, kMoodScale_Tag);

  // The lines end at the scale's right edge and reach to the left.
  const float majorHeights[] = {scale.height, 0.5f * scale.height, 0};
  for (int i = 0; i < 3; ++i) {
    eng::Sprite* line = eng::Sprite::create(kMajorLine);
    line->setPosition(scale.width - 0.5f * line->getContentSize().width, majorHeights[i]);
    moodScale->addChild(line, i + 1, i + 1);
  }
  int tag = 4;
  for (float fraction : kMinorLineFractions) {
    eng::Sprite* line = eng::Sprite::create(kMinorLine);
    line->setPosition(scale.width - 0.5f * line->getContentSize().width, fraction * scale.height);
    moodScale->addChild(line, tag, tag);
    ++tag;
  }

  // The faces sit left of the lines: happy at the top, neutral in the middle, sad at the bottom.
  float majorLineWidth = moodScale->getChildByTag(1)->getContentSize().width;
  struct Face {
    const char* file;
    float height;
    int tag;
  };
  const Face faces[] = {{"statistic/yoohoodle_face.png", scale.height, kHappyFace_Tag},
                        {"statistic/zero_face.png", 0.5f * scale.height, kZeroFace_Tag},
                        {"statistic/sad_face.png", 0, kSadFace_Tag}};
  for (const Face& f : faces) {
    eng::Sprite* face = eng::Sprite::create(f.file);
    face->setPosition(-0.65f * face->getContentSize().width - majorLineWidth, f.height);
    moodScale->addChild(face, f.tag, f.tag);
    if (f.tag == kZeroFace_Tag) zeroFace = face;
  }
}

void Statistic::createMoodPointer() {
  moodValue = storedMood(diaryToday());
  keptMoodValue = moodValue;
  eng::Size scale = moodScale->getContentSize();
  moodPointer = eng::Sprite::create("statistic/callout_pointer.png");
  eng::Size pointer = moodPointer->getContentSize();
  moodPointer->setPosition(scale.width + 0.5f * pointer.width, moodHeight(moodValue, scale.height));
  moodScale->addChild(moodPointer, kPointer_Tag, kPointer_Tag);

  valueLabel = eng::Label::createWithTTF(moodText(moodValue), kValueFont, 16 * scaleFactor);
  valueLabel->setAnchorPoint({0.5f, 0.5f});
  valueLabel->setPosition(0.67f * pointer.width, 0.475f * pointer.height);
  moodPointer->addChild(valueLabel, kValueLabel_Tag, kValueLabel_Tag);
}

void Statistic::setPointerPosition(eng::Touch* touch, bool save) {
  float sh = moodScale->getContentSize().height;
  eng::Vec2 p = moodScale->convertTouchToNodeSpace(touch);
  // The pointer moves only up and down the scale.
  p.x = moodPointer->getPositionX();
  p.y = clampToScale(p.y, sh);
  moodPointer->setPosition(p);
  moodValue = moodAtHeight(p.y, sh);
  valueLabel->setString(moodText(moodValue));
  if (save) storeTodaysMood();
}

void Statistic::showMoodValue(float value) {
  moodValue = value;
  moodPointer->setPositionY(moodHeight(value, moodScale->getContentSize().height));
  valueLabel->setString(moodText(value));
}

void Statistic::storeTodaysMood() {
  storeMood(diaryToday(), moodValue);
  keptMoodValue = moodValue;
  moodHistory.forget();
  moodSetToday = true;  // the room is told the mood, not read from the store
}
