// Random sounds for the pet's reactions, and random foods and drinks for the trays.
#include <cstdio>
#include <cstdlib>

#include "app/game_manager.h"

namespace {

// "prefix01suffix" ... for the numbers first..last, two digits each.
void appendNumbered(std::vector<std::string>& list, const char* pattern, int first, int last) {
  // snprintf cuts a name at 127 characters, so patterns have to stay short; each needs exactly one
  // int conversion, since i is the one value passed.
  char name[128];
  for (int i = first; i <= last; ++i) {
    snprintf(name, sizeof name, pattern, i);
    list.push_back(name);
  }
}

// lrand48() is never negative, so the remainder is a valid index: with the 5 punch sounds a draw
// of 12 gives index 2, punch_pain_03. The list must not be empty, or the remainder would divide by
// zero. The result refers into the list, so the list has to outlive it.
const std::string& pickFrom(const std::vector<std::string>& list) { return list[lrand48() % long(list.size())]; }

// A path counts as taken when it occurs anywhere inside `avoid`, so one string can name several
// paths at once. A true result is what lets the redraw loop in pickAvoiding come to an end.
bool anyFree(const std::vector<std::string>& list, const std::string& avoid) {
  for (const std::string& path : list)
    if (avoid.find(path) == std::string::npos) return true;
  return false;
}

// Redraws until the path drawn does not occur inside `avoid`. Should `avoid` name every path,
// the first draw is taken rather than drawing for ever.
const std::string& pickAvoiding(const std::vector<std::string>& list, const std::string& avoid) {
  if (!anyFree(list, avoid)) return pickFrom(list);
  // Each redraw uses up another lrand48() value, so how far the shared random sequence advances
  // depends on `avoid`.
  for (;;) {
    const std::string& candidate = pickFrom(list);
    if (avoid.find(candidate) == std::string::npos) return candidate;
  }
}

const std::vector<std::string>& punchSounds() {
  // Built on the first call and kept until the process ends, so the references pickFrom hands out
  // stay valid.
  static const std::vector<std::string> list = [] {
    std::vector<std::string> l;
    appendNumbered(l, "sounds/punch_pain_%02d.mp3", 1, 5);
    return l;
  }();
  return list;
}

const std::vector<std::string>& happySounds() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> l;
    appendNumbered(l, "sounds/happy_%02d.mp3", 1, 10);
    // Both kinds share one list and one draw, so praise comes up in about 4 of 14 picks.
    appendNumbered(l, "sounds/praise_%02d.mp3", 1, 4);
    return l;
  }();
  return list;
}

const std::vector<std::string>& laughSounds() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> l;
    appendNumbered(l, "sounds/laugh_%02d.mp3", 1, 4);
    return l;
  }();
  return list;
}

}  // namespace

const std::vector<std::string>& GameManager::foodFiles() {
  // The position decides which food a draw gives: 38 % 37 is 1, the banana. The ".png" ending
  // matters to the search in `avoid`: with it, fish.png is not found inside fish2.png.
  static const std::vector<std::string> list = {
      "foods/apple.png",     "foods/banana.png",       "foods/candy1.png",    "foods/candy2.png",
      "foods/candy3.png",    "foods/candy4.png",       "foods/candy5.png",    "foods/cherry.png",
      "foods/corn.png",      "foods/dragon_fruit.png", "foods/dua_chuot.png", "foods/egg.png",
      "foods/fish.png",      "foods/fish2.png",        "foods/grapes.png",    "foods/khoai.png",
      "foods/kiwi.png",      "foods/lac.png",          "foods/ice_cream.png", "foods/mango.png",
      "foods/meat.png",      "foods/muop_dang.png",    "foods/orange.png",    "foods/ot_ngot.png",
      "foods/papaya.png",    "foods/persimmon.png",    "foods/qua_dao.png",   "foods/qua_khe.png",
      "foods/qua_le.png",    "foods/qua_man.png",      "foods/qua_na.png",    "foods/qua_oi.png",
      "foods/qua_rua.png",   "foods/raspberry.png",    "foods/sau_rieng.png", "foods/strawberry.png",
      "foods/watermelon.png"};
  return list;
}

const std::vector<std::string>& GameManager::drinkingFiles() {
  static const std::vector<std::string> list = [] {
    // The draw order is put together in three steps: six names at indexes 0 to 5, the ice fruits
    // at 6 to 15, and the last ten at 16 to 25.
    std::vector<std::string> l = {"drinking/7up.png",    "drinking/beer.png",    "drinking/cocacola.png",
                                  "drinking/coffee.png", "drinking/coffee2.png", "drinking/fanta.png"};
    appendNumbered(l, "drinking/ice_fruit_%02d.png", 1, 10);
    for (const char* name : {"drinking/milk.png", "drinking/milk2.png", "drinking/pepsi.png", "drinking/rita.png",
                             "drinking/water.png", "drinking/wine.png", "drinking/wine2.png", "drinking/wine3.png",
                             "drinking/wine4.png", "drinking/wonder_farm.png"})
      l.push_back(name);
    return l;
  }();
  return list;
}

std::string GameManager::getPunchPainEffectFile() { return pickFrom(punchSounds()); }
std::string GameManager::getCaressingHappyEffectFile() { return pickFrom(happySounds()); }
std::string GameManager::getLaughEffectFile() { return pickFrom(laughSounds()); }

std::string GameManager::getRandomFoodFile(const std::string& avoid) { return pickAvoiding(foodFiles(), avoid); }

std::string GameManager::getRandomDrinkingFile(const std::string& avoid) {
  return pickAvoiding(drinkingFiles(), avoid);
}
