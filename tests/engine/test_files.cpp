#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/files.h"

namespace fs = std::filesystem;

namespace {

// A resource root with two screen-class folders and a file at the root itself.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/florbin-files-XXXXXX";
    root_ = mkdtemp(tmpl);
    put("480x800/faces/face.png", "medium face");
    put("320x480/faces/face.png", "small face");
    put("320x480/sounds/only_small.wav", "small sound");
    put("fonts/shared.ttf", "root font");
    put("secret.txt", "outside");
    files_.setResourceRoot(root_ + "/");
    files_.setSearchPaths({"480x800", "320x480"});
  }
  void TearDown() override { fs::remove_all(root_); }
  void put(const std::string& rel, const std::string& text) {
    fs::create_directories(fs::path(root_ + "/" + rel).parent_path());
    std::ofstream(root_ + "/" + rel) << text;
  }
  std::string contents(const std::string& rel) {
    std::string out;
    return files_.readAll(rel, &out) ? out : "<none>";
  }
  std::string root_;
  eng::Files files_;
};

TEST_F(FilesTest, SearchPathsInOrderThenTheRoot) {
  EXPECT_EQ(contents("faces/face.png"), "medium face");
  EXPECT_EQ(contents("sounds/only_small.wav"), "small sound");
  EXPECT_EQ(contents("fonts/shared.ttf"), "root font");
  EXPECT_EQ(files_.fullPath("faces/face.png"), root_ + "/480x800/faces/face.png");
  EXPECT_EQ(files_.fullPath("faces/missing.png"), "");
  EXPECT_EQ(files_.fullPath("faces"), "");  // a folder is not a resource
  EXPECT_EQ(files_.fullPath(""), "");

  files_.setSearchPaths({"320x480"});
  EXPECT_EQ(contents("faces/face.png"), "small face");
}

TEST_F(FilesTest, AbsoluteSearchPathsAreUsedAsTheyAre) {
  files_.setSearchPaths({root_ + "/320x480"});
  EXPECT_EQ(contents("faces/face.png"), "small face");
}

TEST_F(FilesTest, NamesLeavingTheResourceFoldersAreRefused) {
  for (const char* name : {"../secret.txt", "faces/../../secret.txt", "..", "/etc/hostname", "faces/../face.png"}) {
    EXPECT_EQ(files_.fullPath(name), "") << name;
    std::string out = "unchanged";
    EXPECT_FALSE(files_.readAll(name, &out)) << name;
    EXPECT_EQ(out, "unchanged");
  }
  EXPECT_EQ(contents("secret.txt"), "outside");  // the root's own files are resources too
}

TEST_F(FilesTest, ExternalStorageMapsIntoTheDataFolder) {
  files_.setDataDir("/home/player/.local/share/florbin");
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"/sdcard/RescueMe_CaptureScreen.jpg", "/home/player/.local/share/florbin/sdcard/RescueMe_CaptureScreen.jpg"},
      {"/sdcard/shots/a.png", "/home/player/.local/share/florbin/sdcard/shots/a.png"},
      {"/sdcard/../settings.db", ""},
      {"/sdcard/x/../../y.png", ""},
      {"/tmp/shot.png", "/tmp/shot.png"},
      {"shot.png", "shot.png"},
      {"/sdcardx/a.png", "/sdcardx/a.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(files_.mapExternalPath(c.in), c.out) << c.in;
}

TEST(DataDir, FollowsXdgThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(eng::defaultDataDir("a-game"), "/xdg/data/a-game");
  setenv("XDG_DATA_HOME", "relative/data", 1);  // only absolute XDG folders count
  EXPECT_EQ(eng::defaultDataDir("a-game"), "/home/player/.local/share/a-game");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(eng::defaultDataDir("a-game"), "/home/player/.local/share/a-game");
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

TEST(MakeDirs, CreatesNestedFoldersAndRefusesFiles) {
  char tmpl[] = "/tmp/florbin-dirs-XXXXXX";
  std::string root = mkdtemp(tmpl);
  EXPECT_TRUE(eng::makeDirs(root + "/a/b/c"));
  EXPECT_TRUE(fs::is_directory(root + "/a/b/c"));
  EXPECT_TRUE(eng::makeDirs(root + "/a/b/c"));  // already there
  std::ofstream(root + "/file") << "x";
  EXPECT_FALSE(eng::makeDirs(root + "/file/sub"));
  EXPECT_FALSE(eng::makeDirs(""));
  fs::remove_all(root);
}

}  // namespace
