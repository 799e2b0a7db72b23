// TouchMe's catalogue: the grid, the tags of the objects, the eighteen object kinds and their
// pictures, the sound gates, and what its results keep over this run of the app (a game hands
// its money to its result as a value). Static members only.
#pragma once
#include <string>

class TouchMeManager {
 public:
  TouchMeManager() = delete;

  // ---- the grid of one panel ----
  static int numberOfColumns;  // [3]
  static int numberOfRows;     // [4]

  // ---- object tags ----
  static int Tibos_Tag;       // [100] a Tibos face; also the money one tap earns
  static int FlowerVase_Tag;  // [-7]
  static int TV_Tag;          // [-8]
  static int Laptop_Tag;      // [-9]

  // ---- gates of this game's sounds and music (never changed) ----
  static bool soundOn;            // [true]
  static bool backgroundMusicOn;  // [true]

  // ---- kept by the results over this run of the app ----
  static bool isFailedGame;          // [false] cleared when a game starts and by the result
  static float BestResult_GotPoint;  // [0] the best money, as the result scene last read it
  static float totalGotPoint;        // [0] the money of every game of this run of the app
  static int playingCounter;         // [0] games counted so far, as the result stored it

  // The number of object kinds (drawn uniformly, 1..kindCount).
  static constexpr int kindCount = 18;
  // The picture of a kind ("games/touch_me/tv_1.png" ...); "" outside 1..18.
  static std::string getFileNameByIdx(int kind);
  // The tag of a kind (TV_Tag, Laptop_Tag, FlowerVase_Tag or Tibos_Tag); 0 outside 1..18.
  static int getTagByIdx(int kind);
  // One of the three "ow" sounds of a tapped Tibos, drawn with lrand48().
  static std::string getPunchPainFileName();
};
