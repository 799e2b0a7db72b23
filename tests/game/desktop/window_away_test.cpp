// A window minimised or hidden sends the game to the background once, and restoring or showing
// it brings the game back once, whichever of the two events the window system sends.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/window_input.h"
#include "window_events.h"

namespace {

TEST(WindowAway, MinimisedOrHiddenIsTheBackgroundAndRestoredOrShownTheForeground) {
  using K = eng::ReplayEvent;
  desktop::WindowInputReader reader([](int x, int y) { return eng::Vec2(float(x), float(y)); });
  const struct Step {
    Uint8 event;
    std::vector<K::Kind> handed;
  } steps[] = {
      {SDL_WINDOWEVENT_SHOWN, {}},  // the window opening: nothing to bring back
      {SDL_WINDOWEVENT_HIDDEN, {K::Background}},
      {SDL_WINDOWEVENT_MINIMIZED, {}},  // gone already
      {SDL_WINDOWEVENT_SHOWN, {K::Foreground}},
      {SDL_WINDOWEVENT_RESTORED, {}},  // back already
      {SDL_WINDOWEVENT_MINIMIZED, {K::Background}},
      {SDL_WINDOWEVENT_HIDDEN, {}},
      {SDL_WINDOWEVENT_RESTORED, {K::Foreground}},
      {SDL_WINDOWEVENT_SHOWN, {}},
  };
  int n = 0;
  for (const Step& s : steps) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = s.event;
    const desktop::WindowInput in = reader.read(e, false);
    std::vector<K::Kind> kinds;
    for (const eng::ReplayEvent& handed : in.events) kinds.push_back(handed.kind);
    EXPECT_EQ(kinds, s.handed) << "step " << n++;
  }
}

}  // namespace
