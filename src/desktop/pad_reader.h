// The gamepads as SDL's game controller API sees them, read into the game's pad events: a pad
// plugged in at any time is opened at once ("pad plug"), one pulled out is closed ("pad
// unplug"); its buttons go down and up by SDL's names; the left stick stands for the d-pad,
// pointing one way at a time once it leaves its dead zone, and letting go when it comes back
// (with a margin, so that a stick resting on the edge does not flicker). A d-pad direction that
// the stick points too goes down once and up when both have let go.
#pragma once
#include <map>
#include <vector>

#include "engine/replay.h"

union SDL_Event;
struct _SDL_GameController;

namespace desktop {

class PadReader {
 public:
  // The stick's travel (of SDL's 32767) at which it points, and below which it lets go.
  static constexpr int kPointsFrom = 16000, kLetsGoBelow = 11000;
  PadReader() = default;
  ~PadReader();
  PadReader(const PadReader&) = delete;
  PadReader& operator=(const PadReader&) = delete;
  // Starts SDL's game controllers; the pads already there come as plug events. False (with a
  // log line) when SDL cannot: the game plays on without pads.
  bool open();
  // The pad events one SDL event means (none for an event of another kind).
  std::vector<eng::ReplayEvent> read(const SDL_Event& e);
  // Forgets what is held (the window lost the focus, and the game let go of it): a button
  // pressed on the way back goes down afresh.
  void letGo();

 private:
  enum Source : unsigned { DPad = 1, Stick = 2 };
  std::vector<eng::ReplayEvent> plugged(int deviceIndex);
  std::vector<eng::ReplayEvent> unplugged(int instance);
  std::vector<eng::ReplayEvent> button(int instance, int button, bool down);
  std::vector<eng::ReplayEvent> stick(int instance, int axis, int value);
  // A direction's source goes down or up: the pad event, when the direction as a whole changes.
  void direction(const char* name, Source source, bool down, std::vector<eng::ReplayEvent>* out);
  bool opened_ = false;
  std::map<int, _SDL_GameController*> pads_;    // by SDL's instance id
  std::map<int, int> stickX_, stickY_;          // each pad's left stick
  const char* stickPoints_ = nullptr;           // the direction the stick points, if any
  std::map<std::string, unsigned> directions_;  // the d-pad directions down, and by what
};

}  // namespace desktop
