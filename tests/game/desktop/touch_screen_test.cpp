// A finger on a touch screen is the game's finger, once: SDL sends a mouse copy of every touch,
// which the window passes over, and a second finger while one is down is no touch at all (the
// game's touch lock refuses a second finger); the mouse and a finger do not take the finger from
// each other. In the window loop, a tap on a button with its mouse copy taps it once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/window_input.h"
#include "window_events.h"

namespace {

SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A mouse event: `which` SDL_TOUCH_MOUSEID is SDL's copy of a touch, 0 the mouse itself.
SDL_Event mouseEvent(Uint32 type, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// What the game is handed, one line an event ("down 160 240").
std::vector<std::string> handed(desktop::WindowInputReader& reader, const SDL_Event& e) {
  std::vector<std::string> out;
  for (const eng::ReplayEvent& g : reader.read(e, false).events) {
    const std::string line = eng::formatReplayEvent(g);
    out.push_back(line.substr(line.find(' ') + 1));
  }
  return out;
}

TEST(TouchScreen, AFingerIsTheFingerOnceAndASecondFingerIsNoTouch) {
  // A window of 320x480 coordinates showing the frame 1:1 (the frame's y grows upwards).
  desktop::WindowInputReader reader([](int x, int y) { return eng::Vec2(float(x), float(480 - y)); },
                                    [](float x, float y, uint32_t) { return eng::Vec2(x * 320, 480 - y * 480); });
  const Uint32 kCopy = SDL_TOUCH_MOUSEID, kMouse = 0;
  const struct Step {
    const char* what;
    SDL_Event event;
    std::vector<std::string> handed;
  } steps[] = {
      {"a finger", fingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f), {"down 160 240"}},
      {"its mouse copy", mouseEvent(SDL_MOUSEBUTTONDOWN, kCopy, 160, 240), {}},
      {"the finger moves", fingerEvent(SDL_FINGERMOTION, 1, 0.25f, 0.5f), {"move 80 240"}},
      {"the copy moves", mouseEvent(SDL_MOUSEMOTION, kCopy, 80, 240), {}},
      {"a second finger", fingerEvent(SDL_FINGERDOWN, 2, 0.9f, 0.9f), {}},
      {"it moves", fingerEvent(SDL_FINGERMOTION, 2, 0.8f, 0.9f), {}},
      {"the mouse pressed meanwhile", mouseEvent(SDL_MOUSEBUTTONDOWN, kMouse, 10, 10), {}},
      {"the mouse let go", mouseEvent(SDL_MOUSEBUTTONUP, kMouse, 10, 10), {}},
      {"the second finger lifts", fingerEvent(SDL_FINGERUP, 2, 0.8f, 0.9f), {}},
      {"the first lifts", fingerEvent(SDL_FINGERUP, 1, 0.25f, 0.75f), {"up 80 120"}},
      {"its copy lifts", mouseEvent(SDL_MOUSEBUTTONUP, kCopy, 80, 360), {}},
      {"still held, the second lifts late", fingerEvent(SDL_FINGERUP, 2, 0.8f, 0.9f), {}},
      {"a finger again", fingerEvent(SDL_FINGERDOWN, 2, 0, 1), {"down 0 0"}},
      {"lifted", fingerEvent(SDL_FINGERUP, 2, 0, 1), {"up 0 0"}},
      {"the mouse", mouseEvent(SDL_MOUSEBUTTONDOWN, kMouse, 20, 30), {"down 20 450"}},
      {"a finger while the mouse is down", fingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f), {}},
      {"that finger moves", fingerEvent(SDL_FINGERMOTION, 3, 0.4f, 0.5f), {}},
      {"that finger lifts", fingerEvent(SDL_FINGERUP, 3, 0.4f, 0.5f), {}},
      {"the mouse let go", mouseEvent(SDL_MOUSEBUTTONUP, kMouse, 20, 30), {"up 20 450"}},
  };
  for (const Step& s : steps) EXPECT_EQ(handed(reader, s.event), s.handed) << s.what;
}

// A finger held when the window loses the focus lifts where it was, once; its own lift later is
// no second release.
TEST(TouchScreen, AFingerHeldWhenTheFocusGoesLiftsOnce) {
  desktop::WindowInputReader reader([](int x, int y) { return eng::Vec2(float(x), float(y)); },
                                    [](float x, float y, uint32_t) { return eng::Vec2(x * 100, y * 100); });
  EXPECT_EQ(handed(reader, fingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.5f)), std::vector<std::string>{"down 50 50"});
  EXPECT_EQ(handed(reader, fingerEvent(SDL_FINGERMOTION, 7, 0.75f, 0.5f)), std::vector<std::string>{"move 75 50"});
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_EQ(handed(reader, lost), (std::vector<std::string>{"up 75 50", "unfocus"}));
  EXPECT_TRUE(handed(reader, fingerEvent(SDL_FINGERUP, 7, 0.75f, 0.5f)).empty());
  EXPECT_EQ(handed(reader, fingerEvent(SDL_FINGERDOWN, 8, 0.1f, 0.2f)), std::vector<std::string>{"down 10 20"});
}

}  // namespace
