// The catalogue's tables and pickers.
#include <cstdlib>
#include <string>

#include "games/rescueme/rescue_me_manager.h"

// These are statics, so they outlive the scenes and carry a game's score and level into the
// result. Five columns of eight rows make the board's forty cells; dragTarget() takes numberOfRows
// as the highest row.
int RescueMeManager::numberOfColumns = 5;
int RescueMeManager::numberOfRows = 8;
int RescueMeManager::playingLevel = 1;
int RescueMeManager::playingScore = 0;
int RescueMeManager::playingBgIdx = 1;
int RescueMeManager::playingCounter = 0;
int RescueMeManager::playingLevelCounter = 0;
int RescueMeManager::bestResult_Score = 0;
int RescueMeManager::bestResult_Level = 1;
bool RescueMeManager::isFailedGame = false;

namespace {

// The order must follow BubbleStyles from AngelBird on, because byStyle() reads entry style - 1:
// LightBubble is 8 and finds its picture at index 7. The two tables below keep the same order.
const char* const kBubbleFiles[] = {
    "games/rescue_me/bird_bubbles/angel_bird.png",    "games/rescue_me/bird_bubbles/bird01_bubble.png",
    "games/rescue_me/bird_bubbles/bird02_bubble.png", "games/rescue_me/bird_bubbles/bird03_bubble.png",
    "games/rescue_me/bird_bubbles/bird04_bubble.png", "games/rescue_me/bird_bubbles/bird05_bubble.png",
    "games/rescue_me/bird_bubbles/bird06_bubble.png", "games/rescue_me/bird_bubbles/light_bubble.png",
    "games/rescue_me/bird_bubbles/blue_bubble.png",   "games/rescue_me/bird_bubbles/red_bubble.png",
};

const char* const kTappedFiles[] = {
    "games/rescue_me/bird_bubbles/angel_bird_tap.png",    "games/rescue_me/bird_bubbles/bird01_bubble_tap.png",
    "games/rescue_me/bird_bubbles/bird02_bubble_tap.png", "games/rescue_me/bird_bubbles/bird03_bubble_tap.png",
    "games/rescue_me/bird_bubbles/bird04_bubble_tap.png", "games/rescue_me/bird_bubbles/bird05_bubble_tap.png",
    "games/rescue_me/bird_bubbles/bird06_bubble_tap.png", "games/rescue_me/bird_bubbles/light_bubble_tap.png",
    "games/rescue_me/bird_bubbles/blue_bubble_tap.png",   "games/rescue_me/bird_bubbles/red_bubble_tap.png",
};

const char* const kBrokenFiles[] = {
    "games/rescue_me/broken_bubbles/angel_bird_cover.png", "games/rescue_me/broken_bubbles/bird01_bubble.png",
    "games/rescue_me/broken_bubbles/bird02_bubble.png",    "games/rescue_me/broken_bubbles/bird03_bubble.png",
    "games/rescue_me/broken_bubbles/bird04_bubble.png",    "games/rescue_me/broken_bubbles/bird05_bubble.png",
    "games/rescue_me/broken_bubbles/bird06_bubble.png",    "games/rescue_me/broken_bubbles/light_bubble.png",
    "games/rescue_me/broken_bubbles/blue_bubble.png",      "games/rescue_me/broken_bubbles/red_bubble.png",
};

// getBgFileName() draws from this table with a literal 8, so a picture added or taken away needs
// that number changed too.
const char* const kBackgrounds[] = {
    "games/rescue_me/bg/bg_playing_01.jpg", "games/rescue_me/bg/bg_playing_02.jpg",
    "games/rescue_me/bg/bg_playing_03.jpg", "games/rescue_me/bg/bg_playing_04.jpg",
    "games/rescue_me/bg/bg_playing_05.jpg", "games/rescue_me/bg/bg_playing_06.jpg",
    "games/rescue_me/bg/bg_playing_07.jpg", "games/rescue_me/bg/bg_playing_08.jpg",
};

const char* const kBubbleSounds[] = {"sounds/rescue_me/bubbles_01.mp3", "sounds/rescue_me/bubbles_02.mp3",
                                     "sounds/rescue_me/bubbles_03.mp3"};
const char* const kBirdSounds[] = {"sounds/rescue_me/bird_screaming_angel2.mp3",
                                   "sounds/rescue_me/bird_screaming_02.mp3", "sounds/rescue_me/bird_screaming_03.mp3",
                                   "sounds/rescue_me/bird_screaming_05.mp3", "sounds/rescue_me/bird_screaming_06.mp3"};
const char* const kDuckSounds[] = {"sounds/rescue_me/duck_screaming_01.mp3", "sounds/rescue_me/duck_screaming_02.mp3",
                                   "sounds/rescue_me/duck_screaming_03.mp3"};

// The first angel count of each band of levels, in order; beyond the last band 22 angels.
struct AngelBand {
  // lastLevel is inclusive; a band starts right after the lastLevel of the band before it.
  int lastLevel, angels;
};
// Must stay sorted by lastLevel, since the search stops at the first band that reaches the level.
const AngelBand kAngelBands[] = {{2, 4}, {7, 5}, {11, 6}, {16, 7}, {23, 8}, {30, 9}, {40, 10}, {50, 11}};
constexpr int kAngelsFromLevel51 = 22;

// The entry of a table of ten pictures for a style 1..10, or `fallback` outside.
std::string byStyle(const char* const (&table)[10], int style, int fallback) {
  // Style 10 reads index 9; 0 and 11 are replaced by the fallback before the subtraction, so no
  // index leaves the table. The fallback itself is not checked and has to be in 1..10.
  return table[(style >= 1 && style <= 10 ? style : fallback) - 1];
}

template <size_t N>
std::string pick(const char* const (&table)[N]) {
  // lrand48() is never negative, so the remainder is a valid index: with five sounds a draw of 12
  // picks index 2. N comes from the table, so a table can grow without a change here.
  return table[lrand48() % long(N)];
}

}  // namespace

