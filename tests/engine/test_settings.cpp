#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "engine/settings.h"
#include "shared/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = florbintest::makeTempFolder("florbin-settings");
    path_ = dir_ + "/settings.db";
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }

  std::string dir_, path_;
};

TEST_F(SettingsTest, EachTypeRoundTripsAndSurvivesReopen) {
  const float floats[] = {0.1f, -3.75f, 1e-7f, 123456.789f, 5.0f, -0.0f, 3.4028235e38f};
  {
    eng::Settings s;
    ASSERT_TRUE(s.open(path_));
    s.setBool("soundOn", false);
    s.setInt("SwipeMe_PlayingCounter", 2147483647);
    s.setInt("negative", -42);
    for (size_t i = 0; i < std::size(floats); ++i) s.setFloat("f" + std::to_string(i), floats[i]);
    EXPECT_FALSE(s.getBool("soundOn", true));
    EXPECT_EQ(s.getInt("SwipeMe_PlayingCounter", 0), 2147483647);
  }
  eng::Settings again;
  ASSERT_TRUE(again.open(path_));
  EXPECT_FALSE(again.getBool("soundOn", true));
  EXPECT_EQ(again.getInt("SwipeMe_PlayingCounter", 0), 2147483647);
  EXPECT_EQ(again.getInt("negative", 0), -42);
  for (size_t i = 0; i < std::size(floats); ++i) {
    float back = again.getFloat("f" + std::to_string(i), 99.0f);
    EXPECT_EQ(std::memcmp(&back, &floats[i], sizeof back), 0) << "float #" << i << " came back as " << back;
  }
}

TEST_F(SettingsTest, AbsentKeysAndOtherTypesGiveTheDefault) {
  eng::Settings s;
  ASSERT_TRUE(s.open(path_));
  EXPECT_TRUE(s.getBool("backgroundMusicOn", true));
  EXPECT_EQ(s.getInt("TouchMe_PlayingCounter", 7), 7);
  EXPECT_EQ(s.getFloat("Tibos_LastStartAt", 0.5f), 0.5f);
  EXPECT_FALSE(s.has("Tibos_LastStartAt"));

  s.setFloat("mixed", 2.5f);
  EXPECT_EQ(s.getInt("mixed", -1), -1);
  EXPECT_EQ(s.getBool("mixed", true), true);
  s.setInt("mixed", 3);  // a key takes the type of its last write
  EXPECT_EQ(s.getInt("mixed", -1), 3);
  EXPECT_EQ(s.getFloat("mixed", -1.0f), -1.0f);
}

TEST_F(SettingsTest, KeysAreCaseSensitiveAndSqlLookingKeysAreJustKeys) {
  eng::Settings s;
  ASSERT_TRUE(s.open(path_));
  const std::string evil = "x'); DROP TABLE settings; --";
  s.setInt(evil, 5);
  s.setInt("Tibos_LastStartAt", 1);
  s.setInt("tibos_LastStartAt", 2);
  EXPECT_EQ(s.getInt(evil, 0), 5);
  EXPECT_EQ(s.getInt("Tibos_LastStartAt", 0), 1);
  EXPECT_EQ(s.getInt("tibos_LastStartAt", 0), 2);
  EXPECT_FALSE(s.has("x"));
}

TEST_F(SettingsTest, ObserverSeesKeyAndValueText) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, "0.1"}, {1e-7f, "1e-07"},          {5.0f, "5"}, {-2.25f, "-2.25"}, {16777216.0f, "16777216"},
      {0.3f, "0.3"}, {123456.789f, "123456.79"}};
  eng::Settings s;
  ASSERT_TRUE(s.open(path_));
  std::vector<std::string> seen;
  s.setObserver([&](const std::string& k, const std::string& v) { seen.push_back(k + "=" + v); });
  s.setInt("i", -17);
  s.setBool("b", true);
  s.setBool("c", false);
  for (const Case& c : cases) s.setFloat("f", c.value);
  std::vector<std::string> expected = {"i=-17", "b=true", "c=false"};
  for (const Case& c : cases) expected.push_back(std::string("f=") + c.text);
  EXPECT_EQ(seen, expected);
}

