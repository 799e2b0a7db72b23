// Which controls the player has in hand: the keys (also after the mouse or a finger) or a
// gamepad, as the last input said. Prompts on the cards follow it, naming the pad's buttons
// while the pad is in use and the keys otherwise. The desktop tells it; the game asks.
#pragma once
#include <string>

#include "engine/pad_buttons.h"

namespace eng {

enum class ControlDevice { Keys, Pad };

ControlDevice controlDevice();
// The last input came from `device`. A game that starts has the keys.
void useControlDevice(ControlDevice device);
// The family of the pad last used, for its buttons' labels (an Xbox pad's until one says).
PadFamily padFamily();
void setPadFamily(PadFamily family);
// Goes up by one each time the device or the pad's family changes, so that a card built with
// one set of prompts can tell they are stale.
unsigned controlDeviceChanges();

// One of a prompt's two texts: `keys` while the keys are in use, `pad` while the pad is.
const char* promptText(const char* keys, const char* pad);
// The name a prompt gives the control that sends the game key `key` ("P", "Escape"): the pad
// button's label while the pad is in use ("Start", "Circle"), else `keyLabel` (the key as its
// cap reads, "P", "Esc"). A key no pad button sends keeps `keyLabel`.
std::string controlLabel(const std::string& key, const std::string& keyLabel);

}  // namespace eng
