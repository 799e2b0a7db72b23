/*
 * Moves progress rows between the SQLite settings store and JSON text files, reporting how each
 * move ended as an Outcome. An export runs readStore, progressJson and writeSafely in turn. An
 * import takes an already filled ProgressFile, checks its entries, copies the store's bytes aside
 * and swaps the rows in one transaction. The copy has to be complete before replaceRows starts,
 * because after the commit the old rows exist nowhere else. Connections and statements are
 * released by scope, so early returns need no cleanup of their own.
 */
#include "records/progress_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/files.h"
#include "engine/settings.h"

namespace progress {

namespace {

constexpr int kBusyWaitMs = 2000;

Outcome refused(const std::string& why) { return {Outcome::Refused, why, ""}; }
Outcome failed(const std::string& why) { return {Outcome::Failed, why, ""}; }

std::string systemWhy() { return std::strerror(errno); }

// A database connection that closes itself.
struct Connection {
  sqlite3* db = nullptr;
  // SQLite can hand back a handle even when opening fails, so this closes after a failed open too;
  // closing null does nothing. Statements must be finalized first, which holds as long as they are
  // declared after the Connection.
  ~Connection() { sqlite3_close(db); }
};

// A statement that finalizes itself.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  // A failed prepare leaves stmt null, so callers test it before stepping; finalizing null does
  // nothing.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
};

bool exists(const std::string& path) {
  struct stat st;
  // lstat looks at the name itself, so a link whose target is gone still counts as existing.
  return ::lstat(path.c_str(), &st) == 0;
}

// Why the store's file (or its journal) may not be opened: a link, a FIFO, a device, a folder.
std::string storeFileProblem(const std::string& storePath) {
  for (const std::string& file : {storePath, storePath + "-journal"}) {
    struct stat st;
    // A name that is not there is no problem: the journal is usually absent, and a store may not
    // have been made yet.
    if (::lstat(file.c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) return "\"" + file + "\" is a link";
    const std::string kind = eng::notRegularKind(file);
    if (!kind.empty()) return "\"" + file + "\" is " + kind;
  }
  return "";
}

Outcome openStore(const std::string& storePath, int flags, Connection* c) {
  const std::string problem = storeFileProblem(storePath);
  if (!problem.empty()) return failed(problem);
  if (sqlite3_open_v2(storePath.c_str(), &c->db, flags, nullptr) != SQLITE_OK)
    return failed(c->db ? sqlite3_errmsg(c->db) : "the store cannot be opened");
  // Another connection's lock is waited for up to two seconds; after that the statement fails as
  // busy.
  sqlite3_busy_timeout(c->db, kBusyWaitMs);
  return {};
}

bool entryOfRow(sqlite3_stmt* row, ProgressEntry* e) {
  const unsigned char* key = sqlite3_column_text(row, 0);
  const int stored = sqlite3_column_type(row, 2);
  // Rows with a null key, or a value stored as text, blob or null, are turned away here, before
  // SQLite could convert them to a number.
  if (!key || (stored != SQLITE_INTEGER && stored != SQLITE_FLOAT)) return false;
  e->key = reinterpret_cast<const char*>(key);
  const int type = sqlite3_column_int(row, 1);
  // The range is checked before the cast, so a stored type of 3 or -1 never becomes a
  // ProgressEntry::Type.
  if (type < ProgressEntry::Bool || type > ProgressEntry::Float) return false;
  e->type = ProgressEntry::Type(type);
  e->value = sqlite3_column_double(row, 2);
  std::string why;
  return checkEntry(*e, &why);
}

// Reads a whole regular file of at most `most` bytes, following no link at its name and never
// waiting on a FIFO or a device.
Outcome readSafely(const std::string& path, size_t most, std::string* out) {
  // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer; O_NOFOLLOW
  // makes a link fail with ELOOP.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ELOOP ? refused("it is a link, not a file") : refused(systemWhy());
  struct stat st;
  Outcome outcome;
  // These checks use the open descriptor, so they describe the very file that is read, even if its
  // name is given to another meanwhile.
  if (::fstat(fd, &st) != 0) outcome = refused(systemWhy());
  else if (!S_ISREG(st.st_mode)) outcome = refused("it is not a regular file");
  else if (size_t(st.st_size) > most) outcome = refused("it is too large to be a progress file");
  std::string text;
  char buffer[16384];
  while (outcome.ok()) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) outcome = refused(systemWhy());
    if (n <= 0) break;
    text.append(buffer, size_t(n));
    // The size is counted again because the file may grow after fstat. With a limit of 1048576
    // bytes, 64 full buffers just fit and one byte more is refused.
    if (text.size() > most) outcome = refused("it is too large to be a progress file");
  }
  ::close(fd);
  // The caller's string is set only on success, so a read that breaks off leaves it as it was.
  if (outcome.ok()) *out = std::move(text);
  return outcome;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure; otherwise the loop could spin without getting
    // further.
    if (n <= 0) return false;
    done += size_t(n);
  }
  // Success means the bytes were flushed to disk, not just handed to the system; importProgress
  // relies on this for its copy before it deletes rows.
  return ::fsync(fd) == 0;
}

