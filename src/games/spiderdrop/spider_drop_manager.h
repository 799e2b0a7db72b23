// SpiderDrop's shared side: what its results keep over this run of the app (the best and the
// total; a game hands its points to its result as a value), the face's own animations
// (blinking, the pleased mouth, the pained mouth), the game's random draws and the points a
// spider earns by how close it ends to the face. Static only.
#pragma once

namespace eng {
class Sprite;
}

class SpiderDropManager {
 public:
  SpiderDropManager() = delete;

  // ---- kept by the results over this run of the app (start values in brackets) ----
  static float BestResult_GotPoint;  // [0] the best points, as the result scene last read them
  static float totalGotPoint;        // [0] points of every game since the process started
  static int playingCounter;         // [0] games played, as the result scene counted them

  // ---- tags ----
  static constexpr int kFirstSpider_Tag = 10;  // spider i is 10 + i, negated while it has hit
  static constexpr int kScoreText_Tag = -100;  // the falling points texts
  static constexpr int kScoreText_Z = 50;

  // ---- the face's animations (images under "games/spider_drop/") ----
  // Both lids blink together for ever, pausing 2.5 to 3.5 s (drawn once) after each 0.4 s wink.
  static void eyeWinking(eng::Sprite* leftEyelid, eng::Sprite* rightEyelid);
  // Cuts off the mouth and plays the pleased 0.87 s mouth of a spider that passed close.
  static void tibosEnjoying(eng::Sprite* mouth);
  // Cuts off the mouth and plays the pained 1.14 s mouth of a hit.
  static void getSpiderCollisionMouthAnimation(eng::Sprite* mouth);

  // ---- random draws (the 48-bit generator) ----
  // A pick among `cases` (0 .. cases - 1): the next value modulo `cases`.
  static int randomPick(int cases);
  // The pick of a raw draw: draw modulo `cases`, so that no draw gives `cases` itself.
  static int pickOf(long draw, int cases);

  // ---- points ----
  // What a spider ending `distance` from the face's centre earns: -100 within `hitDistance`, then
  // 50, 25 and 15 up to 1.25, 2 and 2.75 face widths (each edge to the closer band), else 10.
  static int pointsForDistance(float distance, float hitDistance, float faceWidth);
  // The points of a close pass, the one that pleases the pet.
  static constexpr int kClosePassPoints = 50;
};
