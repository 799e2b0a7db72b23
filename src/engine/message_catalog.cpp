/*
 * Parses a compiled gettext catalogue into a hash map and answers lookups from it. fromFile checks
 * and reads the file and passes its bytes to fromBytes, which settles the byte order by the magic
 * number, copies each message pair through bounds-checked reads, and last takes the plural rule
 * from the header found on the way. A failed format or bounds check gives up the whole catalogue
 * and puts the reason in `why`. Lookups change nothing and fall back on the caller's own text.
 */
#include "engine/message_catalog.h"

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMaxMessages = 1u << 20;
constexpr size_t kMaxFileBytes = 64u << 20;

// Reads the .mo file's 32-bit words in its own byte order.
class Words {
 public:
  explicit Words(const std::string& bytes) : b_(bytes) {}
  // True for a big-endian file. Words are put together byte by byte, so the machine's own order
  // and alignment do not matter.
  bool swapped = false;
  bool at(size_t offset, uint32_t* out) const {
    // Comparing the offset first keeps the subtraction from wrapping. In a 20-byte file, 16 is the
    // last offset that passes.
    if (offset > b_.size() || b_.size() - offset < 4) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(b_.data() + offset);
    *out = swapped ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                   : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    return true;
  }
  // The string of table entry `index` (length, offset), which must end in a NUL in the file.
  bool text(uint32_t table, uint32_t index, std::string* out) const {
    uint32_t length = 0, offset = 0;
    // Widened to size_t before the arithmetic, so a large table offset does not wrap at 32 bits
    // where size_t is wider. Each entry takes 8 bytes.
    const size_t entry = size_t(table) + size_t(index) * 8;
    if (!at(entry, &length) || !at(entry + 4, &offset)) return false;
    // `<=` leaves room for the closing NUL: in a 100-byte file, a text at offset 90 may have
    // length 9 (its NUL is byte 99) but not 10.
    if (offset > b_.size() || b_.size() - offset <= length || b_[size_t(offset) + length] != '\0') return false;
    out->assign(b_, offset, length);
    return true;
  }

 private:
  // A reference, not a copy: the bytes must outlive this reader.
  const std::string& b_;
};

// The part of a '\0'-separated list at `index`, or "" when it has fewer parts.
std::string part(const std::string& list, size_t index) {
  size_t start = 0;
  // Each round steps past one '\0': in "a\0b\0c", index 1 starts at 2 and yields "b".
  for (size_t i = 0; i < index; ++i) {
    start = list.find('\0', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  // For the last part find gives npos; the count is then still huge and substr cuts it at the end.
  return list.substr(start, list.find('\0', start) - start);
}

// Writes through `why` unchecked, so callers must pass a real string.
std::nullopt_t refused(std::string* why, const char* reason) {
  *why = reason;
  return std::nullopt;
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::fromBytes(const std::string& bytes, std::string* why) {
  Words words(bytes);
  uint32_t magic = 0, revision = 0, count = 0, originals = 0, translations = 0;
  if (!words.at(0, &magic)) return refused(why, "too short to be a catalogue");
  // Bytes de 12 04 95 match at once; 95 04 12 de match only after the swap. The second read needs
  // no check, as the first proved the four bytes exist.
  if (magic != kMagic) {
    words.swapped = true;
    words.at(0, &magic);
    if (magic != kMagic) return refused(why, "not a compiled catalogue (bad magic number)");
  }
  if (!words.at(4, &revision) || !words.at(8, &count) || !words.at(12, &originals) || !words.at(16, &translations))
    return refused(why, "too short to be a catalogue");
  // The upper 16 bits are the major revision: 0x00010001 gives 1 and passes, 0x00020000 gives 2
  // and is refused.
  if (revision >> 16 > 1) return refused(why, "a catalogue format this game does not know");
  if (count > kMaxMessages) return refused(why, "more messages than a catalogue holds");

  MessageCatalog catalog;
  for (uint32_t i = 0; i < count; ++i) {
    std::string original, translation;
    if (!words.text(originals, i, &original) || !words.text(translations, i, &translation))
      return refused(why, "a message lies outside the file");
    // The entry with an empty original is the header. It stays out of messages_, so size() does
    // not count it.
    if (original.empty()) {
      catalog.header_ = translation;
      continue;
    }
    // The key is the message (with its context) up to the '\0' before a plural.
    std::string key = original.substr(0, original.find('\0'));
    // An untranslated message is left out, so that lookups find nothing and return the source text
    // instead of a blank.
    if (!translation.empty()) catalog.messages_[key] = std::move(translation);
  }
  // Must follow the loop, which fills header_. When the rule does not parse, plural_ keeps its
  // default.
  if (auto rule = PluralForms::parse(catalog.header("Plural-Forms"))) catalog.plural_ = std::move(*rule);
  return catalog;
}

std::optional<MessageCatalog> MessageCatalog::fromFile(const std::string& path, std::string* why) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return refused(why, "no such file");
  if (size_t(st.st_size) > kMaxFileBytes) return refused(why, "too large for a catalogue");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in) return refused(why, "cannot be read");
  return fromBytes(bytes.str(), why);
}

std::string MessageCatalog::translate(const std::string& text) const {
  auto it = messages_.find(text);
  // A message with plural forms gives its first form here.
  return it == messages_.end() ? text : part(it->second, 0);
}

std::string MessageCatalog::translateIn(const std::string& context, const std::string& text) const {
  // The fallback is the bare text, without the context, so the separator does not reach the
  // screen.
  auto it = messages_.find(context + '\x04' + text);
  return it == messages_.end() ? text : part(it->second, 0);
}

std::string MessageCatalog::translatePlural(const std::string& singular, const std::string& plural,
                                            unsigned long n) const {
  // Plural messages are stored under the singular alone; `plural` serves only when the message is
  // not found.
  auto it = messages_.find(singular);
  if (it == messages_.end()) return n == 1 ? singular : plural;
  std::string form = part(it->second, size_t(plural_.formFor(n)));
  // A rule may ask for a form the entry lacks; the first form then stands in.
  return form.empty() ? part(it->second, 0) : form;
}

std::string MessageCatalog::header(const std::string& name) const {
  const std::string key = name + ":";
  for (size_t start = 0; start < header_.size();) {
    size_t end = header_.find('\n', start);
    if (end == std::string::npos) end = header_.size();
    // The key includes the colon, so asking for "Language" does not match a "Language-Team:" line.
    if (header_.compare(start, key.size(), key) == 0) {
      size_t value = start + key.size();
      while (value < end && header_[value] == ' ') ++value;
      return header_.substr(value, end - value);
    }
    start = end + 1;
  }
  return "";
}

}  // namespace eng
