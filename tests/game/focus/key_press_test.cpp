// A button pressed by keys does exactly what a tap on it does: two runs of the same game from
// the same start, one tapping the button, the other tabbing to it and pressing Return, write
// the same trace (sounds, settings, host calls, scenes, notices) apart from the focus's lines.
#include <gtest/gtest.h>

#include <string>

#include "focus/focus_steps.h"

namespace {

using focus_test::KeysWorld;
using focus_test::Steps;

struct PressCase {
  const char* scene;
  Steps before;        // by keys, in both runs
  const char* button;  // then tapped in one run, pressed by keys in the other
};

std::string afterPressing(const PressCase& c, bool byKeys) {
  KeysWorld keys(c.scene);
  keys.play(c.before);
  if (byKeys) {
    EXPECT_TRUE(keys.tabTo(c.button)) << c.button;
    keys.world().engine().keyPressed("Return");
  } else {
    const eng::Vec2 p = keys.middleOf(c.button);
    EXPECT_NE(p, eng::Vec2{}) << c.button;
    keys.world().tap(p.x, p.y, 0);
  }
  keys.world().advance(3.0);
  return keys.traceWithoutFocus();
}

TEST(KeyPress, DoesWhatATapOnTheButtonDoes) {
  const PressCase cases[] = {
      {"home", {"wait 8"}, "home/games"},
      {"home", {"wait 8"}, "home/mood-diary"},
      {"home", {"wait 8"}, "home/chat"},
      {"home", {"wait 8"}, "home/arrow"},
      {"home", {"wait 8", "press home/games"}, "home/close"},
      {"home", {"wait 8", "press home/games"}, "home/sound-on-off"},
      {"home", {"wait 8", "press home/games"}, "home/touch-me-icon-badge"},
      {"home", {"wait 8", "press home/games", "press home/spider-drop-icon"}, "rulescard/play"},
      {"home", {"wait 8", "press home/chat"}, "home/no-flat"},
      {"touchme", {}, "touchme/pause-p"},
      {"spiderdrop", {"press spiderdrop/pause-p"}, "pause/home"},
      {"swipeme", {"press swipeme/replay"}, "swipeme/yes"},
      {"swipemeresult", {}, "swipemeresult/replay"},
      {"rescuemeresult", {}, "rescuemeresult/share"},
      {"statistic", {}, "diary/history"},
      {"statistic", {"press diary/history"}, "diary/close"},
      {"about", {}, "about/home"},
      {"records", {}, "records/export"},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.button);
    const std::string tapped = afterPressing(c, false), pressed = afterPressing(c, true);
    EXPECT_EQ(pressed, tapped);
    EXPECT_NE(tapped.find('\n'), std::string::npos);
  }
}

}  // namespace
