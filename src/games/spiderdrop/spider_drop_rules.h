// SpiderDrop's rules on plain numbers, without pictures or frames: the pet's face low on the
// screen, one spider per column above the top edge, drops started at random (a wait of 0 to 6 s,
// a fall of 1 to 5 s to the face's level, a 0.15 s fade), taps that slide the face sideways, hits
// (the third ends the game) and the points of every other end of a drop, the more the closer.
// The scene hands over each frame's time, each 0.05 s tick and each tap, and draws what the rules
// say; what happens is told as it happens (Events), so that what the listener draws follows the
// rules' own random draws (lrand48) in the game's order. Moves keep the runtime's timing: each
// frame advances them in the order they started, a step's time left over going to the next.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

class SpiderDropRules {
 public:
  // A point on the screen, in pixels from its lower left.
  struct Spot {
    float x = 0, y = 0;
    bool operator==(const Spot&) const = default;
  };
  // The sizes the game plays on: the screen, the face's picture and a spider's.
  struct Layout {
    float screenWidth = 0, screenHeight = 0;
    float faceWidth = 0, faceHeight = 0;
    float spiderWidth = 0, spiderHeight = 0;
  };
  // Where a spider is in its round: waiting above the screen for a drop, held still (a moment of
  // play laid out), or in a drop: its wait, its fall, its fade.
  enum class Phase { Idle, Held, Waiting, Falling, Fading };
  struct Spider {
    Spot at;
    Phase phase = Phase::Idle;
    bool hitThisDrop = false;  // it hit in its drop: no thread, no points, until the drop ends
    float faded = 0;           // 0 shown to 1 gone: the fade at the end of a drop
  };
  // What happened, as it happens.
  struct Events {
    std::function<void(int column)> hit;              // the face was hit (it stops sliding)
    std::function<void(Spot at, int points)> scored;  // an end of a drop without a hit
    std::function<void()> over;                       // the third hit
  };

  SpiderDropRules() = default;
  // The columns (one spider's width each, the rest of the width left empty on the right), every
  // spider above the top edge, the face in the middle 1.5 face heights above the bottom.
  explicit SpiderDropRules(const Layout& layout);
  void listen(Events events) { events_ = std::move(events); }

  // ---- the clock ----
  // One frame of `seconds`: every drop and the face's slide move on, in the order they started.
  void advance(double seconds);
  // Every 0.05 s: ten columns drawn at random, each idle spider among them starting a drop; then
  // the hit test.
  void tick();

  // ---- the player ----
  // A tap at `x`: the face slides towards it at 300 pixels a second on a 320-wide screen, at most
  // 0.65 face widths; nothing once the game is over.
  void slideFace(float x);

  // ---- the steps of play, as the clock takes them ----
  void startDrop(int column);  // draws the fall's length, the wait's seconds and its fraction
  // The end of a drop: the hit test; then, unless that ended the game, the points of a spider
  // that did not hit, and the spider back above the top edge.
  void endDrop(int column);
  // The first spider in column order that can hit and lies within the hit distance of the
  // face's centre hits it; at most one a call.
  void hitTest();

  // ---- what is on screen ----
  int columns() const { return int(spiders_.size()); }
  const Spider& spider(int column) const { return spiders_[size_t(column)]; }
  Spot face() const { return face_; }
  bool hasThread(int column) const { return !spider(column).hitThisDrop; }  // drawn from the top edge

  // ---- laying out a moment of play ----
  void hold(int column, Spot at);  // still at `at` and busy (not idle) until the game ends
  void putFace(Spot at);           // stops its slide

  // ---- the game's numbers ----
  float score = 0;
  int hits = 0;
  bool over = false;
  float hitDistance = 0;  // centre distance at or below which a spider hits the face
  static constexpr int kHitsPerGame = 3;
  // The points of a spider ending `distance` from the face's centre: -100 within the hit
  // distance, then 50, 25 and 15 up to 1.25, 2 and 2.75 face widths, else 10.
  int pointsAt(float distance) const;

 private:
  // A move under way, timed as the runtime's actions are.
  struct Move {
    uint64_t order = 0;  // 0: none
    double elapsed = 0;  // in the current step
    Spot from, to;
    double wait = 0, fall = 0;  // a drop's steps (the fade is fixed)
  };
  void gameOver();
  void advanceDrop(int column, double seconds);
  void advanceSlide(double seconds);
  void recycle(int column);

  Layout layout_;
  std::vector<Spider> spiders_;
  std::vector<Move> drops_;  // by column
  Move slide_;               // wait unused; fall is its length
  Spot face_;
  float scaleFactor_ = 1;
  uint64_t nextOrder_ = 1;
  Events events_;
};
