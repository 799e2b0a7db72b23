// The random sound, food and drink pickers and their catalogues.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/game_manager.h"

namespace {

// The order is part of the expectation, since a picker's index counts into this list. It holds 37
// paths, and the literals 36 and 37 in the tests below depend on that.
const std::vector<std::string> kFoods = {
    "foods/apple.png",      "foods/banana.png",    "foods/candy1.png",  "foods/candy2.png",    "foods/candy3.png",
    "foods/candy4.png",     "foods/candy5.png",    "foods/cherry.png",  "foods/corn.png",      "foods/dragon_fruit.png",
    "foods/dua_chuot.png",  "foods/egg.png",       "foods/fish.png",    "foods/fish2.png",     "foods/grapes.png",
    "foods/khoai.png",      "foods/kiwi.png",      "foods/lac.png",     "foods/ice_cream.png", "foods/mango.png",
    "foods/meat.png",       "foods/muop_dang.png", "foods/orange.png",  "foods/ot_ngot.png",   "foods/papaya.png",
    "foods/persimmon.png",  "foods/qua_dao.png",   "foods/qua_khe.png", "foods/qua_le.png",    "foods/qua_man.png",
    "foods/qua_na.png",     "foods/qua_oi.png",    "foods/qua_rua.png", "foods/raspberry.png", "foods/sau_rieng.png",
    "foods/strawberry.png", "foods/watermelon.png"};

// Holds 26 paths in draw order; the last test uses that number as its modulus.
const std::vector<std::string> kDrinks = {
    "drinking/7up.png",          "drinking/beer.png",         "drinking/cocacola.png",     "drinking/coffee.png",
    "drinking/coffee2.png",      "drinking/fanta.png",        "drinking/ice_fruit_01.png", "drinking/ice_fruit_02.png",
    "drinking/ice_fruit_03.png", "drinking/ice_fruit_04.png", "drinking/ice_fruit_05.png", "drinking/ice_fruit_06.png",
    "drinking/ice_fruit_07.png", "drinking/ice_fruit_08.png", "drinking/ice_fruit_09.png", "drinking/ice_fruit_10.png",
    "drinking/milk.png",         "drinking/milk2.png",        "drinking/pepsi.png",        "drinking/rita.png",
    "drinking/water.png",        "drinking/wine.png",         "drinking/wine2.png",        "drinking/wine3.png",
    "drinking/wine4.png",        "drinking/wonder_farm.png"};

TEST(Catalogues, HoldEveryFileInDrawOrder) {
  EXPECT_EQ(GameManager::foodFiles(), kFoods);
  EXPECT_EQ(GameManager::drinkingFiles(), kDrinks);
}

// Avoided paths are handed over joined in one text. As long as no path occurs inside another,
// finding a path in that text means that this very path was named.
TEST(Catalogues, NoPathIsInsideAnotherOfItsList) {
  for (const auto* list : {&GameManager::foodFiles(), &GameManager::drinkingFiles()}) {
    for (const std::string& a : *list) {
      for (const std::string& b : *list) {
        // Comparing addresses skips only the entry itself, so a path listed twice is still caught.
        if (&a != &b) {
          EXPECT_EQ(b.find(a), std::string::npos) << a << " inside " << b;
        }
      }
    }
  }
}

// The picker returns the entry at the generator's next value modulo the list length.
template <class Pick>
void expectIndexOrder(Pick pick, const std::vector<std::string>& list) {
  for (long seed : {1L, 42L, 20261222L}) {
    srand48(seed);
    std::vector<std::string> expected;
    // All twenty values are drawn before the generator is rewound, so the picker must use exactly
    // one value for each pick. An extra draw anywhere would shift the picks after it.
    for (int i = 0; i < 20; ++i) expected.push_back(list[lrand48() % long(list.size())]);
    srand48(seed);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pick(), expected[i]) << "seed " << seed << " draw " << i;
  }
}