// Writes `text` to `path`: a new file (`fresh`) or in place of a regular file, following no link.
Outcome writeSafely(const std::string& path, const std::string& text, bool fresh) {
  struct stat there;
  if (::lstat(path.c_str(), &there) == 0 && S_ISLNK(there.st_mode)) return refused("\"" + path + "\" is a link");
  const std::string kind = eng::notRegularKind(path);
  if (!kind.empty()) return refused("\"" + path + "\" is " + kind + ", not a regular file");
  // O_TRUNC is left out on purpose of order: the file is emptied by ftruncate only after fstat has
  // shown it to be regular. O_EXCL makes a fresh write fail if the name was taken since the checks
  // above.
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (fresh ? O_EXCL : 0);
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) return errno == ELOOP ? refused("\"" + path + "\" is a link") : failed(systemWhy());
  struct stat st;
  Outcome outcome;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) outcome = refused("\"" + path + "\" is not a regular file");
  else if (::ftruncate(fd, 0) != 0 || !writeAll(fd, text)) outcome = failed(systemWhy());
  // close can report a write error that came late, but an earlier reason is kept over it.
  if (::close(fd) != 0 && outcome.ok()) outcome = failed(systemWhy());
  // Removes a half-written file. A failed open has returned already, so an existing file that
  // stopped a fresh write is not deleted here.
  if (!outcome.ok() && outcome.kind == Outcome::Failed) ::unlink(path.c_str());
  return outcome;
}

// The first "<store>.before-import-<day>-<n>" no file uses yet.
std::string keptName(const std::string& storePath, const std::string& day) {
  // With -1 and -2 taken, the answer is -3. The name is not reserved, but keepCopy writes it as
  // fresh and so cannot overwrite a file that appears in between.
  for (int n = 1;; ++n) {
    const std::string name = storePath + ".before-import-" + day + "-" + std::to_string(n);
    if (!exists(name)) return name;
  }
}

std::string fileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A copy of the store's bytes as they are (its journal is deleted at each commit, so the file
// alone is the whole store between two writes).
Outcome keepCopy(const std::string& storePath, const std::string& copy) {
  std::string bytes;
  const Outcome read = readSafely(storePath, eng::kLargestResourceBytes, &bytes);
  // A refusal becomes a failure here, since the trouble lies with the store and not with the file
  // the player chose.
  if (!read.ok()) return failed("the store could not be read (" + read.message + ")");
  const Outcome written = writeSafely(copy, bytes, true);
  if (!written.ok()) return failed("the store could not be copied (" + written.message + ")");
  return {};
}

bool run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool insertAll(sqlite3* db, const std::vector<ProgressEntry>& entries) {
  Statement insert(db, "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3)");
  if (!insert.stmt) return false;
  for (const ProgressEntry& e : entries) {
    // A statement that has been stepped takes no new bindings until it is reset; on the first
    // round this does nothing.
    sqlite3_reset(insert.stmt);
    sqlite3_bind_text(insert.stmt, 1, e.key.data(), int(e.key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert.stmt, 2, int(e.type));
    // Bool and Int go in as SQLite integers and Float as a real. The cast to a 64-bit integer
    // relies on checkEntry having passed the value.
    if (e.type == ProgressEntry::Float) sqlite3_bind_double(insert.stmt, 3, e.value);
    else sqlite3_bind_int64(insert.stmt, 3, static_cast<sqlite3_int64>(e.value));
    if (sqlite3_step(insert.stmt) != SQLITE_DONE) return false;
  }
  return true;
}

// Takes every progress key's row out of the store (the desktop's own rows stay).
bool deleteProgress(sqlite3* db) {
  // Keys are gathered first and the SELECT finalized with its block, so no row is deleted while
  // the same table is being walked.
  std::vector<std::string> keys;
  {
    Statement rows(db, "SELECT key FROM settings");
    if (!rows.stmt) return false;
    while (sqlite3_step(rows.stmt) == SQLITE_ROW)
      if (const unsigned char* key = sqlite3_column_text(rows.stmt, 0))
        keys.emplace_back(reinterpret_cast<const char*>(key));
  }
  Statement remove(db, "DELETE FROM settings WHERE key = ?1");
  if (!remove.stmt) return false;
  for (const std::string& key : keys) {
    if (!isProgressKey(key)) continue;
    sqlite3_reset(remove.stmt);
    sqlite3_bind_text(remove.stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(remove.stmt) != SQLITE_DONE) return false;
  }
  return true;
}

// Replaces the progress in one transaction: all of the file's values, or the store as it was.
Outcome replaceRows(const std::string& storePath, const std::vector<ProgressEntry>& entries) {
  Connection c;
  // Without the create flag a missing store is an error here, so importProgress has to make it
  // beforehand.
  const Outcome opened = openStore(storePath, SQLITE_OPEN_READWRITE, &c);
  if (!opened.ok()) return opened;
  // IMMEDIATE takes the write lock at once, so a wait for another writer ends before any row is
  // touched.
  if (!run(c.db, "BEGIN IMMEDIATE")) return failed(sqlite3_errmsg(c.db));
  if (deleteProgress(c.db) && insertAll(c.db, entries) && run(c.db, "COMMIT")) return {};
  // The message is copied before ROLLBACK, which would replace the connection's last error with
  // its own result.
  const std::string why = sqlite3_errmsg(c.db);
  run(c.db, "ROLLBACK");
  return failed(why);
}

}  // namespace