// The value is shown as the floating "+N" of a single bubble; the total on screen grows by the
// points the rules worked out for the whole move.
int RescueMeManager::getScoreByBubbleStyle(int style) {
  if (style == AngelBird) return 100;
  if (isBirdStyle(style)) return 10;
  if (style >= LightBubble && style <= RedBubble) return 5;
  return 0;
}

int RescueMeManager::getMaxNumberOfAngels(int level) {
  // Level 7 passes over {2, 4} and stops at {7, 5} for 5 angels, level 8 goes on to {11, 6} for 6,
  // and level 51 runs off the end and gets 22. A level below 1 would stop at the first band.
  for (const AngelBand& band : kAngelBands)
    if (level <= band.lastLevel) return band.angels;
  return kAngelsFromLevel51;
}

RescueMeManager::BubbleStyles RescueMeManager::selectColorBubble() {
  static const BubbleStyles colours[] = {LightBubble, BlueBubble, RedBubble};
  return colours[lrand48() % 3];
}

RescueMeManager::BubbleStyles RescueMeManager::selectFirstBirdBubble() {
  static const BubbleStyles birds[] = {Bird01, Bird02, Bird03, Bird04, Bird05, Bird06};
  return birds[lrand48() % 6];
}

RescueMeManager::BubbleStyles RescueMeManager::selectSecondBirdBubble(BubbleStyles other) {
  BubbleStyles bird;
  // Draws again until the bird differs, so the number of lrand48() values used varies from call to
  // call. If `other` is not a bird, the first draw is taken.
  do {
    bird = selectFirstBirdBubble();
  } while (bird == other);
  return bird;
}

std::string RescueMeManager::getBgFileName() {
  // playingBgIdx is set here as well, so the next call knows that picture 1 is in use and avoids
  // it.
  if (playingCounter == 0 && playingLevel == 1) {
    playingBgIdx = 1;
    return kBackgrounds[0];
  }
  long n;
  do {
    n = lrand48() % 8;
  } while (n + 1 == playingBgIdx);
  playingBgIdx = int(n + 1);
  return kBackgrounds[n];
}

std::string RescueMeManager::getBubbleSoundEffectFile() { return pick(kBubbleSounds); }
std::string RescueMeManager::getBirdSoundEffectFile() { return pick(kBirdSounds); }
std::string RescueMeManager::getDuckSoundEffectFile() { return pick(kDuckSounds); }

std::string RescueMeManager::getBubbleFileByStyle(int style) { return byStyle(kBubbleFiles, style, AngelBird); }
std::string RescueMeManager::getBubbleFileByIdx(int idx) { return byStyle(kBubbleFiles, idx, AngelBird); }
// The tapped pictures fall back to the light bubble, where the other tables fall back to the
// angel.
std::string RescueMeManager::getBubbleTappedFileByStyle(int style) { return byStyle(kTappedFiles, style, LightBubble); }
std::string RescueMeManager::getBrokenBubbleFileByStyle(int style) { return byStyle(kBrokenFiles, style, AngelBird); }
