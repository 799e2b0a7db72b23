// Replay scripts: timed input, one event a line:
//   <seconds> down|move|up <x> <y>   <seconds> shot <file.png>
//   <seconds> background             <seconds> foreground       <seconds> quit
//   <seconds> back (the back key)    <seconds> mute             <seconds> unmute
//   <seconds> key <name> (a key by SDL's name: Left, Right, Up, Down, W, A, S, D, P, Escape, F1,
//                         Tab, Return, Space; BackTab for Shift+Tab; the room's N, G, H, O, T, R)
//   <seconds> unfocus (the window lost the focus)
//   <seconds> hover <x> <y> (the pointer resting there with no button down, a desktop mouse)
//   <seconds> pad <button> [down|up] (a gamepad button by SDL's name: a, b, x, y, back, start,
//             leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright; pressed and released,
//             or held down and let go)   <seconds> pad plug|unplug (a gamepad connected, removed)
// Seconds count from the first frame and never decrease; x and y are screen pixels, origin at
// the lower left. Blank lines and lines starting with # are skipped. Times after the longest
// run (24 hours), points far outside any screen, lines over 4096 characters and scripts over
// 64 MiB are refused like any other malformed line.
#pragma once
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

// The longest headless run, in seconds; a replay may not plan an event after it.
constexpr double kLongestRunSeconds = 24 * 3600;
// A touch this far from the origin (in pixels, either axis) is no touch on any screen.
constexpr double kFarthestTouch = 1e6;
constexpr size_t kLongestReplayLine = 4096;
constexpr size_t kLargestReplayBytes = 64u << 20;

struct ReplayEvent {
  enum Kind {
    Down,
    Move,
    Up,
    Shot,
    Background,
    Foreground,
    Quit,
    Back,
    Mute,
    Unmute,
    Key,
    Unfocus,
    Hover,
    Pad
  } kind = Down;
  // For Pad: what the gamepad did (its button, when it is one of the first three, is in `key`).
  enum PadAction { Press, Hold, Release, Plug, Unplug };
  double time = 0;
  Vec2 point;
  std::string file;  // for Shot
  std::string key;   // for Key: SDL's name of the key; for Pad: SDL's name of the button
  PadAction pad = Press;
};

// The keys a replay may press, by SDL's key name: the ones the desktop hands to the game.
bool isReplayKey(const std::string& name);
// The keys a replay may press, as a player reads them: "Left, Right, ... Escape or F1".
std::string replayKeyList();

// The gamepad buttons a replay may press, by SDL's name ("a", "dpup", ...).
bool isReplayPadButton(const std::string& name);
// Those buttons as a player reads them: "a, b, ... dpleft or dpright".
std::string replayPadButtonList();

// Parses a whole script; on the first bad line returns false with "line N: <what is wrong>".
bool parseReplay(const std::string& text, std::vector<ReplayEvent>* out, std::string* error);
// One line of a script, without the newline, as parseReplay reads it back.
std::string formatReplayEvent(const ReplayEvent& e);

}  // namespace eng
