// A compiled gettext catalogue (.mo file) read by the game itself, so that a translation shows
// whatever locales the system has generated: every message with its translation, plural forms
// by the catalogue's own rule, and messages in a context ("context\x04message").
#pragma once
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/plural_forms.h"

namespace eng {

class MessageCatalog {
 public:
  // The catalogue held in the bytes of a .mo file (either byte order), or nothing, with the
  // reason in `why`, when they are not one (short, a table or text out of bounds, a bad magic).
  static std::optional<MessageCatalog> fromBytes(const std::string& bytes, std::string* why);
  // The same for a file (read whole; only a regular file is read).
  static std::optional<MessageCatalog> fromFile(const std::string& path, std::string* why);

  // The translation of `text`, or `text` itself when the catalogue has none.
  std::string translate(const std::string& text) const;
  // The translation of `text` in `context`, or `text` itself.
  std::string translateIn(const std::string& context, const std::string& text) const;
  // The form of a counted message for n: the catalogue's, else English's (singular for 1).
  std::string translatePlural(const std::string& singular, const std::string& plural, unsigned long n) const;

  // A field of the catalogue's header ("Language", "Plural-Forms", ...), "" when absent.
  std::string header(const std::string& name) const;
  const PluralForms& pluralForms() const { return plural_; }
  size_t size() const { return messages_.size(); }

 private:
  std::unordered_map<std::string, std::string> messages_;  // plural forms apart by '\0'
  std::string header_;
  PluralForms plural_;
};

}  // namespace eng
