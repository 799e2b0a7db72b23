// The persistent key-value store: typed bool, integer and float values by key, in an SQLite
// database. Every set is committed at once; a crash never loses a committed value. A damaged
// store (not a database, or corrupt) is moved aside untouched (one log line) and the game carries
// on with defaults; a store that cannot be opened or written for any other reason is left as it
// is and the run keeps its values in memory. The store and its journal are never opened through
// a link (the folder they are in may be reached through one). A store another program holds for a moment is
// waited for. Values that are not finite numbers of the asked type read as the default. Whether
// the store takes writes is tried when it opens, so that trouble is known from the start.
#pragma once
#include <functional>
#include <string>

struct sqlite3;

namespace eng {

// Why the store cannot keep what the game writes (the first such trouble of the run).
struct StoreTrouble {
  enum Kind {
    None,
    ReadOnly,            // the data folder (or the store) may not be written
    Full,                // no room left on the disk
    WriteFailed,         // the disk refused a write for another reason
    Busy,                // another program held the store for too long
    DamagedSetAside,     // the store was damaged: kept under `file`, the run starts fresh
    DamagedNotSetAside,  // the store was damaged and could not be moved out of the way
    Link,                // the store or its journal is a link, which is not followed
  } kind = None;
  // The file of the data folder it is about (no folder): DamagedSetAside, the name the damaged
  // store is kept under; Link, the file that is a link.
  std::string file;
};

class Settings {
 public:
  Settings() = default;
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  // Opens (or creates) the database file; false only when no store could be had at all, in
  // which case values live in memory for this run.
  bool open(const std::string& path);
  void close();
  bool getBool(const std::string& key, bool def) const;
  int getInt(const std::string& key, int def) const;
  float getFloat(const std::string& key, float def) const;
  void setBool(const std::string& key, bool v);
  void setInt(const std::string& key, int v);
  void setFloat(const std::string& key, float v);
  bool has(const std::string& key) const;
  // Stores a value the host keeps for itself (where its window was), which no game state
  // depends on: as setInt, but the observer does not hear of it, so a run's trace is the same
  // whether it ran in a window or headless.
  void setIntUnheard(const std::string& key, int v);
  // Sees every write once it is committed (or kept in memory): the key and the value as text (ints plain, floats
  // shortest round-trip, bools true/false).
  void setObserver(std::function<void(const std::string&, const std::string&)> fn) { observer_ = std::move(fn); }
  const std::string& path() const { return path_; }
  // The first trouble of the run, None while there is none.
  const StoreTrouble& trouble() const { return trouble_; }
  // Hears of the first trouble once: at once when it is already known, else when it comes.
  void setTroubleObserver(std::function<void(const StoreTrouble&)> fn);

 private:
  bool write(const std::string& key, int type, double value, const std::string& text);
  bool store(const std::string& key, int type, double value);
  int attemptWrite(const std::string& key, int type, double value);
  bool read(const std::string& key, int* type, double* value) const;
  void probeWrites();
  bool keepInMemory(int code, int systemError, const std::string& why);
  void report(StoreTrouble trouble);
  sqlite3* db_ = nullptr;
  StoreTrouble trouble_;
  std::function<void(const StoreTrouble&)> troubleObserver_;
  std::string path_;
  std::function<void(const std::string&, const std::string&)> observer_;
};

// The shortest decimal text that reads back as the same float.
std::string shortestFloatText(float v);

}  // namespace eng
