/*
 * Keeps the language and its catalogue in one process-wide state that the lookups read. Choosing a
 * language by name reads its file anew and replaces the catalogue held, so the folder and domain
 * must be set first. Without a catalogue the lookups give back the text they were passed.
 */
#include "engine/translation.h"

#include <memory>

#include "engine/log.h"

namespace eng {

namespace {

struct Shown {
  std::string folder, domain = "messages";
  std::string language;
  std::unique_ptr<MessageCatalog> catalogue;  // null for English
};

Shown& shown() {
  static Shown state;
  return state;
}

std::string cataloguePath(const std::string& language) {
  return shown().folder + "/" + language + "/LC_MESSAGES/" + shown().domain + ".mo";
}

}  // namespace

void setLocaleFolder(const std::string& folder, const std::string& domain) {
  // Changes only where later reads look; a catalogue already held stays in use until the language
  // is next chosen.
  shown().folder = folder;
  shown().domain = domain;
}

const std::string& localeFolder() { return shown().folder; }

// Loads the catalogue just to answer, then drops it and any reason for failure; the language shown
// does not change.
bool hasCatalogue(const std::string& language) {
  std::string why;
  return !language.empty() && !shown().folder.empty() && MessageCatalog::fromFile(cataloguePath(language), &why);
}

bool useLanguage(const std::string& language) {
  if (language.empty()) {
    shown().language.clear();
    shown().catalogue.reset();
    return true;
  }
  std::string why = "no locale folder";
  std::optional<MessageCatalog> catalogue;
  if (!shown().folder.empty()) catalogue = MessageCatalog::fromFile(cataloguePath(language), &why);
  if (!catalogue) {
    logLine(LogLevel::Warn, "no texts in \"%s\" (%s: %s); the game is shown in English", language.c_str(),
            cataloguePath(language).c_str(), why.c_str());
    // The empty name takes the early branch above, so a failed switch also drops the language
    // shown before.
    useLanguage("");
    return false;
  }
  useCatalogue(language, std::move(*catalogue));
  return true;
}

void useCatalogue(const std::string& language, MessageCatalog catalogue) {
  shown().language = language;
  shown().catalogue = std::make_unique<MessageCatalog>(std::move(catalogue));
}

const std::string& currentLanguage() { return shown().language; }

std::string tr(const std::string& text) { return shown().catalogue ? shown().catalogue->translate(text) : text; }

std::string trc(const std::string& context, const std::string& text) {
  return shown().catalogue ? shown().catalogue->translateIn(context, text) : text;
}

std::string trn(const std::string& singular, const std::string& plural, unsigned long n) {
  if (shown().catalogue) return shown().catalogue->translatePlural(singular, plural, n);
  // The English rule: 1 takes the singular, 0 and 2 take the plural.
  return n == 1 ? singular : plural;
}

}  // namespace eng
