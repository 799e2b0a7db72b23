#include "engine/pad_buttons.h"

namespace eng {

namespace {

constexpr PadButtonKey kPadKeys[] = {
    {"dpup", "Up", true},
    {"dpdown", "Down", true},
    {"dpleft", "Left", true},
    {"dpright", "Right", true},
    {"a", "Return", false},
    {"b", "Escape", false},
    {"x", "Space", false},
    {"start", "P", false},
    {"back", "F1", false},
    // Y held runs the room's shower, as H held does (its repeats keep the water on).
    // The shoulders step the keyboard focus through the buttons in reading order, as Shift+Tab
    // and Tab do (also where the d-pad plays).
    {"leftshoulder", "BackTab", true},
    {"y", "H", true},
    {"rightshoulder", "Tab", true},
};

struct Labels {
  const char* button;
  const char* xbox;
  const char* playStation;
  const char* nintendo;  // SDL names a Nintendo pad's buttons by their labels, not their places
};
constexpr Labels kLabels[] = {
    {"a", "A", "Cross", "A"},
    {"b", "B", "Circle", "B"},
    {"x", "X", "Square", "X"},
    {"y", "Y", "Triangle", "Y"},
    {"back", "Back", "Share", "-"},
    {"start", "Start", "Options", "+"},
    {"leftshoulder", "LB", "L1", "L"},
    {"rightshoulder", "RB", "R1", "R"},
    {"dpup", "D-pad up", "D-pad up", "D-pad up"},
    {"dpdown", "D-pad down", "D-pad down", "D-pad down"},
    {"dpleft", "D-pad left", "D-pad left", "D-pad left"},
    {"dpright", "D-pad right", "D-pad right", "D-pad right"},
};

}  // namespace

const PadButtonKey* padButtonKey(const std::string& button) {
  for (const PadButtonKey& k : kPadKeys)
    if (button == k.button) return &k;
  return nullptr;
}

std::string padButtonForKey(const std::string& key) {
  for (const PadButtonKey& k : kPadKeys)
    if (key == k.key) return k.button;
  return "";
}

const char* padButtonLabel(const std::string& button, PadFamily family) {
  for (const Labels& l : kLabels) {
    if (button != l.button) continue;
    switch (family) {
      case PadFamily::Xbox: return l.xbox;
      case PadFamily::PlayStation: return l.playStation;
      case PadFamily::Nintendo: return l.nintendo;
    }
  }
  return nullptr;
}

}  // namespace eng
