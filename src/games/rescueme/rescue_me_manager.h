// RescueMe's catalogue: the grid's size, the state of the game in progress and of this run of
// the app (handed from the play scene to the result scene), the bubble styles with their
// pictures, sounds and points, the angels asked for by level and the random pickers. Static
// members only.
#pragma once
#include <string>

class RescueMeManager {
 public:
  RescueMeManager() = delete;

  // The kinds of bubble; a bubble's style is its sprite's local z-order, so the values are fixed.
  enum BubbleStyles {
    NoBubble = 0,
    AngelBird = 1,
    Bird01 = 2,
    Bird02 = 3,
    Bird03 = 4,
    Bird04 = 5,
    Bird05 = 6,
    Bird06 = 7,
    LightBubble = 8,
    BlueBubble = 9,
    RedBubble = 10,
  };

  // ---- state (start values in brackets) ----
  static int numberOfColumns;      // [5] grid columns
  static int numberOfRows;         // [8] grid rows
  static int playingLevel;         // [1] level being played
  static int playingScore;         // [0] score of the game in progress
  static int playingBgIdx;         // [1] background picture in use, 1..8
  static int playingCounter;       // [0] games finished: 0 until the first game of the run ends
  static int playingLevelCounter;  // [0] levels won in this run of the app
  static int bestResult_Score;     // [0] best score of this run
  static int bestResult_Level;     // [1] best level of this run
  static bool isFailedGame;        // [false] the game just ended set no new best

  // ---- points and angels ----
  // 100 for an angel, 10 for a bird, 5 for a colour bubble, 0 for anything else.
  static int getScoreByBubbleStyle(int style);
  // The angels to rescue in a level (4 on levels 1 and 2 up to 22 from level 51).
  static int getMaxNumberOfAngels(int level);

  // ---- random pickers (each draws lrand48()) ----
  static BubbleStyles selectColorBubble();                         // light, blue or red
  static BubbleStyles selectFirstBirdBubble();                     // one of the six birds
  static BubbleStyles selectSecondBirdBubble(BubbleStyles other);  // a bird other than `other`
  // Background 01 for the first level of the run's first game, else one other than the last.
  static std::string getBgFileName();
  static std::string getBubbleSoundEffectFile();  // one of three bubble pops
  static std::string getBirdSoundEffectFile();    // one of five bird screams
  static std::string getDuckSoundEffectFile();    // one of three duck screams

  // ---- pictures by style (outside 1..10: the angel's, the light one's for the tapped) ----
  static std::string getBubbleFileByStyle(int style);
  static std::string getBubbleFileByIdx(int idx);
  static std::string getBubbleTappedFileByStyle(int style);
  static std::string getBrokenBubbleFileByStyle(int style);

  // Birds are the styles 2..7, colour bubbles 8..10.
  static bool isBirdStyle(int style) { return style >= Bird01 && style <= Bird06; }
};