// Clears *out but only appends to *leftOut. A failure midway leaves the rows read so far in *out,
// so the Outcome tells whether the list is whole.
Outcome readStore(const std::string& storePath, std::vector<ProgressEntry>* out, std::vector<std::string>* leftOut) {
  out->clear();
  if (!exists(storePath)) return {};
  Connection c;
  const Outcome opened = openStore(storePath, SQLITE_OPEN_READONLY, &c);
  if (!opened.ok()) return opened;
  Statement rows(c.db, "SELECT key, type, value FROM settings ORDER BY key");
  if (!rows.stmt) return failed(sqlite3_errmsg(c.db));
  int rc;
  while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
    ProgressEntry e;
    if (entryOfRow(rows.stmt, &e)) out->push_back(e);
    else if (leftOut && sqlite3_column_text(rows.stmt, 0))
      leftOut->push_back(reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 0)));
  }
  if (rc != SQLITE_DONE) return failed(sqlite3_errmsg(c.db));
  return {};
}

Outcome exportProgress(const std::string& storePath, const std::string& file, const std::string& exportedAt,
                       bool fresh) {
  ProgressFile progress;
  progress.exportedAt = exportedAt;
  // Values play could not have left are skipped without being named, as no leftOut is passed; a
  // failed read returns before the target file is touched.
  const Outcome read = readStore(storePath, &progress.entries);
  if (!read.ok()) return read;
  return writeSafely(file, progressJson(progress), fresh);
}

Outcome readProgressFile(const std::string& file, ProgressFile* out) {
  std::string text, why;
  const Outcome read = readSafely(file, kLargestProgressFile, &text);
  if (!read.ok()) return read;
  if (!readProgressJson(text, out, &why)) return refused(why);
  return {};
}

Outcome importProgress(const std::string& storePath, const ProgressFile& file, const std::string& day) {
  std::string why;
  // One bad entry refuses the whole import before anything on disk is touched.
  for (const ProgressEntry& e : file.entries)
    if (!checkEntry(e, &why)) return refused(why);
  const std::string problem = storeFileProblem(storePath);
  if (!problem.empty()) return failed(problem);
  std::string copy;
  // Noted before the store can be made below, because it later decides what is removed on failure
  // and whether a kept name is reported.
  const bool existed = exists(storePath);
  if (existed) {
    copy = keptName(storePath, day);
    const Outcome kept = keepCopy(storePath, copy);
    if (!kept.ok()) return kept;
  } else {
    // A fresh data folder: the store is made as the game makes it.
    eng::Settings made;
    // This also gives replaceRows a settings table to work on; `made` leaves scope before
    // replaceRows opens its own connection.
    if (!made.open(storePath)) return failed("the store could not be made in the data folder");
  }
  Outcome replaced = replaceRows(storePath, file.entries);
  // The transaction left the old rows in place, so the copy is no longer needed; a store made just
  // now goes too, leaving the folder without one as before.
  if (!replaced.ok()) {
    ::unlink((existed ? copy : storePath).c_str());
    return replaced;
  }
  replaced.keptAs = existed ? fileName(copy) : "";
  return replaced;
}

}  // namespace progress