TEST(ShortestFloatText, PlainShortestDigits) {
  struct Case {
    float v;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, "0.1"},
      {1e-7f, "1e-07"},
      {1.0f / 3, "0.33333334"},
      {3.14159265f, "3.1415927"},
      {240.0f, "240"},
      {400.0f, "400"},
      {100.0f, "100"},
      {-0.5f, "-0.5"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e30f, "1e+30"},
      {16777217.0f, "16777216"},
      {0.0001f, "0.0001"},
      {0.00001f, "1e-05"},
      {5.5f, "5.5"},
      {123456.789f, "123456.79"},
      {1e15f, "1000000000000000"},
      {1e16f, "1e+16"},
      {0.00012345f, "0.00012345"},
      {3.4028235e38f, "3.4028235e+38"},
      {INFINITY, "inf"},
      {-INFINITY, "-inf"},
      {NAN, "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::shortestFloatText(c.v), c.text);
}

TEST(ShortestFloatText, EveryTextReadsBackExactly) {
  std::mt19937 rng(20261222);
  std::uniform_int_distribution<uint32_t> bits;
  for (int i = 0; i < 20000; ++i) {
    uint32_t b = bits(rng);
    float v;
    std::memcpy(&v, &b, sizeof v);
    if (!std::isfinite(v)) continue;
    std::string text = eng::shortestFloatText(v);
    float back = std::strtof(text.c_str(), nullptr);
    ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
  }
}

// A file that is not a database, and a real database cut short, are both kept aside exactly as
// they were, and the store starts again with defaults.
TEST_F(SettingsTest, DamagedFilesAreKeptAsideByteForByte) {
  std::string truncated;
  {
    eng::Settings s;
    ASSERT_TRUE(s.open(path_));
    s.close();
    // Many rows at once, so that the file spans several pages.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < 400; ++i) {
      std::string sql = "INSERT INTO settings VALUES('tibos_" + std::to_string(i) + "_12_2026_with_a_long_key', 2, " +
                        std::to_string(i) + ".5)";
      ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(eng::Settings().getFloat("x", 0), 0);
    {
      eng::Settings check;
      ASSERT_TRUE(check.open(path_));
      ASSERT_EQ(check.getFloat("tibos_7_12_2026_with_a_long_key", 0), 7.5f);
    }
    std::string whole = readBytes(path_);
    ASSERT_GT(whole.size(), 8192u);
    truncated = whole.substr(0, whole.size() / 2 + 100);
    fs::remove(path_);
  }
  const std::string garbage = std::string("this is not a database\0\x01\x02 at all",
                                          sizeof "this is not a database\0\x01\x02 at all" - 1) +
                              std::string(3000, 'z');
  for (const std::string& bytes : {garbage, truncated}) {
    writeBytes(path_, bytes);
    testing::internal::CaptureStderr();
    eng::Settings s;
    EXPECT_TRUE(s.open(path_));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("is damaged"), std::string::npos) << log;
    EXPECT_NE(log.find(path_ + ".damaged-"), std::string::npos) << log;

    EXPECT_EQ(s.getFloat("tibos_1_12_2026_with_a_long_key", -1.0f), -1.0f);
    s.setInt("RescueMe_PlayingCounter", 1);
    EXPECT_EQ(s.getInt("RescueMe_PlayingCounter", 0), 1);
    s.close();

    // The first free ".damaged-<n>" holds the old bytes untouched.
    std::string aside;
    for (int n = 1; n < 10; ++n) {
      std::string name = path_ + ".damaged-" + std::to_string(n);
      if (fs::exists(name) && log.find(name) != std::string::npos) aside = name;
    }
    ASSERT_FALSE(aside.empty()) << log;
    EXPECT_TRUE(readBytes(aside) == bytes);
    fs::remove(path_);
  }
  EXPECT_TRUE(fs::exists(path_ + ".damaged-1"));
  EXPECT_TRUE(fs::exists(path_ + ".damaged-2"));
}

// Rows the game could not have written (another program edited the file) read as defaults.
TEST_F(SettingsTest, ValuesOutOfTheirTypesRangeReadAsDefaults) {
  {
    eng::Settings s;
    ASSERT_TRUE(s.open(path_));
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO settings VALUES('bigInt', 1, 99999999999);"
                         "INSERT INTO settings VALUES('bigFloat', 2, 1e300);"
                         "INSERT INTO settings VALUES('textFloat', 2, 'abc');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  eng::Settings s;
  ASSERT_TRUE(s.open(path_));
  EXPECT_EQ(s.getInt("bigInt", 7), 7);
  EXPECT_EQ(s.getFloat("bigFloat", 1.5f), 1.5f);
  EXPECT_EQ(s.getFloat("textFloat", 1.5f), 1.5f);
}

TEST_F(SettingsTest, ForeignTableShapeCountsAsDamaged) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "CREATE TABLE settings(name TEXT, data BLOB)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  testing::internal::CaptureStderr();
  eng::Settings s;
  EXPECT_TRUE(s.open(path_));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("is damaged"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(path_ + ".damaged-1"));
  s.setBool("soundOn", true);
  EXPECT_TRUE(s.getBool("soundOn", false));
}

