// The window's place between runs: kept in the settings store without the trace hearing of it,
// and put back within the screens there are, a window that would land off screen on the main one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/window_place.h"
#include "engine/settings.h"
#include "shared/temp_folder.h"

namespace {

using desktop::WindowPlace;

TEST(WindowPlace, IsPutBackWithinTheScreensThereAre) {
  const std::vector<eng::Rect> two = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* what;
    WindowPlace kept, placed;
  };
  const Case cases[] = {
      {"where it was", {100, 30, 600, 1000, false}, {100, 30, 600, 1000, false}},
      {"on the second screen", {2000, 10, 480, 800, false}, {2000, 10, 480, 800, false}},
      {"taller than its screen", {100, 80, 600, 1400, false}, {100, 0, 600, 1050, false}},
      {"partly past the right edge", {1600, 200, 480, 800, true}, {1440, 200, 480, 800, true}},
      {"on a screen that is gone", {4000, 3000, 480, 800, false}, {720, 125, 480, 800, false}},
      {"above every screen", {100, -900, 480, 800, false}, {720, 125, 480, 800, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::placeOnScreens(c.kept, two), c.placed) << c.what;
  EXPECT_EQ(desktop::placeOnScreens({5, 6, 700, 900, true}, {}), (WindowPlace{5, 6, 700, 900, true}))
      << "no screen to ask: as it was";
}

TEST(WindowPlace, IsKeptInTheStoreUnheardByTheTrace) {
  const std::string dir = florbintest::makeTempFolder("florbin-place");
  {
    eng::Settings s;
    ASSERT_TRUE(s.open(dir + "/settings.sqlite"));
    EXPECT_EQ(desktop::keptWindowPlace(s), std::nullopt) << "nothing kept on a first run";
    int heard = 0;
    s.setObserver([&](const std::string&, const std::string&) { ++heard; });
    desktop::keepWindowPlace(s, {30, 40, 600, 1000, true});
    EXPECT_EQ(heard, 0);
  }
  eng::Settings s;
  ASSERT_TRUE(s.open(dir + "/settings.sqlite"));
  EXPECT_EQ(desktop::keptWindowPlace(s), (WindowPlace{30, 40, 600, 1000, true}));
  s.setInt("Window_Width", 5);  // no window's size
  EXPECT_EQ(desktop::keptWindowPlace(s), std::nullopt);
  std::filesystem::remove_all(dir);
}

}  // namespace
