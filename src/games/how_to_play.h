// What each mini-game's rules card tells a new player (its title picture, at most three short
// lines and the keys that work in it: the texts of its row of the games table, translated), and
// whether the player has seen the card: the room's chooser opens the card instead of the game
// until the player has pressed its Play button.
#pragma once
#include <string>
#include <vector>

struct HowToPlay {
  const char* game;                // the play scene's name, as in the game table
  const char* seenKey;             // the settings store's bool, true once the card's Play was pressed
  const char* titlePicture;        // the game's title with its picture, as its result scene shows it
  std::vector<const char*> lines;  // what to do, what ends the game, how points come
  const char* keys;                // the keys that work in the game
  const char* padKeys;             // the buttons that work in it, with places ({press}, {pause}, {back})
};

// The line of the card's controls for the controls in use: the keys, or while a gamepad is in
// use its buttons, named as that pad labels them.
std::string keysInUse(const HowToPlay& card);

// Every game's card, in the game table's order, in the language shown (a card and its texts
// stay valid until the language changes).
const std::vector<HowToPlay>& howToPlayCards();
// The card of a game by its play scene's name; null for a game without one.
const HowToPlay* howToPlay(const std::string& game);
bool howToPlaySeen(const HowToPlay& card);
void markHowToPlaySeen(const HowToPlay& card);
// Every card counts as seen, so that the chooser opens every game at once (for replays and tests
// that go through the chooser as a returning player does).
void markEveryHowToPlaySeen();
