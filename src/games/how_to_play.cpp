/*
 * Holds the fixed text of the rules cards and tells through the settings store whether a player
 * has seen one. A lookup compares a scene name with the cards in turn, and the seen functions then
 * work on the card it found. The flags live only in the store, under each card's seenKey.
 */
#include "games/how_to_play.h"

#include "engine/engine.h"
#include "engine/settings.h"

const std::vector<HowToPlay>& howToPlayCards() {
  // Built on the first call and never changed, so the pointers that howToPlay() returns stay valid
  // while the program runs.
  static const std::vector<HowToPlay> cards = {
      {"rescueme",
       "HowToPlay_RescueMe",
       "games/rescue_me/rescue_me_icon.png",
       {"Drag a bubble onto its neighbour.", "Three alike burst and free angels.", "An angel at the needles ends it."},
       "P or Esc: pause"},
      {"touchme",
       "HowToPlay_TouchMe",
       "games/touch_me/touch_me_icon.png",
       {"Tap every Tibos before it drops.", "A TV, laptop or vase ends it.", "Each Tibos you tap earns $100."},
       "P or Esc: pause"},
      {"spiderdrop",
       "HowToPlay_SpiderDrop",
       "games/spider_drop/spider_drop_me_icon.png",
       {"Tap left or right to dodge.", "The third spider hit ends it.", "Near misses score the most."},
       "Left/Right or A/D: slide   P or Esc: pause"},
      {"swipeme",
       "HowToPlay_SwipeMe",
       "games/swipe_me/swipe_me_icon.png",
       {"Swipe to slide all the faces.", "Same colours meet, burst, score.", "It ends when nothing can move."},
       "Arrows or W/A/S/D: swipe   P or Esc: pause"},
  };
  return cards;
}

const HowToPlay* howToPlay(const std::string& game) {
  for (const HowToPlay& card : howToPlayCards())
    if (game == card.game) return &card;
  return nullptr;
}

// A key not yet stored reads as false; renaming a seenKey therefore makes its card unseen again
// for returning players.
bool howToPlaySeen(const HowToPlay& card) { return eng::settings().getBool(card.seenKey, false); }

void markHowToPlaySeen(const HowToPlay& card) { eng::settings().setBool(card.seenKey, true); }

void markEveryHowToPlaySeen() {
  for (const HowToPlay& card : howToPlayCards()) markHowToPlaySeen(card);
}
