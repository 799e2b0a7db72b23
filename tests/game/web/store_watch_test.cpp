// The page's store watch: each change of the data folder (a file written, added, removed, in a
// subfolder too) is seen once, so the page writes it through to the browser's storage, and a
// look that finds nothing new asks for no write.
#include "web/store_watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "shared/temp_folder.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The file's time of last write set a second later, whatever the clock's resolution.
void touchLater(const fs::path& path) {
  fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
}

struct ChangeCase {
  std::string name;
  std::function<void(const fs::path&)> change;
  bool seen;
};

TEST(StoreWatch, SeesEachChangeOfTheFolderOnce) {
  const std::vector<ChangeCase> cases = {
      {"nothing done", [](const fs::path&) {}, false},
      {"a value written in place (same size, later time)",
       [](const fs::path& d) {
         writeFile(d / "settings.db", "SETTINGS-2");
         touchLater(d / "settings.db");
       },
       true},
      {"the same file grown", [](const fs::path& d) { writeFile(d / "settings.db", "SETTINGS-1 and more"); }, true},
      {"a journal added", [](const fs::path& d) { writeFile(d / "settings.db-journal", "J"); }, true},
      {"a file removed", [](const fs::path& d) { fs::remove(d / "settings.db"); }, true},
      {"a capture in a subfolder", [](const fs::path& d) { writeFile(d / "sdcard" / "capture.jpg", "JPEG"); }, true},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    florbintest::TempFolder folder("florbin-store-watch");
    const fs::path data = folder.path();
    writeFile(data / "settings.db", "SETTINGS-1");
    web::StoreWatch watch(data.string());
    ASSERT_TRUE(watch.changed()) << "what the game wrote while it started is kept at the first look";
    c.change(data);
    EXPECT_EQ(watch.changed(), c.seen);
    EXPECT_FALSE(watch.changed()) << "a change is written through once";
  }
}

// The page's clock tells writes apart that the file system's whole seconds would not.
TEST(StoreWatch, TakesItsTimesOfWritingFromTheClockItIsGiven) {
  florbintest::TempFolder folder("florbin-store-watch");
  const fs::path store = fs::path(folder.path()) / "settings.db";
  writeFile(store, "SETTINGS-1");
  long long written = 1000;
  web::StoreWatch watch(folder.path(), [&written](const std::string&) { return written; });
  ASSERT_TRUE(watch.changed());
  writeFile(store, "SETTINGS-2");  // in place, within the same second
  EXPECT_FALSE(watch.changed()) << "the same size and time";
  written = 1001;
  EXPECT_TRUE(watch.changed()) << "a millisecond later by the page's clock";
}

TEST(StoreWatch, AnEmptyOrMissingFolderAsksForNoWrite) {
  florbintest::TempFolder folder("florbin-store-watch");
  web::StoreWatch empty(folder.path());
  EXPECT_FALSE(empty.changed());
  web::StoreWatch missing((fs::path(folder.path()) / "not-there").string());
  EXPECT_FALSE(missing.changed());
  writeFile(fs::path(folder.path()) / "not-there" / "settings.db", "S");
  EXPECT_TRUE(missing.changed()) << "the folder made later, with the store in it";
}

}  // namespace
