/*
 * Turns the environment's locale settings into the name of one available catalogue.
 * wantedLanguages builds the ordered wish list; pickLanguage walks it, expanding entries through
 * catalogueNamesFor until a name matches or an entry means English. Nothing is kept between calls.
 */
#include "engine/language_choice.h"

#include <algorithm>

namespace eng {

namespace {

std::vector<std::string> splitList(const std::string& list) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t colon = list.find(':', start);
    std::string part = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    // Empty parts are dropped, so "de::fr" gives "de" and "fr".
    if (!part.empty()) parts.push_back(part);
    if (colon == std::string::npos) return parts;
    start = colon + 1;
  }
}

}  // namespace

std::vector<std::string> wantedLanguages(const EnvironmentReader& env) {
  std::vector<std::string> wanted;
  if (const char* list = env("LANGUAGE")) wanted = splitList(list);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = env(name);
    // A variable set to an empty string counts as unset, and the next is tried.
    if (value && *value) {
      wanted.push_back(value);
      break;
    }
  }
  return wanted;
}

bool meansEnglish(const std::string& locale) {
  const std::string base = locale.substr(0, locale.find_first_of(".@"));
  return base == "C" || base == "POSIX" || base == "en" || base.rfind("en_", 0) == 0;
}

std::vector<std::string> catalogueNamesFor(const std::string& locale) {
  const size_t at = locale.find('@');
  const std::string modifier = at == std::string::npos ? "" : locale.substr(at);
  // npos is the largest size_t, so min cuts at whichever mark comes first, or keeps the whole
  // string without either.
  const std::string name = locale.substr(0, std::min(at, locale.find('.')));
  const std::string language = name.substr(0, name.find('_'));
  std::vector<std::string> names;
  auto add = [&names](const std::string& n) {
    // For plain "de" the name and the language are equal, and the repeat is dropped.
    if (!n.empty() && n[0] != '@' && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  };
  if (!modifier.empty()) {
    add(name + modifier);
    add(language + modifier);
  }
  add(name);
  add(language);
  return names;
}

std::string pickLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& available) {
  for (const std::string& locale : wanted) {
    // English ends the search: "en" before "de" gives "" even when "de" is available.
    if (meansEnglish(locale)) return "";
    for (const std::string& name : catalogueNamesFor(locale))
      if (std::find(available.begin(), available.end(), name) != available.end()) return name;
  }
  return "";
}

}  // namespace eng
