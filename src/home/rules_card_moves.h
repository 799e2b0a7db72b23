// The little scene on a rules card that shows a game's move, looping: a finger tapping a Tibos,
// a face sliding away from a spider, a swipe pushing two faces together, two bubbles swapping.
// Each move is data: its actors, where they start on the stage and the steps each one takes.
#pragma once
#include <string>
#include <vector>

namespace eng {
class Sprite;
}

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
  const char* game;  // the play scene's name, as in the game table
  float loopSeconds;
  std::vector<RulesMoveActor> actors;
};

// Every game's move, in the game table's order.
const std::vector<RulesMove>& rulesMoves();
const RulesMove* rulesMove(const std::string& game);
// Puts the game's actors on the stage and starts their loops (nothing for a game without a move).
void playRulesMove(const std::string& game, eng::Sprite* stage);