// No file can be made where the store should be: values still work for the run.
TEST_F(SettingsTest, UnusableFolderKeepsValuesInMemory) {
  writeBytes(dir_ + "/not-a-folder", "x");
  eng::Settings s;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(s.open(dir_ + "/not-a-folder/settings.db"));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("in memory"), std::string::npos) << log;
  s.setInt("TouchMe_PlayingCounter", 3);
  s.setFloat("TouchMe_BestResult_GotPoint", 12.5f);
  EXPECT_EQ(s.getInt("TouchMe_PlayingCounter", 0), 3);
  EXPECT_EQ(s.getFloat("TouchMe_BestResult_GotPoint", 0), 12.5f);
  EXPECT_EQ(readBytes(dir_ + "/not-a-folder"), "x");
}

// Standard error sent into a pipe for a while (files may not be writable during the test).
class StderrPipe {
 public:
  StderrPipe() {
    std::fflush(stderr);
    saved_ = dup(2);
    if (pipe(fds_) == 0) dup2(fds_[1], 2);
  }
  std::string finish() {
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    close(fds_[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds_[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    close(fds_[0]);
    return out;
  }

 private:
  int saved_ = -1, fds_[2] = {-1, -1};
};

// A store whose file stops taking writes (a full disk) keeps what it had and carries on in
// memory. A file-size limit stands in for the full disk, even for a superuser.
TEST_F(SettingsTest, UnwritableFileFallsBackToMemoryKeepingValues) {
  {
    eng::Settings s;
    ASSERT_TRUE(s.open(path_));
    s.setInt("SpiderDrop_PlayingCounter", 4);
    s.setInt("SwipeMe_PlayingCounter", 8);
  }
  std::string before = readBytes(path_);
  eng::Settings s;
  ASSERT_TRUE(s.open(path_));

  signal(SIGXFSZ, SIG_IGN);
  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tiny = old;
  tiny.rlim_cur = 1;
  StderrPipe err;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  s.setInt("SpiderDrop_PlayingCounter", 5);
  s.setInt("SpiderDrop_PlayingCounter", 6);
  setrlimit(RLIMIT_FSIZE, &old);
  std::string log = err.finish();
  signal(SIGXFSZ, SIG_DFL);

  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("in memory"), std::string::npos) << log;
  EXPECT_EQ(s.getInt("SpiderDrop_PlayingCounter", 0), 6);
  EXPECT_EQ(s.getInt("SwipeMe_PlayingCounter", 0), 8);
  s.close();
  EXPECT_EQ(readBytes(path_), before);
}

// Every committed value is in the file itself the moment the set returns: a copy of the file
// (what a crash would leave behind) opened elsewhere holds it.
TEST_F(SettingsTest, EachSetIsCommittedAtOnce) {
  eng::Settings s;
  ASSERT_TRUE(s.open(path_));
  s.setInt("RescueMe_PlayingCounter", 9);
  s.setFloat("Tibos_LastStartAt", 1.5f);
  EXPECT_FALSE(fs::exists(path_ + "-journal"));
  fs::copy_file(path_, dir_ + "/copy.db");
  eng::Settings copy;
  ASSERT_TRUE(copy.open(dir_ + "/copy.db"));
  EXPECT_EQ(copy.getInt("RescueMe_PlayingCounter", 0), 9);
  EXPECT_EQ(copy.getFloat("Tibos_LastStartAt", 0), 1.5f);
}

// A game killed right after its writes keeps every one of them, in a store that opens clean.
TEST_F(SettingsTest, KilledProcessKeepsEveryCommittedValue) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    eng::Settings s;
    if (!s.open(path_)) _exit(3);
    for (int i = 0; i < 20; ++i) s.setInt("count_" + std::to_string(i), i * 11);
    s.setFloat("Tibos_LastStartAt", 0.1f);
    kill(getpid(), SIGKILL);  // no close, no clean-up
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  testing::internal::CaptureStderr();
  eng::Settings s;
  EXPECT_TRUE(s.open(path_));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // not taken for damaged
  for (int i = 0; i < 20; ++i) EXPECT_EQ(s.getInt("count_" + std::to_string(i), -1), i * 11) << i;
  EXPECT_EQ(s.getFloat("Tibos_LastStartAt", 0), 0.1f);
}

}  // namespace

