// The keyboard focus in every scene, card and dialog of the game: the buttons Tab goes through,
// in order, each reached from the scene's start by keys alone (Tab to a button, Return to press
// it), as a player without a mouse would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "focus/focus_steps.h"

namespace {

using focus_test::KeysWorld;
using focus_test::Steps;

// One row of the table: open the scene, play the steps by keys, then compare the focus order. The
// text in what only labels a failure.
struct OrderCase {
  const char* what;
  const char* scene;
  Steps steps;
  // Compared as a whole, so a missing, extra or misplaced button fails the case. Empty means that
  // Tab has no button to go to.
  std::vector<std::string> order;  // the names in Tab order at the end
};

TEST(FocusOrder, EveryScenesButtonsInTabOrder) {
  // An open card or dialog replaces the buttons beneath it: after "press home/touch-me-icon" only
  // the two rulescard names remain of the chooser's sixteen. SwipeMe's dialog differs in that
  // swipeme/pause-p stays in the order ahead of the answers, while home and replay drop out. A new
  // button in one of these scenes needs its name added at its Tab position.
  const OrderCase cases[] = {
      {"the room once its greeting has gone",
       "home",
       {"wait 8"},
       {"home/chat", "home/games", "home/food", "home/drinks", "home/shower", "home/mood-diary", "home/arrow"}},
      {"the game chooser: each game's tile, its \"?\" badge, the settings row, close",
       "home",
       {"wait 8", "press home/games"},
       {"home/rescue-me-icon", "home/rescue-me-icon-badge", "home/touch-me-icon", "home/touch-me-icon-badge",
        "home/spider-drop-icon", "home/spider-drop-icon-badge", "home/swipe-me-icon", "home/swipe-me-icon-badge",
        "home/language", "home/records", "home/sound-on-off", "home/music-on-off", "home/fullscreen", "home/keys",
        "home/about", "home/close"}},
      {"a rules card over the chooser",
       "home",
       {"wait 8", "press home/games", "press home/touch-me-icon"},
       {"rulescard/close", "rulescard/play"}},
      {"the callout's question", "home", {"wait 8", "press home/chat"}, {"home/yes-flat", "home/no-flat"}},
      {"the food tray (its foods are dragged, not pressed)", "home", {"wait 8", "press home/food"}, {"home/arrow"}},
      {"the key-help card over the room (closed by Esc, F1 or a tap)", "home", {"wait 8", "help"}, {}},
      {"the pause card", "touchme", {"press touchme/pause-p"}, {"pause/home", "pause/resume"}},
      {"SwipeMe's play", "swipeme", {}, {"swipeme/home", "swipeme/pause-p", "swipeme/replay"}},
      {"SwipeMe's dialog", "swipeme", {"press swipeme/replay"}, {"swipeme/pause-p", "swipeme/yes", "swipeme/no"}},
      {"TouchMe's result", "touchmeresult", {}, {"touchmeresult/home", "touchmeresult/replay"}},
      {"SpiderDrop's result", "spiderdropresult", {}, {"spiderdropresult/home", "spiderdropresult/replay"}},
      {"SwipeMe's result", "swipemeresult", {}, {"swipemeresult/home", "swipemeresult/replay"}},
      {"RescueMe's result",
       "rescuemeresult",
       {},
       {"rescuemeresult/home", "rescuemeresult/replay", "rescuemeresult/share"}},
      {"the diary", "statistic", {}, {"diary/home", "diary/history"}},
      {"the diary's history", "statistic", {"press diary/history"}, {"diary/close"}},
      {"About", "about", {}, {"about/home"}},
      {"the records: the stickers row by row, then the buttons",
       "records",
       {},
       {"records/first-touch",  "records/spider-spotter", "records/first-swipe",   "records/little-rescuer",
        "records/money-maker",  "records/spider-dodger",  "records/bubble-popper", "records/board-sweeper",
        "records/angel-friend", "records/angel-guard",    "records/angel-hero",    "records/week-of-moods",
        "records/gourmet",      "records/taster",         "records/good-cook",     "records/squeaky-clean",
        "records/giggle-box",   "records/old-friends",    "records/export",        "records/home",
        "records/import"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts a world of its own, so no open card, focus or elapsed time carries over,
    // and the steps have to lead all the way from the scene's start.
    KeysWorld keys(c.scene);
    keys.play(c.steps);
    EXPECT_EQ(keys.focus().names(), c.order);
  }
}

}  // namespace

namespace {

// A card or dialog opened by a key press brings the ring to its answer at once.
TEST(FocusOrder, ACardOpenedByKeysTakesTheFocusToItsAnswer) {
  // Each row is two pairs: the scene with the step that opens the card, then the name expected to
  // hold the focus, in the second half of the second pair. The answer need not come first in Tab
  // order: the pause card lists pause/home before pause/resume, yet the focus belongs on
  // pause/resume.
  const std::pair<const char*, const char*> cases[][2] = {
      {{"touchme", "press touchme/pause-p"}, {"", "pause/resume"}},
      {{"swipeme", "press swipeme/replay"}, {"", "swipeme/yes"}},
      {{"statistic", "press diary/history"}, {"", "diary/close"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0].first);
    focus_test::KeysWorld keys(c[0].first);
    // Only the opening press is played, with no Tab after it, so the focus must have moved by
    // itself.
    keys.play({c[0].second});
    EXPECT_EQ(keys.focus().focusedName(), c[1].second);
  }
}

}  // namespace
