// What a game that has just ended hands its result scene (the value of the change of scene), and
// what the result shows once it has counted the game by the game's rule.
#pragma once

struct PlayedGame {
  double points = 0;  // the game's points, money or score, as it counts them
  int level = 1;      // the level the game ended on (1 for a game without levels)
};

struct ResultOutcome {
  double points = 0;       // as played
  int level = 1;           // as played
  double best = 0;         // the best after this game (of the store, or of this run where the game keeps it so)
  int bestLevel = 1;       // the best level, for a game with levels
  bool isNewBest = false;  // "New Best"
  bool showsBest = false;  // no new best, but a standing best is shown
  int playingCounter = 0;  // the games counted, this one included
};
