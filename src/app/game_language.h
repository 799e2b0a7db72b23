// The languages the game is shipped in, and which one a run shows: the --lang choice, else the
// player's stored choice ("language" in the settings store), else the environment's.
#pragma once
#include <string>
#include <vector>

#include "engine/language_choice.h"

namespace eng {
class Settings;
}

namespace gameLanguage {

// The name of the game's catalogue in each language folder ("florbin.mo").
inline constexpr const char* kDomain = "florbin";
// The settings key of the player's choice: an index of choices() (0, or none, for the system's).
inline constexpr const char* kLanguageKey = "language";
// The test language: every text lengthened, with accented letters (built, never installed).
inline constexpr const char* kPseudoLanguage = "qps";

struct Language {
  const char* code;  // the catalogue's name ("" for the system's language)
  const char* name;  // in its own language
};
// What the player can choose, in stored order (never reordered: the store keeps the index).
const std::vector<Language>& choices();
// The shipped translations' codes: de, fr, es, pt_BR, ja.
std::vector<std::string> shippedCodes();
// Whether `code` is one --lang takes: English ("en", "C", "POSIX"), a locale of a shipped
// language ("de", "de_AT.UTF-8") or the test language.
bool knownCode(const std::string& code);

// The catalogue a run shows ("" for English): `commandLine` when given, else the stored choice,
// else the environment's wish among the shipped ones.
std::string chosenLanguage(const std::string& commandLine, int storedChoice, const eng::EnvironmentReader& env);
// Reads the locale folder's catalogue for the run's language (from the settings store and the
// process's environment) and shows the game in it.
void startLanguage(const std::string& localeFolder, const std::string& commandLine);

// The player's next choice after the stored one (the system's language follows the last), kept
// in the settings store and shown at once; gives what a notice says of it: the language's own
// name, or "System language" in the language that brings.
std::string chooseNextLanguage();

}  // namespace gameLanguage
