#include "engine/settings.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/number_text.h"

namespace eng {

namespace {

// The type column: what kind of value a key holds.
enum ValueType { kBool = 0, kInt = 1, kFloat = 2 };

const char* kSchema = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";

// How an attempt to open a store file ended.
enum class OpenOutcome { Ok, Damaged, Unavailable, Link };

// What went wrong, in SQLite's words and codes.
struct Failure {
  std::string why;
  int code = SQLITE_OK;  // SQLite's result code
  int systemError = 0;   // the errno of the file operation that failed, when there was one
  std::string link;      // OpenOutcome::Link: the file that is a link
};

// Notes SQLite's last error on `db` (or the bare result code when there is no connection).
void noteFailure(sqlite3* db, int rc, Failure* f) {
  f->why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  f->code = db ? sqlite3_extended_errcode(db) : rc;
  f->systemError = db ? sqlite3_system_errno(db) : 0;
}

// Whether anything has that name, a dangling link included.
bool fileExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool isLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string fileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The store's path with its folder's links resolved, so that SQLite, told to follow no link,
// refuses only a link in the store's own place (or its journal's); as given when the folder
// cannot be resolved.
std::string resolvedFolderPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  char* real = ::realpath(folder.c_str(), nullptr);
  if (!real) return path;
  std::string resolved = std::string(real) + (std::string(real) == "/" ? "" : "/") + fileName(path);
  std::free(real);
  return resolved;
}

// Only a file that is not a database, or a database that reads back corrupt, is damaged; any
// other failure (no permission, a lock, a read error) says nothing about the file's contents.
bool isDamageCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool isBusyCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Failures after which the file will not take writes for the rest of the run.
bool isUnwritableCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_FULL || primary == SQLITE_IOERR ||
         primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// Each attempt waits this long for another program (a second copy of the game) to let go of
// the store, and a busy store is tried this many times before a write or read gives up.
constexpr int kBusyWaitMs = 2000;
constexpr int kBusyAttempts = 5;

// A statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK; }
  int rc() const { return rc_; }
  sqlite3_stmt* get() { return stmt_; }
  int step() { return rc_ = sqlite3_step(stmt_); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// Runs PRAGMA quick_check; Ok when the file reads as a sound database.
OpenOutcome checkIntegrity(sqlite3* db, Failure* f) {
  Statement st(db, "PRAGMA quick_check");
  if (!st.ok()) {
    noteFailure(db, st.rc(), f);
    return isDamageCode(st.rc()) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
  }
  int rc = st.step();
  if (rc != SQLITE_ROW) {
    noteFailure(db, rc, f);
    return isDamageCode(rc) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
  }
  const unsigned char* first = sqlite3_column_text(st.get(), 0);
  if (!first || std::string(reinterpret_cast<const char*>(first)) != "ok") {
    f->why = first ? reinterpret_cast<const char*>(first) : "integrity check failed";
    return OpenOutcome::Damaged;
  }
  return OpenOutcome::Ok;
}

// Creates the settings table when missing; a settings table of another shape is not ours.
OpenOutcome checkSchema(sqlite3* db, Failure* f) {
  std::vector<std::string> columns;
  {
    Statement st(db, "PRAGMA table_info(settings)");
    if (!st.ok()) {
      noteFailure(db, st.rc(), f);
      return isDamageCode(st.rc()) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    }
    while (st.step() == SQLITE_ROW) {
      columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
    }
  }
  if (columns.empty()) {
    int rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return OpenOutcome::Ok;
    noteFailure(db, rc, f);
    return isDamageCode(rc) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
  }
  if (columns != std::vector<std::string>{"key", "type", "value"}) {
    f->why = "the settings table has an unexpected shape";
    return OpenOutcome::Damaged;
  }
  return OpenOutcome::Ok;
}

// Opens a store file for reading and writing, with every commit synced to disk before it
// returns (rollback journal, full sync) so that a crash keeps each committed value.
OpenOutcome openStoreFile(const std::string& given, sqlite3** out, Failure* f) {
  const std::string path = resolvedFolderPath(given);
  // A link in the store's place or its journal's would have the store made or written wherever
  // it points, outside the data folder: never followed, and named.
  for (const std::string& file : {path, path + "-journal", path + "-wal"}) {
    if (!isLink(file)) continue;
    f->link = fileName(file);
    f->why = "\"" + f->link + "\" is a link";
    return OpenOutcome::Link;
  }
  // A FIFO, a device or a folder in the store's place (or its journal's) is never opened: SQLite
  // would wait on a FIFO for good. It stands in the way as a file would (a failed write).
  for (const std::string& file : {path, path + "-journal"}) {
    const std::string kind = notRegularKind(file);
    if (kind.empty()) continue;
    f->why = (file == path ? std::string("it") : "its journal \"" + file + "\"") + " is " + kind +
             ", not a regular file";
    return OpenOutcome::Unavailable;
  }
  bool existed = fileExists(path);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                           nullptr);
  OpenOutcome outcome = OpenOutcome::Ok;
  if (rc != SQLITE_OK) {
    noteFailure(db, rc, f);
    outcome = existed && isDamageCode(rc) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
  }
  if (outcome == OpenOutcome::Ok) {
    sqlite3_busy_timeout(db, kBusyWaitMs);
    outcome = checkIntegrity(db, f);
    for (int n = 1; outcome == OpenOutcome::Unavailable && isBusyCode(sqlite3_errcode(db)) && n < kBusyAttempts; ++n)
      outcome = checkIntegrity(db, f);
  }
  if (outcome == OpenOutcome::Ok) {
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    outcome = checkSchema(db, f);
  }
  if (outcome != OpenOutcome::Ok) {
    sqlite3_close(db);
    return outcome;
  }
  *out = db;
  return OpenOutcome::Ok;
}

// A store that lives in memory for this run, optionally starting with the values of `from`.
sqlite3* openMemoryStore(sqlite3* from) {
  sqlite3* mem = nullptr;
  if (sqlite3_open(":memory:", &mem) != SQLITE_OK) {
    sqlite3_close(mem);
    return nullptr;
  }
  if (from) {
    if (sqlite3_backup* b = sqlite3_backup_init(mem, "main", from, "main")) {
      sqlite3_backup_step(b, -1);
      sqlite3_backup_finish(b);
    }
  }
  sqlite3_exec(mem, kSchema, nullptr, nullptr, nullptr);
  return mem;
}

// The first "<path>.damaged-<n>" that no file uses yet.
std::string asideName(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string name = path + ".damaged-" + std::to_string(n);
    if (!fileExists(name) && !fileExists(name + "-journal") && !fileExists(name + "-wal")) return name;
  }
}

