#include "games/how_to_play.h"

#include <deque>

#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/translation.h"

namespace {

using eng::trNoop;

// The cards as written; their texts are marked for the catalogue.
const std::vector<HowToPlay>& writtenCards() {
  static const std::vector<HowToPlay> cards = {
      {"rescueme",
       "HowToPlay_RescueMe",
       "games/rescue_me/rescue_me_icon.png",
       {trNoop("Drag a bubble onto its neighbour."), trNoop("Three alike burst and free angels."),
        trNoop("An angel at the needles ends it.")},
       trNoop("P or Esc: pause")},
      {"touchme",
       "HowToPlay_TouchMe",
       "games/touch_me/touch_me_icon.png",
       {trNoop("Tap every Tibos before it drops."), trNoop("A TV, laptop or vase ends it."),
        trNoop("Each Tibos you tap earns $100.")},
       trNoop("P or Esc: pause")},
      {"spiderdrop",
       "HowToPlay_SpiderDrop",
       "games/spider_drop/spider_drop_me_icon.png",
       {trNoop("Tap left or right to dodge."), trNoop("The third spider hit ends it."),
        trNoop("Near misses score the most.")},
       trNoop("Left/Right or A/D: slide   P or Esc: pause")},
      {"swipeme",
       "HowToPlay_SwipeMe",
       "games/swipe_me/swipe_me_icon.png",
       {trNoop("Swipe to slide all the faces."), trNoop("Same colours meet, burst, score."),
        trNoop("It ends when nothing can move.")},
       trNoop("Arrows or W/A/S/D: swipe   P or Esc: pause")},
  };
  return cards;
}

}  // namespace

// The cards in the language shown: remade when it changes, their texts kept until then.
const std::vector<HowToPlay>& howToPlayCards() {
  static std::string language;
  static std::deque<std::string> texts;
  static std::vector<HowToPlay> shown;
  if (!shown.empty() && language == eng::currentLanguage()) return shown;
  language = eng::currentLanguage();
  shown = writtenCards();
  texts.clear();
  auto translated = [](const char* text) { return texts.emplace_back(eng::tr(text)).c_str(); };
  for (HowToPlay& card : shown) {
    for (const char*& line : card.lines) line = translated(line);
    card.keys = translated(card.keys);
  }
  return shown;
}

const HowToPlay* howToPlay(const std::string& game) {
  for (const HowToPlay& card : howToPlayCards())
    if (game == card.game) return &card;
  return nullptr;
}

bool howToPlaySeen(const HowToPlay& card) { return eng::settings().getBool(card.seenKey, false); }

void markHowToPlaySeen(const HowToPlay& card) { eng::settings().setBool(card.seenKey, true); }

void markEveryHowToPlaySeen() {
  for (const HowToPlay& card : howToPlayCards()) markHowToPlaySeen(card);
}
