// What a game that has just ended hands its result scene (the value of the change of scene), and
// what the result shows once it has counted the game by the game's rule.
#pragma once

struct PlayedGame {
  double points = 0;  // TouchMe's money, SpiderDrop's and SwipeMe's points, RescueMe's score
  int level = 1;      // the level the game ended on (RescueMe; 1 for the others)
};

struct ResultOutcome {
  double points = 0;       // as played
  int level = 1;           // as played
  double best = 0;         // the best after this game (RescueMe: this run's best score)
  int bestLevel = 1;       // RescueMe: this run's best level
  bool isNewBest = false;  // "New Best"
  bool showsBest = false;  // no new best, but a standing best is shown
  int playingCounter = 0;  // the games counted, this one included
};