TEST(Pickers, DrawByTheNextValueModuloTheLength) {
  const std::vector<std::string> punches = {"sounds/punch_pain_01.mp3", "sounds/punch_pain_02.mp3",
                                            "sounds/punch_pain_03.mp3", "sounds/punch_pain_04.mp3",
                                            "sounds/punch_pain_05.mp3"};
  const std::vector<std::string> happy = {"sounds/happy_01.mp3",  "sounds/happy_02.mp3",  "sounds/happy_03.mp3",
                                          "sounds/happy_04.mp3",  "sounds/happy_05.mp3",  "sounds/happy_06.mp3",
                                          "sounds/happy_07.mp3",  "sounds/happy_08.mp3",  "sounds/happy_09.mp3",
                                          "sounds/happy_10.mp3",  "sounds/praise_01.mp3", "sounds/praise_02.mp3",
                                          "sounds/praise_03.mp3", "sounds/praise_04.mp3"};
  const std::vector<std::string> laughs = {"sounds/laugh_01.mp3", "sounds/laugh_02.mp3", "sounds/laugh_03.mp3",
                                           "sounds/laugh_04.mp3"};
  expectIndexOrder(&GameManager::getPunchPainEffectFile, punches);
  expectIndexOrder(&GameManager::getCaressingHappyEffectFile, happy);
  expectIndexOrder(&GameManager::getLaughEffectFile, laughs);
  // The lambdas supply the avoid text, because expectIndexOrder calls its picker without
  // arguments.
  expectIndexOrder([] { return GameManager::getRandomFoodFile(""); }, kFoods);
  expectIndexOrder([] { return GameManager::getRandomDrinkingFile(""); }, kDrinks);
}

// Five picks the way a tray is filled: each new pick avoids the comma-joined ones before it.
template <class Pick>
std::vector<std::string> fillTray(Pick pick) {
  // Grows by a comma and a path each round, so the third pick receives ",first,second".
  std::string chosen;
  std::vector<std::string> tray;
  for (int k = 0; k < 5; ++k) {
    std::string item = pick(chosen);
    tray.push_back(item);
    chosen += "," + item;
  }
  return tray;
}

TEST(Pickers, ATrayOfFiveNeverRepeats) {
  // Many seeds are needed because repeats are a matter of chance: five independent draws from 26
  // drinks would hold a repeat in about one tray of three.
  for (long seed = 1; seed <= 300; ++seed) {
    srand48(seed);
    for (auto tray : {fillTray(&GameManager::getRandomFoodFile), fillTray(&GameManager::getRandomDrinkingFile)}) {
      // A set drops duplicates, so it keeps five entries only if all five picks differ.
      std::set<std::string> distinct(tray.begin(), tray.end());
      EXPECT_EQ(distinct.size(), 5u) << "seed " << seed;
    }
  }
}

TEST(Pickers, TheAvoidTextExcludesExactlyTheNamedPaths) {
  // With all foods but one avoided, the draw keeps going until it finds that one.
  for (size_t keep : {size_t(0), size_t(12), size_t(36)}) {
    std::string avoid;
    // The text names 36 of the 37 foods, so each draw has a 1 in 37 chance of hitting the free
    // one. The picker must not give up early here, although it does stop when nothing at all is
    // left. The kept positions are the first, one inside the list and the last.
    for (size_t i = 0; i < kFoods.size(); ++i)
      if (i != keep) avoid += "," + kFoods[i];
    srand48(long(keep) + 5);
    EXPECT_EQ(GameManager::getRandomFoodFile(avoid), kFoods[keep]);
  }
  // "foods/fish2.png" on the tray does not rule out "foods/fish.png".
  std::set<std::string> seen;
  srand48(3);
  // Four hundred draws give each of the 36 allowed foods about eleven chances, enough to expect
  // all of them, and the fixed seed makes the outcome repeatable.
  for (int i = 0; i < 400; ++i) seen.insert(GameManager::getRandomFoodFile("foods/fish2.png"));
  EXPECT_TRUE(seen.count("foods/fish.png"));
  EXPECT_FALSE(seen.count("foods/fish2.png"));
  EXPECT_EQ(seen.size(), 36u);
}

// Naming every path cannot be satisfied; the picker then takes its first draw instead of hanging.
TEST(Pickers, AnAvoidTextNamingEveryPathStillReturns) {
  std::string everyFood, everyDrink;
  for (const auto& f : kFoods) everyFood += "," + f;
  for (const auto& d : kDrinks) everyDrink += "," + d;
  srand48(9);
  // The food takes the first value and the drink the second, in the same order as the calls below.
  // The drink matches only if the food picker used up a single value before falling back to its
  // first draw; further attempts would move the sequence on.
  const std::string food = kFoods[size_t(lrand48() % 37)];
  const std::string drink = kDrinks[size_t(lrand48() % 26)];
  srand48(9);
  EXPECT_EQ(GameManager::getRandomFoodFile(everyFood), food);
  EXPECT_EQ(GameManager::getRandomDrinkingFile(everyDrink), drink);
}

}  // namespace
