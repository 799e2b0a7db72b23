// Progress moved through files: an export imported into an empty data folder gives the same
// store key by key; a file that is not a good one (cut, another format, a newer version, hostile
// numbers, too large, a FIFO, a link) is refused with status 2 and the data folder exactly as it
// was; an import over progress keeps the store before it under a dated name.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "desktop/program.h"
#include "engine/settings.h"
#include "records/progress_store.h"
#include "shared/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Every row of a store as SQLite holds it: key -> (type, the value's SQLite type, the value).
using StoreRows = std::map<std::string, std::tuple<int, int, double>>;

// Reads the table through SQLite itself rather than through eng::Settings, so a value stored as an
// integer where a real belongs shows up as a difference even when the numbers are equal. In the
// middle field 1 is an integer, 2 a real and 0 anything else.
StoreRows rowsOf(const std::string& store) {
  StoreRows rows;
  sqlite3* db = nullptr;
  // Read-only without the create flag: a missing store fails this check instead of coming into
  // being as an empty one.
  EXPECT_EQ(sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << store;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, type, typeof(value), value FROM settings", -1, &st, nullptr);
  // If the query cannot be prepared, st stays null, the loop is skipped and the rows come back
  // empty; finalizing a null statement does nothing.
  while (st && sqlite3_step(st) == SQLITE_ROW) {
    const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = {sqlite3_column_int(st, 1),
                                                                       type == "integer" ? 1
                                                                       : type == "real"  ? 2
                                                                                         : 0,
                                                                       sqlite3_column_double(st, 3)};
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What a folder holds: each file's name and bytes.
std::map<std::string, std::string> folderOf(const std::string& dir) {
  std::map<std::string, std::string> files;
  // A folder that does not exist counts as empty, since directory_iterator would throw on it.
  if (!fs::exists(dir)) return files;
  // Only regular files are opened; reading a FIFO, for instance, could block the test for good, so
  // other entries are noted as "?".
  for (const auto& entry : fs::directory_iterator(dir))
    files[entry.path().filename().string()] = entry.is_regular_file() ? bytesOf(entry.path().string()) : "?";
  return files;
}

// Each test gets a temporary folder of its own with a played store in it, and works on it mostly
// through the program's command line, checking the exit status, the printed text and the files
// left behind.
class ProgressFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = florbintest::makeTempFolder("florbin-progress");
    played_ = dir_ + "/played";
    fs::create_directories(played_);
    eng::Settings store;
    store.open(played_ + "/settings.sqlite");
    store.setBool("soundOn", false);
    store.setBool("HowToPlay_RescueMe", true);
    // The largest int has to pass through the file unchanged, without wrapping or being rounded as
    // a float would be.
    store.setInt("SwipeMe_PlayingCounter", 2147483647);
    store.setInt("SwipeMe_BestResult_GotPoint", 170);
    store.setFloat("TouchMe_BestResult_GotPoint", 1000);
    store.setFloat("TouchMe_totalGotMoney", 0.1f);
    store.setFloat("Tibos_LastStartAt", 1.7e9f);
    // -2.1 has no exact float; the nearest one is what the export shows as -2.0999999.
    store.setFloat("tibos_22_12_2026", -2.1f);
    store.setFloat("tibos_23_12_2026", 5);
    store.setInt("Tibos_Ate_apple", 3);
    store.setInt("Tibos_CareSinceDay", 20809);
    store.setInt("Sticker_first_touchme", 20809);
    store.setInt("RescueMe_HighestLevel", 4);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static int run(std::vector<std::string> args) {
    // The program name must go in before the pointers are taken: inserting moves the strings, and
    // pointers into short ones would then be left dangling. The list is a copy owned by this call,
    // so the pointers hold until runDesktop returns.
    args.insert(args.begin(), "florbin");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = desktop::runDesktop(int(argv.size()), argv.data());
    // Both streams are joined, standard output first, so a test can look for a message without
    // knowing which stream carried it. The next run replaces the text.
    said_ = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    return status;
  }
  std::string exported() {
    const std::string file = dir_ + "/progress.json";
    // Writes outside the played folder, so the export adds nothing to what folderOf sees there.
    EXPECT_EQ(run({"--export-progress", file, "--data-dir", played_}), 0) << said_;
    return file;
  }

  std::string dir_, played_;
  static inline std::string said_;
};

TEST_F(ProgressFiles, AnExportImportedIntoAnEmptyDataFolderGivesTheSameStoreKeyByKey) {
  const std::string file = exported();
  // Neither of these two folder levels exists yet, so the import has to create both.
  const std::string fresh = dir_ + "/new-computer/florbin";
  ASSERT_EQ(run({"--import-progress", file, "--data-dir", fresh}), 0) << said_;
  const StoreRows before = rowsOf(played_ + "/settings.sqlite"), after = rowsOf(fresh + "/settings.sqlite");
  // The 13 settings of SetUp. Without this count, two stores that both failed to read would
  // compare equal as empty maps.
  EXPECT_EQ(before.size(), 13u);
  EXPECT_EQ(after, before);
  // Just settings.sqlite: a kept copy of an earlier store would be a second file.
  EXPECT_EQ(folderOf(fresh).size(), 1u) << "nothing to keep from an empty folder";
  // And the file reads as a person would write it.
  EXPECT_NE(bytesOf(file).find("{\"key\": \"tibos_22_12_2026\", \"type\": \"float\", \"value\": -2.0999999}"),
            std::string::npos)
      << bytesOf(file);
}

TEST_F(ProgressFiles, AnImportOverProgressKeepsTheStoreBeforeItUnderADatedName) {
  const std::string file = exported();
  const std::string other = dir_ + "/other";
  fs::create_directories(other);
  {
    // The inner block ends this Settings object before the store's bytes are read and the program
    // opens the same file.
    eng::Settings store;
    store.open(other + "/settings.sqlite");
    store.setInt("TouchMe_PlayingCounter", 40);
  }
  const std::string old = bytesOf(other + "/settings.sqlite");
  // Both imports run on the same clock day, so the name's last number has to count up from 1 to 2
  // or the second copy would replace the first.
  for (const char* kept :
       {"settings.sqlite.before-import-2026-12-24-1", "settings.sqlite.before-import-2026-12-24-2"}) {
    ASSERT_EQ(run({"--import-progress", file, "--data-dir", other, "--clock", "2026-12-24 09:00:00"}), 0) << said_;
    EXPECT_NE(said_.find(kept), std::string::npos) << said_;
    EXPECT_TRUE(fs::exists(other + "/" + kept));
  }
  // The first copy matches the old store byte for byte. The second holds what the first import had
  // put in place, which is why its rows equal those of the played store.
  EXPECT_EQ(bytesOf(other + "/settings.sqlite.before-import-2026-12-24-1"), old);
  // An import replaces the progress and does not merge it: TouchMe_PlayingCounter 40 is not in the
  // played store, so it must be gone.
  EXPECT_EQ(rowsOf(other + "/settings.sqlite"), rowsOf(played_ + "/settings.sqlite"));
  EXPECT_EQ(rowsOf(other + "/settings.sqlite.before-import-2026-12-24-2"), rowsOf(played_ + "/settings.sqlite"));
}

TEST_F(ProgressFiles, AFileThatIsNotAGoodOneIsRefusedWithStatusTwoAndNothingChanged) {
  const std::string good = bytesOf(exported());
  // Left open after "key": so that each hostile case can add its key, type and value and close the
  // text itself.
  const std::string setting = "{\"format\": \"florbin-progress\", \"version\": 1, \"settings\": [{\"key\": ";
  // Each case makes one bad file. The huge one is a good export followed by 2 MiB of spaces, which
  // JSON allows, so only its size can refuse it. The link leads to the good progress.json that
  // exported() left, so only being a link can refuse that one. The missing case makes no file at
  // all.
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;
  } cases[] = {
      {"cut", [&](const std::string& p) { std::ofstream(p) << good.substr(0, good.size() - 40); }, "cut short"},
      {"not the format", [](const std::string& p) { std::ofstream(p) << "soundOn=false\n"; }, "not complete JSON"},
      {"another format", [](const std::string& p) { std::ofstream(p) << "{\"format\": \"x\", \"settings\": []}"; },
       "not a Florbin progress file"},
      {"newer", [](const std::string& p) { std::ofstream(p) << "{\"format\": \"florbin-progress\", \"version\": 2}"; },
       "newer Florbin"},
      {"hostile count",
       [&](const std::string& p) {
         std::ofstream(p) << setting << "\"TouchMe_PlayingCounter\", \"type\": \"int\", \"value\": -5}]}";
       },
       "cannot reach"},
      {"hostile best",
       [&](const std::string& p) {
         // The value is beyond a double's range, but the expected reason is the fraction one: an
         // int with an exponent is refused for how it is written.
         std::ofstream(p) << setting << "\"SwipeMe_BestResult_GotPoint\", \"type\": \"int\", \"value\": 1e400}]}";
       },
       "fraction"},
      {"huge", [&](const std::string& p) { std::ofstream(p) << good << std::string(2 << 20, ' '); }, "too large"},
      {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"link", [&](const std::string& p) { fs::create_symlink(dir_ + "/progress.json", p); }, "link"},
      {"missing", [](const std::string&) {}, "No such file"},
  };
  const std::string store = played_ + "/settings.sqlite";
  // Names and bytes are both compared after each case, so a leftover temporary file or a needless
  // copy of the store fails the test as surely as a changed value.
  const auto before = folderOf(played_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The bad files lie beside the data folder, not in it, and have a name each, so no case meets
    // the file of another.
    const std::string file = dir_ + "/bad-" + std::string(c.name) + ".json";
    c.make(file);
    EXPECT_EQ(run({"--import-progress", file, "--data-dir", played_}), 2);
    EXPECT_NE(said_.find(c.reason), std::string::npos) << said_;
    EXPECT_EQ(folderOf(played_), before) << "the data folder is left exactly as it was";
  }
}

TEST_F(ProgressFiles, AnExportIsNotWrittenThroughALinkOrIntoAFifo) {
  const std::string target = dir_ + "/elsewhere.txt";
  std::ofstream(target) << "keep me";
  fs::create_symlink(target, dir_ + "/link.json");
  // The status alone is not enough: a program could write through the link and then fail, so the
  // target's text is checked too.
  EXPECT_EQ(run({"--export-progress", dir_ + "/link.json", "--data-dir", played_}), 2);
  EXPECT_EQ(bytesOf(target), "keep me");
  // Nothing reads from this pipe, so a plain blocking open for writing would hang here instead of
  // returning status 2.
  ASSERT_EQ(::mkfifo((dir_ + "/pipe.json").c_str(), 0600), 0);
  EXPECT_EQ(run({"--export-progress", dir_ + "/pipe.json", "--data-dir", played_}), 2);
  // Export and import in one call are refused as well.
  EXPECT_EQ(run({"--export-progress", dir_ + "/a.json", "--import-progress", dir_ + "/b.json"}), 2);
}

TEST_F(ProgressFiles, TheWindowsPlaceIsTheComputersNeitherExportedNorReplaced) {
  const std::string other = dir_ + "/other";
  fs::create_directories(other);
  {
    eng::Settings store;
    store.open(other + "/settings.sqlite");
    store.setInt("Window_Width", 1024);
    store.setInt("TouchMe_PlayingCounter", 40);
  }
  {
    eng::Settings store;
    store.open(played_ + "/settings.sqlite");
    // The two stores disagree on the width, 640 here against 1024 in the other, so the check after
    // the import can tell which one survived.
    store.setInt("Window_Width", 640);
  }
  const std::string again = exported();
  EXPECT_EQ(bytesOf(again).find("Window_"), std::string::npos);
  ASSERT_EQ(run({"--import-progress", again, "--data-dir", other}), 0) << said_;
  StoreRows rows = rowsOf(other + "/settings.sqlite");
  EXPECT_EQ(std::get<2>(rows.at("Window_Width")), 1024);
  // The width is taken out of both sides because it is meant to differ. The rest must match
  // exactly, which also shows that the other store's counter of 40 was replaced.
  rows.erase("Window_Width");
  StoreRows played = rowsOf(played_ + "/settings.sqlite");
  played.erase("Window_Width");
  EXPECT_EQ(rows, played);
}

TEST_F(ProgressFiles, AStoreWithValuesPlayCannotLeaveExportsTheOthersAndImportsBack) {
  {
    eng::Settings store;
    store.open(played_ + "/settings.sqlite");
    // This value and the unknown key below are left out while the export still succeeds. Written
    // into the file, either would make the import refuse all of it, as a single bad setting does.
    store.setInt("TouchMe_PlayingCounter", -3);  // no play leaves this
    store.setInt("Something_Else", 1);
  }
  const std::string file = exported();
  const std::string text = bytesOf(file);
  EXPECT_EQ(text.find("Something_Else"), std::string::npos);
  EXPECT_EQ(text.find("TouchMe_PlayingCounter"), std::string::npos);
  EXPECT_EQ(run({"--import-progress", file, "--data-dir", dir_ + "/fresh"}), 0) << said_;
}

}  // namespace
