// The cursor of a game played from the keys: a rounded frame, bright inside a dark edge so that
// it reads on every background, around the piece the next press acts on. A game makes it at
// the first key that moves or presses, so a player who never uses the keys never sees it.
#pragma once
#include <functional>

#include "engine/node.h"
#include "engine/touch.h"

class PlayCursor : public eng::Node {
 public:
  // A frame whose inner side is `side` units, with lines of `scale` times their base width;
  // its middle sits at its position.
  static PlayCursor* create(float side, float scale);
  void draw(eng::Renderer& renderer, const eng::Affine& toWorld) override;
  // Calls `place` every frame the scene plays (after the game's own update, which was there
  // first), for a cursor that keeps up with a moving piece.
  void placeEachFrame(std::function<void()> place);
  void update(float dt) override;

 private:
  float scale_ = 1;
  std::function<void()> place_;
};

// A finger put down at a point on screen, for a key that presses where the cursor is: the game
// hears it as its own touch.
eng::Touch fingerAt(eng::Vec2 point);
// The same finger moved on to `point`.
void fingerMovedTo(eng::Touch& finger, eng::Vec2 point);
