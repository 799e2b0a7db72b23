// The mouse with no button down is the pointer: the window hands its moves to the game as hover
// events, and a recording keeps where it rested (the last place before the next event, or one
// where it stayed a tooltip's delay before moving on), not every move on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "desktop/recorder.h"
#include "desktop/window_input.h"
#include "window_events.h"

namespace {

TEST(PointerHover, TheMouseWithNoButtonDownIsThePointerAndWithTheButtonTheFinger) {
  using K = eng::ReplayEvent;
  desktop::WindowInputReader reader([](int x, int y) { return eng::Vec2(float(x), float(800 - y)); });
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 20;
  desktop::WindowInput in = reader.read(e, false);
  ASSERT_EQ(in.events.size(), 1u);
  EXPECT_EQ(in.events[0].kind, K::Hover);
  EXPECT_EQ(in.events[0].point, eng::Vec2(10, 780));
  e.motion.state = SDL_BUTTON_RMASK;  // another button held: neither
  EXPECT_TRUE(reader.read(e, false).events.empty());
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  in = reader.read(leave, false);
  ASSERT_EQ(in.events.size(), 1u) << "leaving the window, the pointer is off the frame";
  EXPECT_EQ(in.events[0].kind, K::Hover);
  EXPECT_LT(in.events[0].point.x, 0);
}

TEST(PointerHover, ARecordingKeepsWhereThePointerRested) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("florbin-pointer-rests-" + std::to_string(getpid()) + ".replay"))
                               .string();
  const double step = 1.0 / 60;
  {
    desktop::Recorder recorder;
    ASSERT_TRUE(recorder.start(path, {}));
    eng::ReplayEvent hover;
    hover.kind = eng::ReplayEvent::Hover;
    auto at = [&](float x, long s) {
      hover.point = {x, 100};
      recorder.write(hover, s, step);
    };
    at(10, 0);
    at(20, 5);   // passing by: 10 is not kept
    at(30, 60);  // 20 rested 55 steps, more than the delay: kept
    eng::ReplayEvent down;
    down.kind = eng::ReplayEvent::Down;
    down.point = {30, 100};
    recorder.write(down, 70, step);  // 30 is where the pointer was when the button went down
    at(40, 80);
    at(50, 82);  // the last place, kept when the recording ends
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "0.083 hover 20 100\n1 hover 30 100\n1.166 down 30 100\n1.366 hover 50 100\n");
  std::filesystem::remove(path);
}

}  // namespace
