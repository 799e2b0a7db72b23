/*
 * Turns pad events into key presses on the engine, keeping the buttons that are down in held_, in
 * press order. hand() changes that list; repeatHeld() reads it to press a held direction again.
 * Only presses reach the engine: a release just drops the entry.
 */
#include "desktop/pad_driver.h"

#include <algorithm>

#include "engine/control_device.h"
#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/pad_buttons.h"
#include "engine/time_slack.h"
#include "engine/translation.h"

namespace desktop {

std::string padUnpluggedText() { return eng::tr("The gamepad was unplugged"); }

void PadDriver::hand(const eng::ReplayEvent& e) {
  using K = eng::ReplayEvent;
  switch (e.pad) {
    case K::Press:
      press(e.key);
      release(e.key);
      break;
    case K::Hold: press(e.key); break;
    case K::Release: release(e.key); break;
    case K::Unplug: unplugged(); break;
    case K::Plug: break;  // a pad works from its first button: nothing to do until then
  }
}

void PadDriver::press(const std::string& button) {
  // Comes before the lookup, so a button that stands for no key still makes the pad the controls
  // in use.
  eng::useControlDevice(eng::ControlDevice::Pad);
  const eng::PadButtonKey* key = eng::padButtonKey(button);
  if (!key) return;
  auto was = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.button == button; });
  if (was != held_.end()) return;  // a button that is down already does not go down again
  // Only the direction pressed last repeats, as on a keyboard.
  if (key->repeats)
    for (Held& h : held_) h.nextRepeat = -1;
  held_.push_back({button, key->repeats ? engine_.time() + kRepeatDelay : -1});
  engine_.keyPressed(key->key);
}

// Letting go of the newest direction does not hand the repeat back to an older one still held: its
// nextRepeat stays -1.
void PadDriver::release(const std::string& button) {
  std::erase_if(held_, [&](const Held& h) { return h.button == button; });
}

void PadDriver::repeatHeld() {
  const double now = engine_.time();
  for (Held& h : held_) {
    if (h.nextRepeat < 0 || h.nextRepeat > now + eng::kTimeSlack) continue;
    // Counted from the due time, not from now, so late steps do not make the rhythm drift: a press
    // at 2.0 repeats at 2.4, 2.52, 2.64.
    h.nextRepeat += kRepeatEvery;
    if (const eng::PadButtonKey* key = eng::padButtonKey(h.button)) engine_.keyPressed(key->key);
  }
}

void PadDriver::unplugged() {
  letGo();
  engine_.focusLost();
  engine_.notices().show(padUnpluggedText());
}

std::vector<std::string> PadDriver::held() const {
  std::vector<std::string> names;
  for (const Held& h : held_) names.push_back(h.button);
  return names;
}

}  // namespace desktop
