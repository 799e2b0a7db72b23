// Why a file of the data folder could not be written, in the player's words: a link or a file in
// the way of its folder, the file's place taken by a link or a folder, or the folder's refusal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/write_trouble.h"
#include "shared/temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(WriteTrouble, NamesWhatStandsInTheWay) {
  const std::string root = florbintest::makeTempFolder("florbin-write"), data = root + "/data";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string said;
  };
  const Case cases[] = {
      {"nothing wrong to be seen", [] {}, ""},
      {"a link for the folder", [&] { fs::create_directory_symlink(root, data + "/sdcard"); },
       "\"sdcard\" in the data folder is a link"},
      {"a dangling link for the folder", [&] { fs::create_symlink(root + "/nowhere", data + "/sdcard"); },
       "\"sdcard\" in the data folder is a link"},
      {"a file for the folder", [&] { std::ofstream(data + "/sdcard") << "x"; },
       "\"sdcard\" in the data folder is not a folder"},
      {"a link for the file",
       [&] {
         fs::create_directory(data + "/sdcard");
         fs::create_symlink(root + "/elsewhere.jpg", data + "/sdcard/shot.jpg");
       },
       "\"sdcard/shot.jpg\" in the data folder is a link"},
      {"a folder for the file", [&] { fs::create_directories(data + "/sdcard/shot.jpg"); },
       "\"sdcard/shot.jpg\" in the data folder is a folder"},
  };
  for (const Case& c : cases) {
    fs::remove_all(data);
    fs::create_directories(data);
    c.make();
    EXPECT_EQ(eng::writeTrouble(data, data + "/sdcard/shot.jpg"), c.said) << c.what;
    EXPECT_FALSE(fs::exists(root + "/.florbin-write-check")) << "nothing is written through a link";
  }
  EXPECT_EQ(eng::writeTrouble(data, root + "/other/shot.jpg"), "the picture's place is outside the data folder");
  fs::remove_all(root);
}

}  // namespace
