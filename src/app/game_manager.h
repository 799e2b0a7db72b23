// The game's shared state and shared services: flags and callout pages that scenes hand to each
// other, time and date helpers, the score formatter, hit tests, sound and asset pickers, and the
// pet's chat texts. Static members only.
#pragma once
#include <sys/time.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {
class Sprite;
struct Touch;
}  // namespace eng

class GameManager {
 public:
  GameManager() = delete;

  // ---- shared state (start values in brackets) ----
  static bool soundOn;                  // [true] sound effects play only while set
  static bool backgroundMusicOn;        // [true] background music is started/paused/resumed only while set
  static bool isFirstChatting;          // [true] until the room's chat button is first tapped
  static bool isEatingOrDrinking;       // [false] from an item reaching the mouth until chewing ends
  static bool haveABath;                // [false] a bath just ended
  static std::string msgCallout_PartA;  // [""] the pages of a long callout text, shown in order;
  static std::string msgCallout_PartB;  // an empty page ends the text
  static std::string msgCallout_PartC;

  // ---- settings store keys (the mini-games' are in their rows of the games table) ----
  static constexpr const char* kSoundOnKey = "soundOn";                      // bool, default true
  static constexpr const char* kBackgroundMusicOnKey = "backgroundMusicOn";  // bool, default true
  static constexpr const char* kLastStartAtKey = "Tibos_LastStartAt";        // float, default 0
  static constexpr const char* kMoodDayKeyPattern = "tibos_%d_%m_%Y";        // strftime pattern, float, default 0
  // The diary key of the given local day, e.g. "tibos_05_01_2015".
  static std::string moodKeyForDay(const struct tm* day);

  // ---- time, dates, numbers ----
  // Seconds from *start (as the time-of-day call fills it) to now, by the runtime's clock.
  static float calculateDeltaTime(struct timeval* start);
  // Moves the local date-time *t by `days` calendar days (may be negative), normalising it in
  // place; the time of day stays, daylight saving follows the new date.
  static void DatePlusDays(struct tm* t, int days);
  // Decimal text with "." between thousands groups from 1000 on ("1.000.000"); below 1000 plain.
  static std::string formatIntNumber(int n);

  // ---- hit tests (touch in screen coordinates) ----
  // The pet's face: anchored mid-bottom, `size` its unscaled content size, edges inclusive.
  static bool isTouchedTibos(eng::Sprite* sprite, eng::Touch* touch, eng::Size size);
  // The child's bounding box, in the parent's space, holds the touch.
  static bool isTouchedTibosChild(eng::Sprite* parent, eng::Sprite* child, eng::Touch* touch);
  // The sprite's bounding box holds the touch (for sprites on an unmoved scene layer).
  static bool isTouchedMe(eng::Sprite* sprite, eng::Touch* touch);
  // Same as isTouchedTibosChild.
  static bool isTouchedMyChild(eng::Sprite* parent, eng::Sprite* child, eng::Touch* touch);

  // ---- sound and asset pickers (each draws lrand48()) ----
  static std::string getPunchPainEffectFile();       // one of the five punch sounds
  static std::string getCaressingHappyEffectFile();  // one of the ten happy and four praise sounds
  static std::string getLaughEffectFile();           // one of the four laughs
  // A food image whose path does not occur inside `avoid` (redraws until one is found).
  static std::string getRandomFoodFile(const std::string& avoid);
  // A drink image whose path does not occur inside `avoid`.
  static std::string getRandomDrinkingFile(const std::string& avoid);
  static const std::vector<std::string>& foodFiles();      // the 37 foods in draw order
  static const std::vector<std::string>& drinkingFiles();  // the 26 drinks in draw order

  // ---- chat texts (each draws lrand48()) ----
  static std::string getStartingChatQuestion1();              // first chat of the process
  static std::string getStartingChatQuestion2();              // later chats
  static std::string getMsgWhenSayYes();                      // plain glad answer
  static std::string getMsgWhenSayYesAndAskPlayGame();        // glad answer, asks to play
  static std::string getMsgWhenSayYesAndAskDrinks();          // glad answer, offers a drink
  static std::string getMsgWhenSayYesAndAskBeautifulWords();  // glad answer, offers sayings
  // Fills the three pages with a consoling reply (page C stays empty).
  static void setMsgWhenSayNo();
  // Fills the three pages with a saying about life.
  static void setBeautifulWords();
};
