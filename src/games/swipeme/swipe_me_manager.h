// SwipeMe's shared knowledge: the five face colours with their pictures and points, the swipe
// directions (both from the rules), the board's size, what its results keep over this run of
// the app (a game hands its points to its result as a value), the random pickers, a face's
// blinking and swipe recognition. Static only.
#pragma once
#include <string>

#include "engine/geometry.h"
#include "games/swipeme/swipe_me_rules.h"

namespace eng {
class Sprite;
}

class SwipeMeManager {
 public:
  SwipeMeManager() = delete;

  static int numberOfColumns;      // [5] board width in cells
  static int numberOfRows;         // [5] board height in cells
  static int BestResult_GotPoint;  // [0] best game, mirror of the stored value
  static int totalGotPoint;        // [0] points of all games since the process started
  static int playingCounter;       // [0] games played, mirror of the stored value

  // The points a burst of this colour scores (0 for a value outside 1 to 5).
  static int getScoreByTibosStyle(TibosStyles style);
  // A colour among the first n of green, blue, pink, grey, red, each equally likely (one draw).
  static TibosStyles selectColorTibos(int n);
  // The face picture and the burst particle picture of a colour (green's for unknown values).
  static std::string getTibosFileByStyle(TibosStyles style);
  static std::string getBrokenTibosFileByStyle(TibosStyles style);
  // One of the five bubble sounds (one draw).
  static std::string getBubbleSoundEffectFile();
  // Starts a face's endless blinking: both lids together, on a rhythm drawn once for this face.
  static void eyeWinking(eng::Sprite* leftLid, eng::Sprite* rightLid);
  // The swipe from start to end: the first axis that travelled at least `threshold` while the
  // other, cut to whole points, stayed below it (right, left, up, down in that order), or None.
  static MovingDirectors getMovingDirection(eng::Vec2 start, eng::Vec2 end, float threshold);
};
