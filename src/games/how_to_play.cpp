/*
 * Turns the game rows into cards of translated text, cached for one language at a time, and keeps
 * in the settings store whether each card was seen. Finding a card by name and marking them all go
 * through the cached list, which is built on first use. The cards hold bare pointers into the
 * cache's texts, so a rebuild after a language change leaves earlier cards dangling.
 */
#include "games/how_to_play.h"

#include <deque>

#include "app/text_fill.h"
#include "engine/control_device.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/translation.h"
#include "games/game_table.h"

// The cards in the language shown: remade when it changes, their texts kept until then.
const std::vector<HowToPlay>& howToPlayCards() {
  static std::string language;
  // A deque, since adding at its end never moves the strings already there; a growing vector could
  // move them and break the c_str pointers in finished cards.
  static std::deque<std::string> texts;
  static std::vector<HowToPlay> shown;
  if (!shown.empty() && language == eng::currentLanguage()) return shown;
  language = eng::currentLanguage();
  shown.clear();
  texts.clear();
  auto translated = [](const char* text) { return texts.emplace_back(eng::tr(text)).c_str(); };
  for (const MiniGame& game : miniGames()) {
    const RulesCardText& written = game.rulesCard;
    HowToPlay card{game.name, written.seenKey,          written.titlePicture,
                   {},        translated(written.keys), written.padKeys ? translated(written.padKeys) : nullptr};
    for (const char* line : written.lines) card.lines.push_back(translated(line));
    shown.push_back(std::move(card));
  }
  return shown;
}

const HowToPlay* howToPlay(const std::string& game) {
  for (const HowToPlay& card : howToPlayCards())
    if (game == card.game) return &card;
  return nullptr;
}

std::string keysInUse(const HowToPlay& card) {
  // A card without pad text shows its keys even while a pad is in use.
  if (eng::controlDevice() != eng::ControlDevice::Pad || !card.padKeys) return card.keys;
  return fillIn(card.padKeys, {{"{press}", eng::controlLabel("Return", "A")},
                               {"{pause}", eng::controlLabel("P", "Start")},
                               {"{back}", eng::controlLabel("Escape", "B")}});
}

bool howToPlaySeen(const HowToPlay& card) { return eng::settings().getBool(card.seenKey, false); }

void markHowToPlaySeen(const HowToPlay& card) { eng::settings().setBool(card.seenKey, true); }

void markEveryHowToPlaySeen() {
  for (const HowToPlay& card : howToPlayCards()) markHowToPlaySeen(card);
}
