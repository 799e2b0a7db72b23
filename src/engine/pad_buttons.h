// The gamepad as the game's keys: each button of SDL's game controller does what one key does
// (the d-pad is the arrows, A is Return, B the back key, Start the pause key P, Back the key-help
// key F1, X is Space, Y the room's shower key H, the shoulders Shift+Tab and Tab), so every scene's key handling serves
// the pad too; and the label each button carries on the pads of each family, for prompts.
#pragma once
#include <string>

namespace eng {

struct PadButtonKey {
  const char* button;  // SDL's name of the button ("a", "dpup", ...)
  const char* key;     // SDL's name of the key it stands for ("Return", "Up", ...)
  bool repeats;        // held, it presses again and again, as a held arrow key does
};

// The key a pad button stands for; null for a button the game does not use.
const PadButtonKey* padButtonKey(const std::string& button);
// The pad button that stands for a key ("Escape" -> "b"); "" when none does.
std::string padButtonForKey(const std::string& key);

// Pads of the three families put different labels on the same places.
enum class PadFamily { Xbox, PlayStation, Nintendo };
// What is printed on the button (SDL's name `button`) of a pad of `family`: "A", "Cross",
// "Start", "LB", "D-pad up"; null for a button it does not know.
const char* padButtonLabel(const std::string& button, PadFamily family);

}  // namespace eng
