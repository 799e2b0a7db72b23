// Where the records screen keeps progress files on the desktop: the documents folder as the XDG
// settings name it (its own variable, then the user-dirs file, read as the shell reads it), else
// ~/Documents; a headless run answers with its data folder.
#include <filesystem>
#include <fstream>
#include <optional>

#include "desktop/progress_folder.h"
#include "engine/files.h"
#include "engine/host.h"
#include "shared/temp_folder.h"
#include "support/game_world.h"

namespace fs = std::filesystem;

namespace {

class ProgressFolder : public ::testing::Test {
 protected:
  ProgressFolder() {
    root = florbintest::makeTempFolder("florbin-documents");
    home = root + "/home";
    fs::create_directories(home + "/.config");
  }
  ~ProgressFolder() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void userDirs(const std::string& text) const { std::ofstream(home + "/.config/user-dirs.dirs") << text; }
  desktop::ShareEnvironment env() const { return {home, std::nullopt, std::nullopt}; }
  std::string root, home;
};

TEST_F(ProgressFolder, TheDocumentsFolderComesFromTheXdgSettingsElseTheHome) {
  EXPECT_EQ(desktop::documentsFolder(env(), std::nullopt), home + "/Documents");
  EXPECT_EQ(desktop::documentsFolder({}, std::nullopt), "");
  userDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(desktop::documentsFolder(env(), std::nullopt), home + "/Dokumente");
  userDirs("# XDG_DOCUMENTS_DIR=\"$HOME/not-this\"\n  XDG_DOCUMENTS_DIR=\"/srv/papers\"\nXDG_DOCUMENTS_DIR=relative\n");
  EXPECT_EQ(desktop::documentsFolder(env(), std::nullopt), home + "/Documents") << "the last line counts";
  userDirs("XDG_DOCUMENTS_DIR=\"/srv/papers\"\n");
  EXPECT_EQ(desktop::documentsFolder(env(), std::nullopt), "/srv/papers");
  EXPECT_EQ(desktop::documentsFolder(env(), std::string("/mnt/docs")), "/mnt/docs");
  EXPECT_EQ(desktop::documentsFolder(env(), std::string("relative")), "/srv/papers");
}

TEST_F(ProgressFolder, AHeadlessRunKeepsProgressFilesInItsDataFolder) {
  GameWorld world;
  desktop::registerProgressHost(world.engine().host());
  const auto folder = world.engine().host().call("progressFolder", "()Ljava/lang/String;");
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(std::get<std::string>(*folder), world.dataDir());
}

}  // namespace
