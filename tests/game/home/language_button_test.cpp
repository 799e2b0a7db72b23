// The language button of the chooser's settings row: each tap takes the next language (the
// system's after the last), keeps it in the settings store for the next start, shows the game in
// it at once and says which in a notice.
#include <gtest/gtest.h>

#include "engine/notice_layer.h"
#include "engine/settings.h"
#include "engine/translation.h"
#include "games/how_to_play.h"
#include "home/home_room.h"
#include "home/home_settings_row.h"
#include "support/languages.h"

namespace {

TEST(LanguageButton, EachTapTakesTheNextLanguageKeepsItAndSaysWhich) {
  ShownLanguage english("");
  HomeRoom h{HomeRoom::Setup{}};
  Home* room = h.start();
  std::vector<std::string> told;
  eng::notices().setObserver([&told](const std::string& text) { told.push_back(text); });
  room->showGameMenu();
  h.world.advance(0.4);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}, {"pt_BR", "Português (Brasil)"},
      {"ja", "日本語"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    h.tapOn(room->chooser.settingsRow.button(SettingsRow::LanguageButton));
    h.world.advance(3);  // each notice in its turn
    EXPECT_EQ(eng::settings().getInt(gameLanguage::kLanguageKey, 0), int(i) + 1);
    EXPECT_EQ(eng::currentLanguage(), expected[i].first);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), expected[i].second);
  }
  EXPECT_STREQ(howToPlayCards().front().keys, "矢印: ねらう   スペース+矢印: 交換   P: ポーズ")
      << "the cards follow the language";
  // After the last, the system's language again (English here: the test's environment is read,
  // and "System language" is said in the language it brings).
  h.tapOn(room->chooser.settingsRow.button(SettingsRow::LanguageButton));
  h.world.advance(3);
  EXPECT_EQ(eng::settings().getInt(gameLanguage::kLanguageKey, -1), 0);
  EXPECT_EQ(told.back(), eng::tr("System language"));
  eng::notices().setObserver(nullptr);
}

}  // namespace
