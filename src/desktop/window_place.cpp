/*
 * Stores a window's place as five integer settings, and fits a place to a list of screen boxes.
 * keptWindowPlace checks the size it reads but not the position, so its result may lie off every
 * screen until placeOnScreens has moved it. keepWindowPlace writes what it is given, so the limits
 * on a side apply on reading alone.
 */
#include "desktop/window_place.h"

#include <algorithm>

#include "engine/settings.h"

namespace desktop {

namespace {

constexpr const char* kX = "Window_X";
constexpr const char* kY = "Window_Y";
constexpr const char* kWidth = "Window_Width";
constexpr const char* kHeight = "Window_Height";
constexpr const char* kFullscreen = "Window_Fullscreen";
// No side of a window is kept outside these.
constexpr int kSmallestSide = 100, kLargestSide = 16384;

float overlap(const eng::Rect& a, const eng::Rect& b) {
  const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
  const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
  // Both spans are tested because boxes apart on both axes give two negative numbers, whose
  // product would pass for a shared area.
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

std::optional<WindowPlace> keptWindowPlace(const eng::Settings& settings) {
  // A missing position or fullscreen flag reads as 0, but without both sides there is no place.
  if (!settings.has(kWidth) || !settings.has(kHeight)) return std::nullopt;
  WindowPlace place{settings.getInt(kX, 0), settings.getInt(kY, 0), settings.getInt(kWidth, 0),
                    settings.getInt(kHeight, 0), settings.getInt(kFullscreen, 0) != 0};
  const auto sideOk = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  if (!sideOk(place.width) || !sideOk(place.height)) return std::nullopt;
  return place;
}

void keepWindowPlace(eng::Settings& settings, const WindowPlace& place) {
  settings.setIntUnheard(kX, place.x);
  settings.setIntUnheard(kY, place.y);
  settings.setIntUnheard(kWidth, place.width);
  settings.setIntUnheard(kHeight, place.height);
  settings.setIntUnheard(kFullscreen, place.fullscreen ? 1 : 0);
}

WindowPlace placeOnScreens(WindowPlace kept, const std::vector<eng::Rect>& screens) {
  if (screens.empty()) return kept;
  const eng::Rect window(float(kept.x), float(kept.y), float(kept.width), float(kept.height));
  // The screen that holds most of the window; the main one when none holds any of it.
  size_t best = 0;
  float most = 0;
  for (size_t i = 0; i < screens.size(); ++i) {
    const float shared = overlap(window, screens[i]);
    // Strictly more, so on a tie the earlier screen in the list wins.
    if (shared > most) most = shared, best = i;
  }
  const eng::Rect& screen = screens[best];
  WindowPlace placed = kept;
  // Shrunk first, since the limits below use the new size: 2000 wide at x 300 on a screen spanning
  // 0 to 1920 becomes 1920 wide, which makes right 0 and so x 0.
  placed.width = std::clamp(kept.width, 1, std::max(1, int(screen.size.width)));
  placed.height = std::clamp(kept.height, 1, std::max(1, int(screen.size.height)));
  const int left = int(screen.minX()), top = int(screen.minY());
  const int right = int(screen.maxX()) - placed.width, bottom = int(screen.maxY()) - placed.height;
  if (most <= 0) {
    placed.x = left + (right - left) / 2;
    placed.y = top + (bottom - top) / 2;
  } else {
    placed.x = std::clamp(kept.x, left, right);
    placed.y = std::clamp(kept.y, top, bottom);
  }
  return placed;
}

}  // namespace desktop