namespace {

// Runs `body` in a child process as a user without a superuser's rights over files; the child's
// exit status (0: all its checks held) is returned.
int runUnprivileged(const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A store that exists but cannot be opened (no permission, or a folder where the file should
// be) is not damaged: it stays exactly where and as it is, and the run keeps values in memory.
TEST_F(SettingsTest, StoreThatCannotBeOpenedIsLeftUntouched) {
  {
    eng::Settings s;
    ASSERT_TRUE(s.open(path_));
    s.setInt("Tibos_Diary_2026_12_1", 4);
  }
  const std::string before = readBytes(path_);
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(path_, fs::perms::none);
  int status = runUnprivileged([this] {
    StderrPipe err;
    eng::Settings s;
    bool opened = s.open(path_);
    s.setInt("TouchMe_PlayingCounter", 2);
    int back = s.getInt("TouchMe_PlayingCounter", 0);
    s.close();
    std::string log = err.finish();
    if (opened) return 1;
    if (back != 2) return 2;
    if (log.find("cannot be opened") == std::string::npos || log.find("damaged") != std::string::npos) return 3;
    return 0;
  });
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(fs::exists(path_ + ".damaged-1"));
  EXPECT_EQ(readBytes(path_), before);

  const std::string folderPath = dir_ + "/folder.db";
  fs::create_directory(folderPath);
  testing::internal::CaptureStderr();
  eng::Settings s;
  EXPECT_FALSE(s.open(folderPath));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
  EXPECT_TRUE(fs::is_directory(folderPath));
  EXPECT_FALSE(fs::exists(folderPath + ".damaged-1"));
}

// A FIFO or a device in the store's place, or in its journal's, is not opened (SQLite would
// wait on a FIFO for good), nor a link to a device: the run goes on in memory and the line
// names what is there.
TEST_F(SettingsTest, StoreOrJournalThatIsNoRegularFileIsNotOpened) {
  struct Case {
    std::string store, said;
  };
  const std::string fifo = dir_ + "/fifo.db", journal = dir_ + "/journal.db";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((journal + "-journal").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir_ + "/device.db");
  const Case cases[] = {
      {fifo, " cannot be opened (it is a FIFO, not a regular file)"},
      {journal, " cannot be opened (its journal \"" + journal + "-journal\" is a FIFO, not a regular file)"},
      {dir_ + "/device.db", ": \"device.db\" is a link, which is not followed"}};
  for (const Case& c : cases) {
    eng::Settings s;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(s.open(c.store));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("\"" + c.store + "\"" + c.said), std::string::npos) << log;
    EXPECT_NE(log.find("kept in memory"), std::string::npos) << log;
    s.setInt("TouchMe_PlayingCounter", 2);
    EXPECT_EQ(s.getInt("TouchMe_PlayingCounter", 0), 2);
  }
  EXPECT_FALSE(fs::exists(journal));
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// SQLite's own file layer with a clock of the test's, for the connections opened while it lives:
// the waits for a busy store (SQLite sleeps through the file layer between its tries) add to a
// count instead of sleeping, and a holder the test controls, hold(), lets go of the store once
// they reach a given total.
class StoreClock {
 public:
  StoreClock() {
    vfs_ = *sqlite3_vfs_find(nullptr);
    vfs_.zName = "florbin-test-clock";
    vfs_.xSleep = &StoreClock::sleep;
    current_ = this;
    registered_ = sqlite3_vfs_register(&vfs_, 1) == SQLITE_OK;
  }
  ~StoreClock() {
    let();
    sqlite3_close(holder_);
    sqlite3_vfs_unregister(&vfs_);
    current_ = nullptr;
  }
  // Holds `path` exclusively (as a second copy of the game in the middle of a write would) until
  // the waits reach `releaseAfterMicros` in all, or the end of the hold; true once held.
  bool hold(const std::string& path, long long releaseAfterMicros) {
    releaseAfter_ = releaseAfterMicros;
    return registered_ && sqlite3_open(path.c_str(), &holder_) == SQLITE_OK &&
           sqlite3_exec(holder_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  // Ends the hold now.
  void let() {
    if (held() && sqlite3_exec(holder_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) letGoAt_ = waited_;
  }
  bool held() const { return holder_ && letGoAt_ < 0; }
  long long waitedMicros() const { return waited_; }
  // How long the game had waited when the holder let go by itself, or -1.
  long long letGoAt() const { return letGoAt_; }

 private:
  static int sleep(sqlite3_vfs*, int micros) {
    StoreClock* c = current_;
    c->waited_ += micros;
    if (c->releaseAfter_ >= 0 && c->waited_ >= c->releaseAfter_) c->let();
    return micros;
  }

  static inline StoreClock* current_ = nullptr;
  sqlite3_vfs vfs_{};
  bool registered_ = false;
  sqlite3* holder_ = nullptr;
  long long releaseAfter_ = -1, waited_ = 0, letGoAt_ = -1;
};

// A second copy of the game holding the store: a write waits for it (each try waits 2 s, and a
// busy store is tried 5 times), lands in the file once it lets go, and later writes go there too;
// held past every try, the write is not stored and the trouble is known as a busy store.
TEST_F(SettingsTest, StoreHeldByAnotherProgramIsWaitedFor) {
  constexpr long long kOneWait = 2'000'000;
  struct Case {
    long long releaseAfter;  // microseconds of waiting, or -1: never
    long long waitedAtLeast, waitedAtMost;
    bool stored;
  } cases[] = {
      {1'500'000, 1'500'000, kOneWait, true},                      // within the first try
      {2'300'000, 2'300'000, 2 * kOneWait, true},                  // only a second try gets it
      {4 * kOneWait + 100'000, 4 * kOneWait, 5 * kOneWait, true},  // the last try
      {-1, 5 * kOneWait, 5 * kOneWait, false},                     // never: every try given up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("let go after " + std::to_string(c.releaseAfter) + " us of waiting");
    fs::remove(path_);
    StoreClock clock;
    eng::Settings s;
    ASSERT_TRUE(s.open(path_));
    s.setInt("SwipeMe_PlayingCounter", 1);
    ASSERT_TRUE(clock.hold(path_, c.releaseAfter));
    testing::internal::CaptureStderr();
    s.setInt("SwipeMe_PlayingCounter", 2);
    EXPECT_EQ(clock.held(), c.releaseAfter < 0);
    clock.let();
    s.setInt("SwipeMe_PlayingCounter", 3);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_GE(clock.waitedMicros(), c.waitedAtLeast);
    EXPECT_LE(clock.waitedMicros(), c.waitedAtMost);
    if (c.stored) {
      EXPECT_EQ(log, "");
      EXPECT_EQ(s.trouble().kind, eng::StoreTrouble::None);
    } else {
      EXPECT_NE(log.find("SwipeMe_PlayingCounter was not stored"), std::string::npos) << log;
      EXPECT_EQ(s.trouble().kind, eng::StoreTrouble::Busy);
    }
    s.close();
    eng::Settings again;
    ASSERT_TRUE(again.open(path_));
    EXPECT_EQ(again.getInt("SwipeMe_PlayingCounter", 0), 3);
  }
}

// Values another program wrote under the game's keys that are no finite number of the asked
// type (infinities, NULL, which is how a NaN is kept, text) read as the default.
TEST_F(SettingsTest, NonFiniteAndNullValuesReadAsDefaults) {
  {
    eng::Settings s;
    ASSERT_TRUE(s.open(path_));
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO settings VALUES('Tibos_Diary_2026_12_1', 2, 9e999);"
                         "INSERT INTO settings VALUES('Tibos_Diary_2026_12_2', 2, -9e999);"
                         "INSERT INTO settings VALUES('Tibos_Diary_2026_12_3', 2, NULL);"
                         "INSERT INTO settings VALUES('soundOn', 0, NULL);"
                         "INSERT INTO settings VALUES('TouchMe_PlayingCounter', 1, NULL);"
                         "INSERT INTO settings VALUES('backgroundMusicOn', 0, 'yes');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  eng::Settings s;
  ASSERT_TRUE(s.open(path_));
  for (int day = 1; day <= 3; ++day)
    EXPECT_EQ(s.getFloat("Tibos_Diary_2026_12_" + std::to_string(day), 0.5f), 0.5f) << day;
  EXPECT_TRUE(s.getBool("soundOn", true));
  EXPECT_FALSE(s.getBool("soundOn", false));
  EXPECT_FALSE(s.getBool("backgroundMusicOn", false));
  EXPECT_EQ(s.getInt("TouchMe_PlayingCounter", 7), 7);
  s.setFloat("Tibos_Diary_2026_12_4", std::nanf(""));
  EXPECT_EQ(s.getFloat("Tibos_Diary_2026_12_4", -1.0f), -1.0f);
}

}  // namespace
