/*
 * Keeps the control device and pad family last reported in one shared state, which the prompt
 * functions read at each call to pick their text.
 */
#include "engine/control_device.h"

namespace eng {

namespace {

struct InUse {
  ControlDevice device = ControlDevice::Keys;
  PadFamily family = PadFamily::Xbox;
  unsigned changes = 0;
};

InUse& inUse() {
  static InUse state;
  return state;
}

}  // namespace

ControlDevice controlDevice() { return inUse().device; }
PadFamily padFamily() { return inUse().family; }
unsigned controlDeviceChanges() { return inUse().changes; }

void useControlDevice(ControlDevice device) {
  InUse& s = inUse();
  if (device == s.device) return;
  s.device = device;
  ++s.changes;
}

void setPadFamily(PadFamily family) {
  InUse& s = inUse();
  // A new family counts as a change even while the keys are in use.
  if (family == s.family) return;
  s.family = family;
  ++s.changes;
}

const char* promptText(const char* keys, const char* pad) { return controlDevice() == ControlDevice::Pad ? pad : keys; }

std::string controlLabel(const std::string& key, const std::string& keyLabel) {
  if (controlDevice() != ControlDevice::Pad) return keyLabel;
  // The key is mapped to a pad button, then to that family's label; a null label falls back to the
  // key's.
  const char* label = padButtonLabel(padButtonForKey(key), padFamily());
  return label ? label : keyLabel;
}

}  // namespace eng