// Renames the damaged file and its journal files aside, untouched.
bool moveAside(const std::string& path, const std::string& aside) {
  if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::string companion = path + suffix;
    if (fileExists(companion)) std::rename(companion.c_str(), (aside + suffix).c_str());
  }
  return true;
}

// The kind of trouble a failed file operation means for the player.
StoreTrouble::Kind troubleOf(int code, int systemError) {
  switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS: return StoreTrouble::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return StoreTrouble::Full;
    case 0: break;
    default: return StoreTrouble::WriteFailed;  // no such folder, a file in the way, an I/O error
  }
  switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return StoreTrouble::ReadOnly;
    case SQLITE_FULL: return StoreTrouble::Full;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreTrouble::Busy;
    default: return StoreTrouble::WriteFailed;
  }
}

// A write that is rolled back at once: true when the store takes writes, else what failed.
// The file itself is left as it was.
bool tryAWrite(sqlite3* db, Failure* f) {
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  // Writing the journal is what a read-only folder or a full disk refuses.
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(db, "INSERT OR REPLACE INTO settings(key, type, value) VALUES('', 0, 0)", nullptr, nullptr,
                      nullptr);
  if (rc != SQLITE_OK) noteFailure(db, rc, f);
  if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK;
}

std::string valueText(int type, double value) {
  if (type == kBool) return value != 0 ? "true" : "false";
  if (type == kInt) return std::to_string(static_cast<long long>(value));
  return shortestFloatText(static_cast<float>(value));
}

}  // namespace

