// The settings store is opened without following links: a link in the store's place or its
// journal's is named as the trouble, the run keeps its values in memory, nothing is created or
// written where the link points, and the link (with whatever it points at) stays as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/settings.h"
#include "shared/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class StoreLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = florbintest::makeTempFolder("florbin-links");
    data_ = root_ + "/data";
    elsewhere_ = root_ + "/elsewhere";
    fs::create_directories(data_);
    fs::create_directories(elsewhere_);
    path_ = data_ + "/settings.sqlite";
  }
  void TearDown() override { fs::remove_all(root_); }
  static std::string bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A store holding one counter, closed again, at `path`.
  static void makeStore(const std::string& path) {
    eng::Settings s;
    ASSERT_TRUE(s.open(path));
    s.setInt("TouchMe_PlayingCounter", 3);
  }
  std::string root_, data_, elsewhere_, path_;
};

struct LinkCase {
  const char* name;
  const char* linked;  // the file of the data folder that is a link
  bool targetExists;   // whether the link points at a store that is there
};

class StoreLinkCases : public StoreLinkTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(StoreLinkCases, ALinkIsNamedNeverFollowedAndNothingIsLost) {
  const LinkCase& c = GetParam();
  const std::string target = elsewhere_ + "/" + c.linked;
  // A store of the data folder's own (when the link is its journal), or one where a link points.
  const bool journal = std::string(c.linked).find("-journal") != std::string::npos;
  if (journal) makeStore(path_);
  if (c.targetExists) makeStore(target);
  const std::string before = journal ? bytes(path_) : "";
  const std::string targetBefore = c.targetExists ? bytes(target) : "";
  fs::create_symlink(target, data_ + "/" + c.linked);

  eng::StoreTrouble heard;
  {
    eng::Settings s;
    s.setTroubleObserver([&](const eng::StoreTrouble& t) { heard = t; });
    EXPECT_FALSE(s.open(path_));
    EXPECT_EQ(eng::StoreTrouble::Link, s.trouble().kind);
    EXPECT_EQ(c.linked, s.trouble().file);
    // The run goes on: what it writes reads back, in memory.
    s.setInt("SwipeMe_PlayingCounter", 5);
    EXPECT_EQ(5, s.getInt("SwipeMe_PlayingCounter", 0));
  }
  EXPECT_EQ(eng::StoreTrouble::Link, heard.kind);
  // Nothing was made or written where the link points; the link and the store stay as they were.
  EXPECT_EQ(c.targetExists, fs::exists(target));
  if (c.targetExists) {
    EXPECT_EQ(targetBefore, bytes(target));
  }
  EXPECT_FALSE(fs::exists(target + "-journal"));
  EXPECT_TRUE(fs::is_symlink(data_ + "/" + c.linked));
  if (journal) {
    EXPECT_EQ(before, bytes(path_));
    eng::Settings again;
    fs::remove(data_ + "/" + c.linked);
    ASSERT_TRUE(again.open(path_));
    EXPECT_EQ(3, again.getInt("TouchMe_PlayingCounter", 0));
  }
}

INSTANTIATE_TEST_SUITE_P(Links, StoreLinkCases,
                         ::testing::Values(LinkCase{"DanglingStore", "settings.sqlite", false},
                                           LinkCase{"StoreElsewhere", "settings.sqlite", true},
                                           LinkCase{"DanglingJournal", "settings.sqlite-journal", false},
                                           LinkCase{"JournalElsewhere", "settings.sqlite-journal", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The data folder itself may be reached through a link (a home folder on another disk): that
// is the player's own arrangement, and the store inside it is used as usual.
TEST_F(StoreLinkTest, ADataFolderReachedThroughALinkKeepsItsStore) {
  const std::string linkedFolder = root_ + "/linked-data";
  fs::create_directory_symlink(data_, linkedFolder);
  {
    eng::Settings s;
    ASSERT_TRUE(s.open(linkedFolder + "/settings.sqlite"));
    EXPECT_EQ(eng::StoreTrouble::None, s.trouble().kind);
    s.setInt("RescueMe_PlayingCounter", 2);
  }
  eng::Settings s;
  ASSERT_TRUE(s.open(path_));
  EXPECT_EQ(2, s.getInt("RescueMe_PlayingCounter", 0));
}

}  // namespace
