// Where TouchMe's cursor points when it is played from the keys, on the rules alone: at one
// object on screen (a Tibos face or a piece of furniture; money popups and tapped faces are
// passed over), which it keeps as the panels scroll. A direction moves it to the nearest object
// that way; once its object has gone (tapped, or off the screen) it takes the one nearest to
// where that was.
#pragma once
#include <optional>

#include "games/play_moves.h"
#include "games/touchme/touchme_rules.h"

class TouchMeAim {
 public:
  // The object aimed at after the panels moved, or none when nothing can be aimed at.
  std::optional<TouchMeRules::OnScreen> follow(const TouchMeRules& rules);
  // Moves to the nearest object in the direction (the aim stays where none lies that way).
  void step(const TouchMeRules& rules, PlayMove direction);
  // Aims at this object on screen.
  void aimAt(const TouchMeRules::OnScreen& object);

 private:
  std::optional<TouchMeRules::Ref> ref_;
  float x_ = 0, y_ = 0;  // where the aimed object was last seen
  bool placed_ = false;  // x_ and y_ hold a place
};
