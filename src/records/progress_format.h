// The progress file: everything the player has earned or set, as one JSON text a person can read
// (the format is documented in docs/progress-file.md). Writing it, reading it back, and the
// checks that refuse a file as a whole: damaged, of a newer version, or holding a value play
// cannot leave. Plain text and numbers only; the store is read and written elsewhere.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The format version this game writes and the newest it reads.
inline constexpr int kProgressVersion = 1;
// The largest progress file read (a store of every key play can make is a few kilobytes).
inline constexpr size_t kLargestProgressFile = 1 << 20;

// One value of the settings store.
struct ProgressEntry {
  enum Type { Bool, Int, Float } type = Int;
  std::string key;
  double value = 0;
  bool operator==(const ProgressEntry& o) const { return type == o.type && key == o.key && value == o.value; }
};

struct ProgressFile {
  int version = kProgressVersion;
  std::string exportedAt;  // "YYYY-MM-DD HH:MM:SS", local time; for the reader only
  std::vector<ProgressEntry> entries;
};

// The JSON text of the file, entries in the order given, one a line.
std::string progressJson(const ProgressFile& file);

// Reads a progress file's text; false with a sentence for the player in *why when the text is
// not one (damaged, cut, another format), is of a newer version, or holds a key twice or a value
// play cannot leave (checkEntry).
bool readProgressJson(const std::string& text, ProgressFile* out, std::string* why);

// Whether play could have left this value under this key (the game's keys, the diary's days,
// the records' counts and stickers); false with the reason in *why.
bool checkEntry(const ProgressEntry& entry, std::string* why);

// Whether the key is one of the progress file's (a game's, the diary's, the records', a setting
// the player chose); keys of the desktop's own (the window's place) are not.
bool isProgressKey(const std::string& key);

// "bool", "int" or "float".
const char* entryTypeName(ProgressEntry::Type type);
