/*
 * Translates each SDL controller event into at most two pad events. read() picks the handler by
 * the event's type. Plain buttons pass straight through, while the d-pad and the left stick both
 * go through direction(), which merges them in directions_. That map and stickPoints_ hold one
 * state for all pads together; only the stick positions are kept per pad. open() starts the SDL
 * subsystem the events come from, and the destructor stops it.
 */
#include "desktop/pad_reader.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/control_device.h"
#include "engine/log.h"

namespace desktop {

namespace {

eng::ReplayEvent padEvent(eng::ReplayEvent::PadAction action, const std::string& button = "") {
  eng::ReplayEvent e;
  e.kind = eng::ReplayEvent::Pad;
  e.pad = action;
  e.key = button;
  return e;
}

// A type not listed here, an unknown one included, counts as Xbox.
eng::PadFamily familyOf(SDL_GameController* pad) {
  switch (SDL_GameControllerGetType(pad)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return eng::PadFamily::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return eng::PadFamily::Nintendo;
    default: return eng::PadFamily::Xbox;
  }
}

bool isDirection(const std::string& name) {
  return name == "dpup" || name == "dpdown" || name == "dpleft" || name == "dpright";
}

// Where a stick at (x, y) points (SDL's y grows downwards), or null in its dead zone. Once it
// points one way it keeps that way until it falls back below the smaller travel, or another
// way passes the larger one.
const char* stickDirection(int x, int y, const char* before) {
  const int ax = std::abs(x), ay = std::abs(y);
  const int travel = ax > ay ? ax : ay;
  // A tie goes to the vertical axis, as ax must be strictly larger. A centred stick gets "dpdown"
  // here, which the travel checks below then drop.
  const char* way = ax > ay ? (x < 0 ? "dpleft" : "dpright") : (y < 0 ? "dpup" : "dpdown");
  if (travel >= PadReader::kPointsFrom) return way;
  // Between the two limits the old way stands even when the other axis is now the larger. With
  // "dpleft" before, (-12000, 13000) stays "dpleft", (-12000, 16500) turns to "dpdown" and (-9000,
  // 10000) lets go.
  return before && travel >= PadReader::kLetsGoBelow ? before : nullptr;
}

bool same(const char* a, const char* b) { return a == b || (a && b && std::string(a) == b); }

}  // namespace

// Pads are closed first, while SDL's controller code still runs. The subsystem is quit only if
// open() started it, since SDL counts starts and quits.
PadReader::~PadReader() {
  for (auto& [instance, pad] : pads_) SDL_GameControllerClose(pad);
  if (opened_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool PadReader::open() {
  if (opened_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    eng::logLine(eng::LogLevel::Warn, "no gamepads: %s", SDL_GetError());
    return false;
  }
  opened_ = true;
  return true;
}

std::vector<eng::ReplayEvent> PadReader::read(const SDL_Event& e) {
  switch (e.type) {
    // SDL gives a device index in `which` when a pad is added, but an instance id in every other
    // controller event. That is why plugged() looks the id up before it stores the pad.
    case SDL_CONTROLLERDEVICEADDED: return plugged(e.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return unplugged(e.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
    case SDL_CONTROLLERAXISMOTION: return stick(e.caxis.which, e.caxis.axis, e.caxis.value);
    default: return {};
  }
}

std::vector<eng::ReplayEvent> PadReader::plugged(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    eng::logLine(eng::LogLevel::Warn, "a gamepad could not be opened: %s", SDL_GetError());
    return {};
  }
  const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads_.count(instance)) {  // told twice (at the start, SDL may): the pad is open already
    // SDL counts how often a device is opened, so this gives back only the extra opening and the
    // pad in the map stays usable.
    SDL_GameControllerClose(pad);
    return {};
  }
  pads_[instance] = pad;
  const char* name = SDL_GameControllerName(pad);
  eng::logLine(eng::LogLevel::Info, "gamepad plugged in: %s", name ? name : "(no name)");
  return {padEvent(eng::ReplayEvent::Plug)};
}

std::vector<eng::ReplayEvent> PadReader::unplugged(int instance) {
  auto it = pads_.find(instance);
  // A pad that could not be opened was never announced with a plug event, so its removal is not
  // announced either.
  if (it == pads_.end()) return {};
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  stickX_.erase(instance);
  stickY_.erase(instance);
  letGo();  // what it held goes with it (the game's side lets go of every button on the unplug)
  eng::logLine(eng::LogLevel::Info, "gamepad unplugged");
  return {padEvent(eng::ReplayEvent::Unplug)};
}

// The stick positions are kept: a stick still pushed past kPointsFrom goes down afresh with its
// next motion event.
void PadReader::letGo() {
  stickPoints_ = nullptr;
  directions_.clear();
}

std::vector<eng::ReplayEvent> PadReader::button(int instance, int button, bool down) {
  const char* sdlName = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button));
  if (!sdlName || !eng::isReplayPadButton(sdlName)) return {};
  // Only a press chooses the family, so letting go of a button on one pad does not take it from
  // another just used.
  if (down)
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance)) eng::setPadFamily(familyOf(pad));
  std::vector<eng::ReplayEvent> out;
  if (isDirection(sdlName)) direction(sdlName, DPad, down, &out);
  else out.push_back(padEvent(down ? eng::ReplayEvent::Hold : eng::ReplayEvent::Release, sdlName));
  return out;
}

std::vector<eng::ReplayEvent> PadReader::stick(int instance, int axis, int value) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_[instance] = value;
  else if (axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_[instance] = value;
  else return {};
  // An SDL event carries one axis; the other is its last reported value, or 0 if none has come
  // yet.
  const char* now = stickDirection(stickX_[instance], stickY_[instance], stickPoints_);
  std::vector<eng::ReplayEvent> out;
  if (same(now, stickPoints_)) return out;
  // The old direction is let go before the new one goes down, so a swing from left to up gives a
  // release of "dpleft", then a hold of "dpup".
  if (stickPoints_) direction(stickPoints_, Stick, false, &out);
  if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance); pad && now)
    eng::setPadFamily(familyOf(pad));
  stickPoints_ = now;
  if (now) direction(now, Stick, true, &out);
  return out;
}

// Each source owns one bit, and only a change between no bits and some gives an event. D-pad down
// (0 to 1) sends a hold, the stick joining (1 to 3) and the d-pad leaving (3 to 2) send nothing,
// and the stick leaving (2 to 0) sends the release. A release after letGo() finds 0 and stays
// silent.
void PadReader::direction(const char* name, Source source, bool down, std::vector<eng::ReplayEvent>* out) {
  unsigned& by = directions_[name];
  const unsigned before = by;
  by = down ? (by | source) : (by & ~unsigned(source));
  if (before == 0 && by != 0) out->push_back(padEvent(eng::ReplayEvent::Hold, name));
  if (before != 0 && by == 0) out->push_back(padEvent(eng::ReplayEvent::Release, name));
}

}  // namespace desktop
