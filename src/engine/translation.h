// The language the game's texts are shown in: one catalogue for the process, read from
// <locale folder>/<language>/LC_MESSAGES/<domain>.mo. With none (English, or no catalogue), every
// text is shown exactly as written. The game marks its texts with tr, trn and trc (for
// xgettext), and the texts of tables with trNoop, translating them where they are shown.
#pragma once
#include <string>

#include "engine/message_catalog.h"

namespace eng {

// Where the catalogues are, and the name of the game's catalogue in each language folder.
void setLocaleFolder(const std::string& folder, const std::string& domain);
const std::string& localeFolder();
// Whether the locale folder holds a catalogue for `language`.
bool hasCatalogue(const std::string& language);
// Shows the game in `language` ("" for English). False, staying with English (one log line
// saying why), when its catalogue is missing or damaged.
bool useLanguage(const std::string& language);
// Takes a catalogue already read (the tests' own), shown as `language`.
void useCatalogue(const std::string& language, MessageCatalog catalogue);
// The language shown: "" while the texts are English.
const std::string& currentLanguage();

std::string tr(const std::string& text);
std::string trc(const std::string& context, const std::string& text);
// The form of a counted text for n (the text still holds its %d or the like).
std::string trn(const std::string& singular, const std::string& plural, unsigned long n);
// Marks a text in a table for the catalogue's template; it is translated where it is shown.
constexpr const char* trNoop(const char* text) { return text; }

}  // namespace eng
