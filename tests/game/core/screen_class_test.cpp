// The art folder and content scale factor chosen for a frame size.
#include <gtest/gtest.h>

#include "app/screen_class.h"

namespace {

struct Case {
  eng::Size frame;
  const char* folder;
  float factor;
};

TEST(ScreenClass, ChoosesFolderByHeightAndTheSmallerRatio) {
  const Case cases[] = {
      {{720, 1280}, "800x1280", 1.0f},             // min(1280/1280, 800/720)
      {{1080, 1920}, "800x1280", 1280.0f / 1920},  // the height ratio is the smaller
      {{480, 800}, "480x800", 1.0f},
      {{320, 480}, "320x480", 1.0f},
      {{300, 480}, "320x480", 1.0f},            // exactly 480 is still small
      {{320, 481}, "480x800", 1.5f},            // 481 is medium: min(800/481, 480/320)
      {{600, 800}, "480x800", 480.0f / 600},    // exactly 800 is still medium; width ratio smaller
      {{500, 801}, "800x1280", 1280.0f / 801},  // 801 is large: min(1.598, 1.6)
      {{1440, 2560}, "800x1280", 0.5f},         // taller than the art: enlarged
      {{1280, 720}, "480x800", 480.0f / 1280},  // landscape is classed by its height
      {{800, 480}, "320x480", 320.0f / 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
    ScreenClass chosen = chooseScreenClass(c.frame);
    EXPECT_EQ(chosen.folder, c.folder);
    EXPECT_FLOAT_EQ(chosen.contentScaleFactor, c.factor);
  }
}

TEST(ScreenClass, ReportsTheClassSize) {
  EXPECT_EQ(chooseScreenClass({320, 480}).size, eng::Size(320, 480));
  EXPECT_EQ(chooseScreenClass({480, 800}).size, eng::Size(480, 800));
  EXPECT_EQ(chooseScreenClass({720, 1280}).size, eng::Size(800, 1280));
}

}  // namespace
