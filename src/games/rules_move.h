// The little scene on a game's rules card that shows its move, looping, as data: its actors,
// where they start on the stage and the steps each one takes. Each game writes its own in its
// row; the room's rules card plays it (home/rules_card_moves.h).
#pragma once
#include <vector>

// The finger every move taps, drags or swipes with.
inline constexpr const char* kRulesFinger = "games/rules/finger.png";

struct RulesMoveStep {
  enum Kind { Wait, MoveTo, Place, ScaleTo, FadeIn, FadeOut, Burst } kind;
  float seconds = 0;
  float x = 0, y = 0;  // MoveTo and Place: a point of the stage, in its width and height;
                       // ScaleTo and Burst: x times the actor's own scale
};

struct RulesMoveActor {
  const char* picture;
  float x, y;                        // where it starts, in the stage's width and height
  float height;                      // its height, in the stage's height
  bool hidden;                       // it starts see-through and fades in when its turn comes
  bool tip;                          // a finger: placed by its tip, the middle of its bottom edge
  std::vector<RulesMoveStep> steps;  // played in a loop; together they last the move's loop
};

struct RulesMove {
  float loopSeconds;
  std::vector<RulesMoveActor> actors;
};
