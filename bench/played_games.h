// The games as a player plays them, for scene_bench: each game's replay (its input brought to the
// benchmark's frame size), the frames it shows read back, and the least that showing them can
// cost: each pixel once a frame, or only the 16-pixel tiles that differ from the frame before.
#pragma once
#include <SDL.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/replay.h"

// One game played by its replay.
struct PlayedGame {
  std::string label, scene, replay;  // the replay's path under replays/
};

// What a replay plays: its input, when it ends, and the seed and clock it is played with.
struct PlayScript {
  std::vector<eng::ReplayEvent> input;
  double end = 0;
  long seed = 7;
  time_t clock = 0;
};

// Every game of the games table with the replay that plays it from its own scene.
std::vector<PlayedGame> playedGames();

// The replay's input (shots and its quit left out) with its points brought from the replay's
// own screen size to w x h; false with a reason when it cannot be read.
bool loadPlay(const PlayedGame& game, int w, int h, PlayScript* script, std::string* error);

// Runs of changed tiles of one frame: tile row, first and past-last tile column.
struct TileRun {
  int row, first, end;
};
using ChangedTiles = std::vector<TileRun>;

constexpr int kTile = 16;

// The tiles of `now` (RGBA rows of w x h) that differ from `before` (all of them when `before` is
// empty), and how many pixels they hold.
ChangedTiles changedTiles(const std::vector<uint8_t>& before, const std::vector<uint8_t>& now, int w, int h,
                          size_t* pixels);

// A w x h picture of opaque noise, sampled pixel for pixel and drawn unblended: what the floors
// copy (null when SDL cannot make it).
SDL_Texture* floorPicture(SDL_Renderer* r, int w, int h);

// A frame that copies a frame-sized picture's tiles, unblended and pixel for pixel, into a back
// buffer that keeps the last frame, then presents: the changed pixels once.
class TileCopyLoop {
 public:
  TileCopyLoop(SDL_Renderer* r, int w, int h);
  ~TileCopyLoop();
  void frame(const ChangedTiles& tiles);

 private:
  SDL_Renderer* r_;
  int w_, h_;
  SDL_Texture* picture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};
