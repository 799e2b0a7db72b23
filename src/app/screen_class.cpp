// The three screen classes and the choice among them by the frame height.
#include "app/screen_class.h"

namespace {

// One art folder: the screen it was drawn for and its folder name.
struct ScreenClassEntry {
  eng::Size size;
  char folder[100];
};

constexpr ScreenClassEntry kSmall{{320, 480}, "320x480"};
constexpr ScreenClassEntry kMedium{{480, 800}, "480x800"};
constexpr ScreenClassEntry kLarge{{800, 1280}, "800x1280"};

const ScreenClassEntry& entryForHeight(float height) {
  if (height > 800) return kLarge;
  if (height > 480) return kMedium;
  return kSmall;
}

}  // namespace

ScreenClass chooseScreenClass(eng::Size frame) {
  const ScreenClassEntry& entry = entryForHeight(frame.height);
  float heightRatio = entry.size.height / frame.height;
  float widthRatio = entry.size.width / frame.width;
  ScreenClass chosen;
  chosen.size = entry.size;
  chosen.folder = entry.folder;
  chosen.contentScaleFactor = heightRatio > widthRatio ? widthRatio : heightRatio;
  return chosen;
}
