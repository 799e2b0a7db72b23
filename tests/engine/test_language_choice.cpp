/*
 * Checks how a language is picked from locale variables. A map stands in for the real environment,
 * so the results do not depend on the machine's own settings. The variables become an ordered list
 * of wanted languages, which is then matched against the shipped ones. An empty result means
 * either that English was wanted first or that nothing wanted is shipped.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/language_choice.h"

namespace {

using Env = std::map<std::string, std::string>;

std::string languageFor(const Env& env) {
  // There is pt_BR but no plain pt, so pt_PT, which can only fall back to pt, finds nothing.
  const std::vector<std::string> shipped = {"de", "fr", "es", "pt_BR", "ja"};
  // Null stands for an unset variable, while one set to an empty string is passed on as such. The
  // pointers reach into env, which outlives the call.
  return eng::pickLanguage(eng::wantedLanguages([&env](const char* name) -> const char* {
                             auto it = env.find(name);
                             return it == env.end() ? nullptr : it->second.c_str();
                           }),
                           shipped);
}

TEST(LanguageChoice, TheEnvironmentIsReadAsGettextReadsIt) {
  const struct {
    Env env;
    std::string expected;
  } cases[] = {
      {{}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
      {{{"LANG", "fr_CA.UTF-8"}, {"LC_MESSAGES", "es_MX.UTF-8"}}, "es"},  // LC_MESSAGES before LANG
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "es_MX.UTF-8"}}, "ja"},
      {{{"LC_ALL", ""}, {"LANG", "pt_BR.UTF-8"}}, "pt_BR"},         // an empty variable counts as unset
      {{{"LANG", "pt_PT.UTF-8"}}, ""},                              // Brazilian is no Portuguese of Portugal
      {{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "de"},            // no German locale is needed
      {{{"LANGUAGE", "sv:fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},  // the first shipped one of the list
      {{{"LANGUAGE", "sv:nb"}, {"LANG", "de_DE.UTF-8"}}, "de"},     // none shipped: the locale's
      {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, ""},    // English before German
      {{{"LANGUAGE", "::de_AT@euro:"}}, "de"},
      {{{"LANG", "en_US.UTF-8"}}, ""},
  };
  for (const auto& c : cases) {
    std::string described;
    for (const auto& [k, v] : c.env) described += k + "=" + v + " ";
    EXPECT_EQ(languageFor(c.env), c.expected) << described;
  }
}

TEST(LanguageChoice, ALocaleNameTriesItsCatalogueNamesMostExactFirst) {
  // The encoding is dropped, and the territory is given up before the modifier: de@euro comes
  // ahead of de_AT.
  EXPECT_EQ(eng::catalogueNamesFor("de_AT.UTF-8@euro"),
            (std::vector<std::string>{"de_AT@euro", "de@euro", "de_AT", "de"}));
  EXPECT_EQ(eng::catalogueNamesFor("pt_BR.utf8"), (std::vector<std::string>{"pt_BR", "pt"}));
  EXPECT_EQ(eng::catalogueNamesFor("ja"), (std::vector<std::string>{"ja"}));
}

TEST(LanguageChoice, WhatMeansEnglish) {
  for (const char* name : {"C", "POSIX", "C.UTF-8", "en", "en_GB.UTF-8", "en@shaw"})
    EXPECT_TRUE(eng::meansEnglish(name)) << name;
  // Cy and ena merely begin like C and en, so comparing prefixes alone would fail here.
  for (const char* name : {"de", "eo", "es_ES", "Cy", "ena"}) EXPECT_FALSE(eng::meansEnglish(name)) << name;
}

}  // namespace
