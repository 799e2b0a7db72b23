// The sound effects the game has asked for so far, in order, as the runtime's audio recorded them.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"

inline std::vector<std::string> playedEffects() {
  std::vector<std::string> out;
  for (const auto& r : eng::audio().history())
    if (r.kind == eng::AudioRequest::Effect) out.push_back(r.path);
  return out;
}
