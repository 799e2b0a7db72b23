// SwipeMe's shared knowledge: the five face colours with their pictures and points, the swipe
// directions, the board's size, the points handed from a game to its result, the random
// pickers, a face's blinking, swipe recognition and the palette of new faces. Static only.
#pragma once
#include <string>

#include "engine/geometry.h"

namespace eng {
class Sprite;
}

// A face's colour; also its z-order on the board (a bursting face has colour + 10).
enum class TibosStyles : int { Blue = 1, Green = 2, Grey = 3, Pink = 4, Red = 5 };
// The direction of a swipe.
enum class MovingDirectors : int { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

class SwipeMeManager {
 public:
  SwipeMeManager() = delete;

  static int numberOfColumns;      // [5] board width in cells
  static int numberOfRows;         // [5] board height in cells
  static int gotPoint;             // [0] points of the game just ended, for the result scene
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
  // How many colours a new face may take, by the empty cells left and the moves made so far.
  static int colorsForNewTibos(int emptyCells, int swipeCount);
  // A uniform number in [0, 1): the next draw times 2^-31.
  static float randomUnit();
};
