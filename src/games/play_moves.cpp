/*
 * Finds a key's move in a small fixed table where two keys share each move; names must match
 * exactly, capitals included, so "a" makes no move though "A" does.
 */
#include "games/play_moves.h"

namespace {

struct MoveKey {
  const char* name;  // SDL's name of the key
  PlayMove move;
};
constexpr MoveKey kMoveKeys[] = {
    {"Left", PlayMove::Left},    {"A", PlayMove::Left},      {"Right", PlayMove::Right}, {"D", PlayMove::Right},
    {"Up", PlayMove::Up},        {"W", PlayMove::Up},        {"Down", PlayMove::Down},   {"S", PlayMove::Down},
    {"Return", PlayMove::Press}, {"Space", PlayMove::Press},
};

}  // namespace

std::optional<PlayMove> moveOfKey(const std::string& name) {
  for (const MoveKey& key : kMoveKeys)
    if (name == key.name) return key.move;
  return std::nullopt;
}
