// Which language the player reads, as gettext's convention reads it from the environment: the
// LANGUAGE list first, then the first of LC_ALL, LC_MESSAGES and LANG that is set. "C", "POSIX"
// and any "en..." mean English, which needs no catalogue.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Reads one environment variable (null when unset), as getenv does.
using EnvironmentReader = std::function<const char*(const char*)>;

// The locale names the environment asks for, most wanted first.
std::vector<std::string> wantedLanguages(const EnvironmentReader& env);
// Whether a locale name means English ("C", "POSIX", "C.UTF-8", "en", "en_GB.UTF-8", ...).
bool meansEnglish(const std::string& locale);
// The catalogue names to try for one locale name, most exact first: "de_AT.UTF-8@euro" tries
// "de_AT@euro", "de@euro", "de_AT", "de".
std::vector<std::string> catalogueNamesFor(const std::string& locale);
// The first of `wanted` that `available` has (by catalogueNamesFor), or "" for English: when
// an entry before it means English, or none is available.
std::string pickLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& available);

}  // namespace eng
