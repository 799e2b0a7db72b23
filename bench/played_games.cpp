/*
 * Turns recorded replays into input a benchmark can play at its own frame size, and finds and
 * redraws the parts of a frame that changed. playedGames pairs game names with replay paths, and
 * loadPlay reads one such replay into a PlayScript. On the drawing side, changedTiles compares two
 * frames and returns runs of tiles, which TileCopyLoop::frame copies from a picture made once in
 * its constructor. Both must be given the same w and h, because runs hold tile numbers and are cut
 * off at the frame's edge.
 */
#include "played_games.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/clock.h"
#include "games/game_table.h"

namespace {

// Each game's replay that starts in its own scene and plays it through: keys where the game
// takes them (the same moves at any size), else the finger.
struct GameReplay {
  const char* game;
  const char* replay;
};
constexpr GameReplay kReplays[] = {
    {"touchme", "touchme/touchme_tv_loss.replay"},
    {"spiderdrop", "spiderdrop/spiderdrop_keys.replay"},
    {"swipeme", "swipeme/swipeme_keys.replay"},
    {"rescueme", "rescueme/rescueme_lost_on_level_1.replay"},
};

// The value of a "# key: value" header line of the script, or "".
std::string header(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  std::string prefix = "# ";
  prefix.append(key).push_back(':');
  for (std::string line; std::getline(lines, line);) {
    // The match must begin at the line's first character, and the first matching line wins: "#
    // size: 480x800" with key "size" gives "480x800".
    if (line.rfind(prefix, 0) != 0) continue;
    const size_t start = line.find_first_not_of(' ', prefix.size());
    return start == std::string::npos ? "" : line.substr(start);
  }
  return "";
}

}  // namespace

std::vector<PlayedGame> playedGames() {
  std::vector<PlayedGame> list;
  // The list follows the order of miniGames(), and a game without a row in kReplays gets no entry.
  for (const MiniGame& game : miniGames())
    for (const GameReplay& r : kReplays)
      if (std::string(r.game) == game.name) {
        std::string label = game.name;
        label.append("-played");
        list.push_back({label, game.name, r.replay});
      }
  return list;
}

bool loadPlay(const PlayedGame& game, int w, int h, PlayScript* script, std::string* error) {
  const std::filesystem::path path = std::filesystem::path(FLORBIN_BENCH_REPLAYS) / game.replay;
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  std::vector<eng::ReplayEvent> events;
  if (!file || !eng::parseReplay(text.str(), &events, error)) {
    // A reason already in error is kept; the general text only fills an empty one.
    if (error->empty()) *error = "cannot read " + game.replay;
    return false;
  }
  // These stand when the script has no size line.
  int fromW = 480, fromH = 800;
  const std::string size = header(text.str(), "size");
  if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &fromW, &fromH);
  const std::string seed = header(text.str(), "seed"), clock = header(text.str(), "clock");
  script->seed = seed.empty() ? 7 : std::atol(seed.c_str());
  if (!eng::parseClockText(clock.empty() ? "2026-12-22 10:00:00" : clock.c_str(), &script->clock)) {
    *error = "bad clock in " + game.replay;
    return false;
  }
  script->input.clear();
  // The last event sets the end even if it is a shot, which is left out of the input below. A quit
  // overrides this and drops whatever follows it.
  script->end = events.empty() ? 0 : events.back().time;
  for (eng::ReplayEvent e : events) {
    if (e.kind == eng::ReplayEvent::Quit) {
      script->end = e.time;
      break;
    }
    if (e.kind == eng::ReplayEvent::Shot) continue;
    // Each axis scales on its own: from 480x800 to 1080x1920, the point (240, 400) becomes (540,
    // 960).
    e.point = {e.point.x * float(w) / float(fromW), e.point.y * float(h) / float(fromH)};
    script->input.push_back(e);
  }
  return true;
}

ChangedTiles changedTiles(const std::vector<uint8_t>& before, const std::vector<uint8_t>& now, int w, int h,
                          size_t* pixels) {
  ChangedTiles runs;
  *pixels = 0;
  // Rounded up so a partial tile at the edge counts: 1080 pixels give 68 columns, the last only 8
  // wide.
  const int columns = (w + kTile - 1) / kTile, rows = (h + kTile - 1) / kTile;
  auto differs = [&](int column, int row) {
    // Buffers of unequal size make every tile count as changed, and the comparison below never
    // reads past the shorter one.
    if (before.size() != now.size()) return true;
    const int x0 = column * kTile, x1 = std::min(w, x0 + kTile);
    for (int y = row * kTile; y < std::min(h, row * kTile + kTile); ++y) {
      const size_t at = (size_t(y) * size_t(w) + size_t(x0)) * 4, length = size_t(x1 - x0) * 4;
      if (!std::equal(now.begin() + long(at), now.begin() + long(at + length), before.begin() + long(at))) return true;
    }
    return false;
  };
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns;) {
      if (!differs(column, row)) {
        ++column;
        continue;
      }
      TileRun run{row, column, column + 1};
      while (run.end < columns && differs(run.end, row)) ++run.end;
      column = run.end;
      // Clipping keeps the count to real pixels: at width 1080, columns 66 up to 68 cover 1080 -
      // 1056 = 24 pixels, not 32.
      const int x1 = std::min(w, run.end * kTile), y1 = std::min(h, (row + 1) * kTile);
      *pixels += size_t(x1 - run.first * kTile) * size_t(y1 - row * kTile);
      runs.push_back(run);
    }
  return runs;
}

SDL_Texture* floorPicture(SDL_Renderer* r, int w, int h) {
  SDL_Texture* picture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!picture) return nullptr;
  std::vector<Uint32> pixels(size_t(w) * size_t(h));
  // ARGB8888 holds alpha in the top byte, so the OR makes each pixel opaque whatever the product
  // leaves there.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xff000000u | Uint32(i * 2654435761u >> 8);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), w * 4);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  return picture;
}

TileCopyLoop::TileCopyLoop(SDL_Renderer* r, int w, int h) : r_(r), w_(w), h_(h), picture_(floorPicture(r, w, h)) {}

// The picture belongs to the renderer as well, so this object must go before SDL_DestroyRenderer,
// which frees the renderer's textures.
TileCopyLoop::~TileCopyLoop() {
  if (picture_) SDL_DestroyTexture(picture_);
}

void TileCopyLoop::frame(const ChangedTiles& tiles) {
  const SDL_Color white{255, 255, 255, 255};
  vertices_.clear();
  indices_.clear();
  for (const TileRun& run : tiles) {
    const float x0 = float(run.first * kTile), x1 = float(std::min(w_, run.end * kTile));
    const float y0 = float(run.row * kTile), y1 = float(std::min(h_, (run.row + 1) * kTile));
    // The picture is as large as the frame, so dividing by the frame size maps each pixel to its
    // own texel.
    const float u0 = x0 / float(w_), u1 = x1 / float(w_), v0 = y0 / float(h_), v1 = y1 / float(h_);
    const int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), {{{x0, y0}, white, {u0, v0}},
                                       {{x1, y0}, white, {u1, v0}},
                                       {{x1, y1}, white, {u1, v1}},
                                       {{x0, y1}, white, {u0, v1}}});
    // Two triangles per run share four corners; the second run has base 4 and adds 4, 5, 6, 4, 6,
    // 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
  }
  // All runs go out in one draw call. With no changed tiles nothing is drawn, but the frame is
  // still presented.
  if (!vertices_.empty())
    SDL_RenderGeometry(r_, picture_, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
  SDL_RenderPresent(r_);
}
