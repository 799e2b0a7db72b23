// Marks every mini-game's rules card as seen in a data folder, through the runtime's settings
// store, as if the player had pressed each card's Play button:
//
//   how_to_play_seen DATA_DIR
//
// The room's game chooser then opens every game at once. Prints each key it wrote.
#include <cstdio>

#include "engine/engine.h"
#include "engine/settings.h"
#include "games/how_to_play.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: how_to_play_seen DATA_DIR\n");
    return 2;
  }
  eng::EngineConfig config;
  config.render = eng::RenderMode::None;
  config.dataDir = argv[1];
  eng::Engine engine(config);
  markEveryHowToPlaySeen();
  for (const HowToPlay& card : howToPlayCards())
    std::printf("%s %s\n", card.seenKey, engine.settings().getBool(card.seenKey, false) ? "true" : "false");
  return 0;
}
