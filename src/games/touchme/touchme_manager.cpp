/*
 * Turns an object kind number into its picture and its tag through one fixed table, and defines
 * the static values that the scene, the rules and the result share. Both lookups go through
 * kindAt, so they accept the same range of numbers. The picture comes straight from the table row,
 * while the tag is read from the tag variables at the moment of the call.
 */
#include "games/touchme/touchme_manager.h"

#include <array>
#include <cstdlib>

int TouchMeManager::numberOfColumns = 3;
int TouchMeManager::numberOfRows = 4;
int TouchMeManager::Tibos_Tag = 100;
// The furniture tags stay below zero because isTibos takes a tag above 0 for a face. They must
// also differ from -100, the negated Tibos_Tag that the money popups carry.
int TouchMeManager::FlowerVase_Tag = -7;
int TouchMeManager::TV_Tag = -8;
int TouchMeManager::Laptop_Tag = -9;
bool TouchMeManager::soundOn = true;
bool TouchMeManager::backgroundMusicOn = true;
bool TouchMeManager::isFailedGame = false;
float TouchMeManager::BestResult_GotPoint = 0;
float TouchMeManager::totalGotPoint = 0;
int TouchMeManager::playingCounter = 0;

namespace {

enum class Kind { TV, Laptop, FlowerVase, Tibos };

struct ObjectKind {
  const char* file;
  Kind kind;
};

// Kinds 1..18 in order: five televisions, a laptop, four vases and eight Tibos faces, so a cell
// holds a Tibos with chance 8/18.
constexpr std::array<ObjectKind, TouchMeManager::kindCount> kKinds = {{
    {"games/touch_me/tv_1.png", Kind::TV},
    {"games/touch_me/tv_2.png", Kind::TV},
    {"games/touch_me/tv_3.png", Kind::TV},
    {"games/touch_me/tv_4.png", Kind::TV},
    {"games/touch_me/tv_5.png", Kind::TV},
    {"games/touch_me/laptop.png", Kind::Laptop},
    {"games/touch_me/flower_vase_1.png", Kind::FlowerVase},
    {"games/touch_me/flower_vase_2.png", Kind::FlowerVase},
    {"games/touch_me/flower_vase_3.png", Kind::FlowerVase},
    {"games/touch_me/flower_vase_4.png", Kind::FlowerVase},
    {"games/touch_me/tibos.png", Kind::Tibos},
    {"games/touch_me/tibos.png", Kind::Tibos},
    {"games/touch_me/tibos.png", Kind::Tibos},
    {"games/touch_me/tibos.png", Kind::Tibos},
    {"games/touch_me/tibos.png", Kind::Tibos},
    {"games/touch_me/tibos.png", Kind::Tibos},
    {"games/touch_me/tibos.png", Kind::Tibos},
    {"games/touch_me/tibos.png", Kind::Tibos},
}};

// Kind 1 is row 0 and kind 18 is row 17. A popup's kind 0 gives null, so callers must test the
// result.
const ObjectKind* kindAt(int kind) {
  if (kind < 1 || kind > TouchMeManager::kindCount) return nullptr;
  return &kKinds[size_t(kind - 1)];
}

int tagOf(Kind kind) {
  switch (kind) {
    case Kind::TV: return TouchMeManager::TV_Tag;
    case Kind::Laptop: return TouchMeManager::Laptop_Tag;
    case Kind::FlowerVase: return TouchMeManager::FlowerVase_Tag;
    case Kind::Tibos: return TouchMeManager::Tibos_Tag;
  }
  return 0;
}

constexpr std::array<const char*, 3> kPainSounds = {"sounds/pain_ow.mp3", "sounds/pain_ow2.mp3", "sounds/pain_ow3.mp3"};

}  // namespace

std::string TouchMeManager::getFileNameByIdx(int kind) {
  const ObjectKind* k = kindAt(kind);
  return k ? k->file : "";
}

int TouchMeManager::getTagByIdx(int kind) {
  const ObjectKind* k = kindAt(kind);
  return k ? tagOf(k->kind) : 0;
}

// lrand48 is never negative, so the index is 0 to 2. Each call takes a number from the sequence
// that also fills the panels.
std::string TouchMeManager::getPunchPainFileName() { return kPainSounds[size_t(lrand48() % 3)]; }
