/*
 * Settles which catalogue the game shows. chosenLanguage holds the order of precedence:
 * startLanguage gives it the command line, the stored index and the environment, while
 * chooseNextLanguage stores a new index and passes no command line, so a switch in play overrides
 * that one. An empty result of chosenLanguage stands for English.
 */
#include "app/game_language.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/translation.h"

namespace gameLanguage {

const std::vector<Language>& choices() {
  static const std::vector<Language> list = {
      {"", "System"},     {"en", "English"}, {"de", "Deutsch"},
      {"fr", "Français"}, {"es", "Español"}, {"pt_BR", "Português (Brasil)"},
      {"ja", "日本語"},
  };
  return list;
}

std::vector<std::string> shippedCodes() {
  std::vector<std::string> codes;
  for (const Language& l : choices())
    if (*l.code && std::string(l.code) != "en") codes.push_back(l.code);
  return codes;
}

bool knownCode(const std::string& code) {
  return eng::meansEnglish(code) || code == kPseudoLanguage || !eng::pickLanguage({code}, shippedCodes()).empty();
}

std::string chosenLanguage(const std::string& commandLine, int storedChoice, const eng::EnvironmentReader& env) {
  // Tested first because shippedCodes does not list the test language, so pickLanguage is never
  // offered it.
  if (commandLine == kPseudoLanguage) return commandLine;
  if (!commandLine.empty()) return eng::pickLanguage({commandLine}, shippedCodes());
  if (storedChoice > 0 && size_t(storedChoice) < choices().size()) {
    const std::string code = choices()[size_t(storedChoice)].code;
    return eng::meansEnglish(code) ? "" : code;
  }
  return eng::pickLanguage(eng::wantedLanguages(env), shippedCodes());
}

namespace {

std::string systemsLanguage() {
  return chosenLanguage("", 0, [](const char* name) { return std::getenv(name); });
}

}  // namespace

std::string chooseNextLanguage() {
  const int stored = eng::settings().getInt(kLanguageKey, 0);
  // Goes round the seven choices: a stored 6 fails 7 < 7 and gives 0, as does a negative or too
  // large index.
  const int next = stored >= 0 && size_t(stored) + 1 < choices().size() ? stored + 1 : 0;
  eng::settings().setInt(kLanguageKey, next);
  // The null reader is never called: next is 1 to 6 there, so chosenLanguage returns from its
  // stored-choice branch.
  eng::useLanguage(next == 0 ? systemsLanguage() : chosenLanguage("", next, nullptr));
  return next == 0 ? eng::tr("System language") : choices()[size_t(next)].name;
}

void startLanguage(const std::string& localeFolder, const std::string& commandLine) {
  eng::setLocaleFolder(localeFolder, kDomain);
  const int stored = eng::settings().getInt(kLanguageKey, 0);
  eng::useLanguage(chosenLanguage(commandLine, stored, [](const char* name) { return std::getenv(name); }));
}

}  // namespace gameLanguage