std::string shortestFloatText(float v) { return shortestFloatDigits(v); }

Settings::~Settings() { close(); }

bool Settings::open(const std::string& path) {
  close();
  path_ = path;
  Failure failure;
  OpenOutcome outcome = openStoreFile(path, &db_, &failure);
  if (outcome == OpenOutcome::Ok) {
    probeWrites();
    return true;
  }

  if (outcome == OpenOutcome::Link) {
    logLine(LogLevel::Warn,
            "settings store \"%s\": %s, which is not followed; values are kept in memory for this run (remove the "
            "link to keep progress again)",
            path.c_str(), failure.why.c_str());
    report({StoreTrouble::Link, failure.link});
  } else if (outcome == OpenOutcome::Damaged) {
    std::string aside = asideName(path);
    if (moveAside(path, aside) && openStoreFile(path, &db_, &failure) == OpenOutcome::Ok) {
      logLine(LogLevel::Warn, "settings store \"%s\" is damaged; kept aside as \"%s\", starting with defaults",
              path.c_str(), aside.c_str());
      report({StoreTrouble::DamagedSetAside, fileName(aside)});
      return true;
    }
    logLine(LogLevel::Warn,
            "settings store \"%s\" is damaged and could not be replaced; starting with defaults kept in memory for "
            "this run",
            path.c_str());
    report({StoreTrouble::DamagedNotSetAside, ""});
  } else {
    logLine(LogLevel::Warn, "settings store \"%s\" cannot be opened (%s); values are kept in memory for this run",
            path.c_str(), failure.why.c_str());
    report({troubleOf(failure.code, failure.systemError), std::string()});
  }
  db_ = openMemoryStore(nullptr);
  return false;
}

// A store that opens may still refuse writes (a read-only folder, a full disk): found out now,
// the run carries on in memory from the start, as it would at its first write.
void Settings::probeWrites() {
  Failure failure;
  if (tryAWrite(db_, &failure) || !isUnwritableCode(failure.code)) return;
  keepInMemory(failure.code, failure.systemError, failure.why);
}

// The file cannot take writes: the values stored so far move to memory for the rest of the run.
bool Settings::keepInMemory(int code, int systemError, const std::string& why) {
  logLine(LogLevel::Warn, "settings store \"%s\" cannot be written (%s); values are kept in memory for this run",
          path_.c_str(), why.c_str());
  report({troubleOf(code, systemError), std::string()});
  sqlite3* mem = openMemoryStore(db_);
  if (!mem) return false;
  sqlite3_close(db_);
  db_ = mem;
  return true;
}

void Settings::report(StoreTrouble trouble) {
  if (trouble_.kind != StoreTrouble::None) return;
  trouble_ = std::move(trouble);
  if (troubleObserver_) troubleObserver_(trouble_);
}

void Settings::setTroubleObserver(std::function<void(const StoreTrouble&)> fn) {
  troubleObserver_ = std::move(fn);
  if (troubleObserver_ && trouble_.kind != StoreTrouble::None) troubleObserver_(trouble_);
}

