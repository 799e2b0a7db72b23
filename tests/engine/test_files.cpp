/*
 * Checks how a resource name becomes a file on disk, and which names and kinds of file are turned
 * down. The fixture builds a small resource tree in a temporary folder and points a Files object
 * at it, so lookups run against real files, a FIFO and links. A lookup goes through the search
 * paths in order and then the root, and a refusal gives an empty path or leaves the caller's text
 * alone. The tests at the end cover the data folder, which depends on environment variables, and
 * the making of nested folders.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "shared/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A resource root with two screen-class folders and a file at the root itself.
class FilesTest : public ::testing::Test {
 protected:
  // Each test gets a tree of its own. The face is in both screen folders, the sound only in the
  // second and the font only at the root, so the text read back tells which place answered.
  void SetUp() override {
    root_ = florbintest::makeTempFolder("florbin-files");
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
    // The stream is a temporary: it closes at the end of the statement, so the text is on disk
    // before anything looks for it.
    std::ofstream(root_ + "/" + rel) << text;
  }
  std::string contents(const std::string& rel) {
    std::string out;
    // A failed read gives a marker that no test file contains, so it can't be mistaken for an
    // empty file.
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

  // The same name must now give the other file: new search paths replace the old ones, and an
  // answer found earlier must not linger.
  files_.setSearchPaths({"320x480"});
  EXPECT_EQ(contents("faces/face.png"), "small face");
}

TEST_F(FilesTest, AbsoluteSearchPathsAreUsedAsTheyAre) {
  files_.setSearchPaths({root_ + "/320x480"});
  EXPECT_EQ(contents("faces/face.png"), "small face");
}

TEST_F(FilesTest, NamesLeavingTheResourceFoldersAreRefused) {
  // From 480x800, the first two names lead to the root's secret.txt, which does exist, so it is
  // the name that is refused and not a missing file. The last one never climbs above its search
  // folder, yet any ".." is enough.
  for (const char* name : {"../secret.txt", "faces/../../secret.txt", "..", "/etc/hostname", "faces/../face.png"}) {
    EXPECT_EQ(files_.fullPath(name), "") << name;
    std::string out = "unchanged";
    EXPECT_FALSE(files_.readAll(name, &out)) << name;
    EXPECT_EQ(out, "unchanged");
  }
  EXPECT_EQ(contents("secret.txt"), "outside");  // the root's own files are resources too
}

// Only a regular file is a resource: a FIFO (which would block the game for good), a device or
// a folder of a resource's name is passed over with one line naming it, and the next search
// path is tried.
TEST_F(FilesTest, WhatIsNoRegularFileIsNoResource) {
  fs::create_directories(root_ + "/480x800/sounds");
  ASSERT_EQ(mkfifo((root_ + "/480x800/sounds/only_small.wav").c_str(), 0600), 0);
  // The link itself is no device: the kind is judged by what it points to, as the log line below
  // expects.
  fs::create_symlink("/dev/zero", root_ + "/480x800/faces/zero.png");
  fs::create_directories(root_ + "/480x800/fonts/shared.ttf");
  // Capturing has to start before the first lookup, because a path is reported only the first time
  // it is met.
  testing::internal::CaptureStderr();
  EXPECT_EQ(contents("sounds/only_small.wav"), "small sound");
  EXPECT_EQ(files_.fullPath("sounds/only_small.wav"), root_ + "/320x480/sounds/only_small.wav");
  EXPECT_EQ(files_.fullPath("faces/zero.png"), "");
  EXPECT_EQ(contents("fonts/shared.ttf"), "root font");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;  // once each, though asked twice
  EXPECT_NE(log.find(root_ + "/480x800/sounds/only_small.wav\" is a FIFO, not a regular file"), std::string::npos)
      << log;
  EXPECT_NE(log.find("zero.png\" is a character device"), std::string::npos) << log;
  EXPECT_NE(log.find("shared.ttf\" is a folder"), std::string::npos) << log;
}

// A whole regular file is read; anything else is refused at once, saying what it is.
TEST_F(FilesTest, ReadRegularFileRefusesWhatCouldBlockOrNeverEnd) {
  ASSERT_EQ(mkfifo((root_ + "/fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    size_t most;
    bool ok;
    std::string text;  // the contents, or a part of the reason
  };
  // The limit is inclusive: "outside" has 7 bytes, so 7 passes and 6 fails. /dev/zero gets a
  // generous limit of 64 MiB, so that its kind has to be the reason and not its size.
  const Case cases[] = {
      {root_ + "/secret.txt", 100, true, "outside"},
      {root_ + "/secret.txt", 7, true, "outside"},
      {root_ + "/secret.txt", 6, false, "it is larger than 6 bytes"},
      {root_ + "/fifo", 100, false, "it is a FIFO, not a regular file"},
      {"/dev/zero", size_t(64) << 20, false, "it is a character device, not a regular file"},
      {root_ + "/480x800", 100, false, "it is a folder, not a regular file"},
      {root_ + "/missing", 100, false, "No such file or directory"},
  };
  for (const Case& c : cases) {
    std::string out = "unchanged", why;
    EXPECT_EQ(eng::readRegularFile(c.path, c.most, &out, &why), c.ok) << c.path;
    if (c.ok) EXPECT_EQ(out, c.text) << c.path;
    else {
      EXPECT_EQ(out, "unchanged") << c.path;
      EXPECT_NE(why.find(c.text), std::string::npos) << c.path << ": " << why;
    }
  }
}

TEST_F(FilesTest, ExternalStorageMapsIntoTheDataFolder) {
  files_.setDataDir("/home/player/.local/share/florbin");
  struct Case {
    const char* in;
    const char* out;
  };
  // Only the whole folder name "/sdcard/" is mapped, so "/sdcardx/a.png" comes back as it was,
  // like other paths. A ".." after it gives an empty path: "/sdcard/../settings.db" would
  // otherwise land in the data folder itself, beside its sdcard folder.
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
  // The values are copied before setenv runs, since it may invalidate what getenv returned. The
  // old pointers are used afterwards only to tell whether a variable was set.
  std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(eng::defaultDataDir("a-game"), "/xdg/data/a-game");
  setenv("XDG_DATA_HOME", "relative/data", 1);  // only absolute XDG folders count
  EXPECT_EQ(eng::defaultDataDir("a-game"), "/home/player/.local/share/a-game");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(eng::defaultDataDir("a-game"), "/home/player/.local/share/a-game");
  // If XDG_DATA_HOME was not set at the start, the unsetenv above has already left it that way.
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

TEST(MakeDirs, CreatesNestedFoldersAndRefusesFiles) {
  std::string root = florbintest::makeTempFolder("florbin-dirs");
  EXPECT_TRUE(eng::makeDirs(root + "/a/b/c"));
  EXPECT_TRUE(fs::is_directory(root + "/a/b/c"));
  EXPECT_TRUE(eng::makeDirs(root + "/a/b/c"));  // already there
  std::ofstream(root + "/file") << "x";
  // A file stands where a parent folder would be needed, so nothing can be made below it.
  EXPECT_FALSE(eng::makeDirs(root + "/file/sub"));
  EXPECT_FALSE(eng::makeDirs(""));
  fs::remove_all(root);
}

}  // namespace
