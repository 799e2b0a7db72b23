// Which language a run shows: --lang, else the player's stored choice, else the environment.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "app/game_language.h"

namespace {

// The lambda holds its own copy of the map, so the reader doesn't depend on the caller's argument.
// A name that isn't in the map reads as null, as getenv reports an unset variable, and a returned
// pointer is good only while that copy lives.
eng::EnvironmentReader environmentOf(std::map<std::string, std::string> env) {
  return [env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
}

// chosenLanguage takes the stored choice as an index into choices(), so the tests look the index
// up by code and don't depend on the list's order. A code that isn't listed gives -1.
int storedIndexOf(const std::string& code) {
  const auto& choices = gameLanguage::choices();
  for (size_t i = 0; i < choices.size(); ++i)
    if (code == choices[i].code) return int(i);
  return -1;
}

TEST(GameLanguage, TheCommandLineThenTheStoredChoiceThenTheEnvironmentDecide) {
  const auto german = environmentOf({{"LANG", "de_DE.UTF-8"}});
  const auto none = environmentOf({});
  EXPECT_EQ(gameLanguage::chosenLanguage("", 0, none), "");
  EXPECT_EQ(gameLanguage::chosenLanguage("", 0, german), "de");
  EXPECT_EQ(gameLanguage::chosenLanguage("ja", storedIndexOf("fr"), german), "ja");
  // The empty result means English here: "en" beats both the stored French and the German
  // environment.
  EXPECT_EQ(gameLanguage::chosenLanguage("en", storedIndexOf("fr"), german), "");
  EXPECT_EQ(gameLanguage::chosenLanguage("C", 0, german), "");
  // The territory and encoding fall away to reach the shipped "fr", while pt_BR below keeps its
  // territory because it is shipped under that code.
  EXPECT_EQ(gameLanguage::chosenLanguage("fr_CA.UTF-8", 0, german), "fr");
  EXPECT_EQ(gameLanguage::chosenLanguage("qps", 0, german), "qps");
  EXPECT_EQ(gameLanguage::chosenLanguage("", storedIndexOf("fr"), german), "fr");
  EXPECT_EQ(gameLanguage::chosenLanguage("", storedIndexOf("en"), german), "");  // English, chosen
  EXPECT_EQ(gameLanguage::chosenLanguage("", storedIndexOf("pt_BR"), none), "pt_BR");
  EXPECT_EQ(gameLanguage::chosenLanguage("", 99, german), "de");  // a choice this game no longer has
  EXPECT_EQ(gameLanguage::chosenLanguage("", -3, german), "de");
  // LANGUAGE is a list in order of preference: "it" is not shipped, so the next entry, "es", is
  // taken.
  EXPECT_EQ(gameLanguage::chosenLanguage("", 0, environmentOf({{"LANGUAGE", "it:es"}})), "es");
}

TEST(GameLanguage, TheShippedLanguagesAndTheCodesTheCommandLineTakes) {
  EXPECT_EQ(gameLanguage::shippedCodes(), (std::vector<std::string>{"de", "fr", "es", "pt_BR", "ja"}));
  EXPECT_EQ(storedIndexOf(""), 0);  // the system's language is what an empty store means
  for (const char* code : {"en", "C", "POSIX", "de", "de_AT.UTF-8", "fr", "es", "pt_BR", "ja", "qps"})
    EXPECT_TRUE(gameLanguage::knownCode(code)) << code;
  // A bare "pt" is refused although pt_BR ships, whereas de_AT above is accepted through "de".
  for (const char* code : {"", "it", "pt", "pt_PT", "../de", "ja;rm", "qps_XX"})
    EXPECT_FALSE(gameLanguage::knownCode(code)) << code;
}

TEST(GameLanguage, TheChoicesAreTheLanguagesTheTranslationsShip) {
  std::ifstream linguas(std::string(FLORBIN_SOURCE_DIR) + "/po/LINGUAS");
  ASSERT_TRUE(linguas) << "po/LINGUAS";
  std::vector<std::string> listed;
  // Blank lines and # comments are skipped; the comparison below is of vectors, so the order in
  // the file counts too.
  for (std::string line; std::getline(linguas, line);)
    if (!line.empty() && line[0] != '#') listed.push_back(line);
  EXPECT_EQ(listed, gameLanguage::shippedCodes());
}

}  // namespace
