// The moves a player makes in a game without a finger, and which key makes which: the arrows
// and W/A/S/D move in their direction, Return and Space press. A game says what each move does
// in it (play_shell.h); a key it gives no move does nothing there.
#pragma once
#include <optional>
#include <string>

enum class PlayMove { Left, Right, Up, Down, Press };

// The move a key makes, by SDL's name of the key; none for a key that makes no move.
std::optional<PlayMove> moveOfKey(const std::string& name);
