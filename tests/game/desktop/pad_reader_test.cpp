// The gamepads as the window reads them, through SDL's virtual joystick: a pad plugged in at any
// time is heard at once, its buttons by SDL's names, the left stick as the d-pad with a dead zone
// and a margin, the stick and the d-pad together as one direction, and the pad pulled out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "desktop/pad_reader.h"
#include "engine/control_device.h"
#include "virtual_pad.h"

namespace {

// The pad lines the reader makes of what SDL has queued (without their times).
std::vector<std::string> padLines(desktop::PadReader& reader) {
  std::vector<std::string> lines;
  SDL_Event e;
  // Empties the queue, since anything left behind would show up in the next call's result. One SDL
  // event may give several lines or none, so the result is one flat list in the order read.
  while (SDL_PollEvent(&e)) {
    for (const eng::ReplayEvent& read : reader.read(e)) {
      const std::string line = eng::formatReplayEvent(read);
      // Cuts through the first space, which ends the time: "0.083 pad a down" becomes "pad a
      // down". The expected lines then don't depend on when the test ran.
      lines.push_back(line.substr(line.find(' ') + 1));
    }
  }
  return lines;
}

class PadReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failure here keeps the test body from running, but TearDown still runs.
    ASSERT_TRUE(reader_.open());
    SDL_PumpEvents();
    // Drops whatever opening the reader or an earlier test left queued, so that the first line a
    // test sees comes from its own pad.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // The control device is set through a free function and outlives the fixture, so it is put back
  // to the keys for the next test.
  void TearDown() override { eng::useControlDevice(eng::ControlDevice::Keys); }
  desktop::PadReader reader_;
};

TEST_F(PadReaderTest, ButtonsStickAndPlugsAsPadLines) {
  using A = SDL_GameControllerAxis;
  auto pad = std::make_unique<virtual_pad::Pad>();
  ASSERT_TRUE(pad->plugged());
  SDL_PumpEvents();
  ASSERT_EQ(padLines(reader_), std::vector<std::string>{"pad plug"}) << "a pad plugged in during play";
  // kEdge lies between the two thresholds: too little to start a direction from rest, enough to
  // keep one already held. This needs kPointsFrom to be more than 500 above kLetsGoBelow.
  constexpr int kIn = desktop::PadReader::kPointsFrom + 500, kEdge = desktop::PadReader::kLetsGoBelow + 500;
  // The steps share one pad and reader, so each starts from the state the one before left;
  // reordering them changes the expected lines. An empty list means that nothing may be reported.
  const struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> lines;
  } steps[] = {
      {"A down", [&] { pad->button(SDL_CONTROLLER_BUTTON_A, true); }, {"pad a down"}},
      {"A up", [&] { pad->button(SDL_CONTROLLER_BUTTON_A, false); }, {"pad a up"}},
      {"Start", [&] { pad->press(SDL_CONTROLLER_BUTTON_START); }, {"pad start down", "pad start up"}},
      {"the guide button is the system's", [&] { pad->press(SDL_CONTROLLER_BUTTON_GUIDE); }, {}},
      {"the stick within its dead zone", [&] { pad->axis(SDL_CONTROLLER_AXIS_LEFTX, kEdge); }, {}},
      {"the stick pushed right", [&] { pad->axis(SDL_CONTROLLER_AXIS_LEFTX, kIn); }, {"pad dpright down"}},
      {"easing on the edge keeps it", [&] { pad->axis(SDL_CONTROLLER_AXIS_LEFTX, kEdge); }, {}},
      {"the d-pad right too", [&] { pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); }, {}},
      {"the stick let go, the d-pad holds", [&] { pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 0); }, {}},
      {"the d-pad let go", [&] { pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false); }, {"pad dpright up"}},
      {"the stick up (SDL's y grows down)", [&] { pad->axis(SDL_CONTROLLER_AXIS_LEFTY, -kIn); }, {"pad dpup down"}},
      {"swung straight to the left",
       [&] {
         // Both axes move before the queue is read, and the old direction must be released before
         // the new one is pressed.
         pad->axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
         pad->axis(SDL_CONTROLLER_AXIS_LEFTX, -kIn - 1000);
       },
       {"pad dpup up", "pad dpleft down"}},
      {"the right stick is not the d-pad", [&] { pad->axis(A(SDL_CONTROLLER_AXIS_RIGHTX), kIn); }, {}},
      {"the left stick home", [&] { pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 0); }, {"pad dpleft up"}},
      {"the shoulders",
       [&] { pad->press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER); },
       {"pad rightshoulder down", "pad rightshoulder up"}},
      {"pulled out", [&] { pad->unplug(); }, {"pad unplug"}},
  };
  for (const Step& s : steps) {
    s.act();
    SDL_PumpEvents();
    EXPECT_EQ(padLines(reader_), s.lines) << s.what;
  }
  // The new pad is built before the assignment destroys the old one, which the last step has
  // already unplugged.
  pad = std::make_unique<virtual_pad::Pad>();
  SDL_PumpEvents();
  EXPECT_EQ(padLines(reader_), std::vector<std::string>{"pad plug"}) << "plugged in again";
  pad->press(SDL_CONTROLLER_BUTTON_B);
  SDL_PumpEvents();
  EXPECT_EQ(padLines(reader_), (std::vector<std::string>{"pad b down", "pad b up"}));
}

}  // namespace