void Settings::close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool Settings::read(const std::string& key, int* type, double* value) const {
  if (!db_) return false;
  for (int attempt = 1;; ++attempt) {
    Statement st(db_, "SELECT type, value FROM settings WHERE key = ?1");
    if (!st.ok()) return false;
    sqlite3_bind_text(st.get(), 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    int rc = st.step();
    if (isBusyCode(rc) && attempt < kBusyAttempts) continue;
    if (rc != SQLITE_ROW) return false;
    *type = sqlite3_column_int(st.get(), 0);
    // Only finite numbers are values: text, blobs and NULL (which is how SQLite keeps a NaN)
    // were not written by the game, and an infinity would break every curve and sum using it.
    const int stored = sqlite3_column_type(st.get(), 1);
    if (stored != SQLITE_INTEGER && stored != SQLITE_FLOAT) return false;
    *value = sqlite3_column_double(st.get(), 1);
    return std::isfinite(*value);
  }
}

// One upsert, its own committed transaction; the SQLite result code.
int Settings::attemptWrite(const std::string& key, int type, double value) {
  Statement st(db_,
               "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  if (!st.ok()) return st.rc();
  sqlite3_bind_text(st.get(), 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(st.get(), 2, type);
  if (type == kFloat) sqlite3_bind_double(st.get(), 3, value);
  else sqlite3_bind_int64(st.get(), 3, static_cast<sqlite3_int64>(value));
  int rc = st.step();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool Settings::write(const std::string& key, int type, double value, const std::string& text) {
  // The observer hears of a write once it is done: a trace line means the value is stored.
  const bool stored = store(key, type, value);
  if (observer_) observer_(key, text);
  return stored;
}

bool Settings::store(const std::string& key, int type, double value) {
  if (!db_) db_ = openMemoryStore(nullptr);
  if (!db_) return false;
  int rc = attemptWrite(key, type, value);
  // Another program holding the store for a moment: wait for it, the file stays ours.
  for (int n = 1; isBusyCode(rc) && n < kBusyAttempts; ++n) rc = attemptWrite(key, type, value);
  if (rc == SQLITE_OK) return true;
  const char* file = sqlite3_db_filename(db_, "main");
  const bool inMemory = file == nullptr || *file == '\0';
  if (inMemory || !isUnwritableCode(rc)) {
    logLine(LogLevel::Warn, "settings store \"%s\": %s was not stored (%s)", path_.c_str(), key.c_str(),
            sqlite3_errstr(rc));
    if (!inMemory) report({isBusyCode(rc) ? StoreTrouble::Busy : StoreTrouble::WriteFailed, ""});
    return false;
  }
  // The file cannot take writes (read-only folder, full disk, I/O error): carry on in memory,
  // keeping what was stored so far, so that the game still reads back what it wrote.
  return keepInMemory(rc, sqlite3_system_errno(db_), sqlite3_errmsg(db_)) &&
         attemptWrite(key, type, value) == SQLITE_OK;
}

bool Settings::getBool(const std::string& key, bool def) const {
  int type;
  double value;
  return read(key, &type, &value) && type == kBool ? value != 0 : def;
}

int Settings::getInt(const std::string& key, int def) const {
  int type;
  double value;
  // A value no int can hold was not written by the game: the default stands.
  if (!read(key, &type, &value) || type != kInt || !(value >= INT_MIN && value <= INT_MAX)) return def;
  return static_cast<int>(value);
}

float Settings::getFloat(const std::string& key, float def) const {
  int type;
  double value;
  if (!read(key, &type, &value) || type != kFloat || std::fabs(value) > FLT_MAX) return def;
  return static_cast<float>(value);
}

void Settings::setBool(const std::string& key, bool v) { write(key, kBool, v ? 1 : 0, valueText(kBool, v)); }

void Settings::setInt(const std::string& key, int v) { write(key, kInt, v, valueText(kInt, v)); }

void Settings::setFloat(const std::string& key, float v) { write(key, kFloat, v, valueText(kFloat, v)); }

void Settings::setIntUnheard(const std::string& key, int v) { store(key, kInt, v); }

bool Settings::has(const std::string& key) const {
  int type;
  double value;
  return read(key, &type, &value);
}

}  // namespace eng
