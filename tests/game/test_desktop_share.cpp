// Sharing on the desktop: the shared picture is copied into the user's pictures folder (as the
// XDG settings name it, else the data folder) under a name no earlier copy has, and only a
// picture inside the game's data folder is shared.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "desktop/desktop_host.h"
#include "desktop/share_copy.h"
#include "engine/files.h"
#include "engine/host.h"
#include "support/game_world.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened reads as an empty string, so comparing the result with known text
// also proves that the file exists.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes the parent folders first, because a stream can't create them. An existing file is replaced
// whole, which lets a test change the shared picture between two shares. The stream is a temporary
// and closes at the end of its statement, so the bytes can be read back at once.
void writeFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A temporary home with its own XDG settings; the variables come back as they were.
class DesktopShare : public ::testing::Test {
 protected:
  DesktopShare() {
    char tmpl[] = "/tmp/florbin-share-XXXXXX";
    root = mkdtemp(tmpl);
    // Saved before anything is changed. The optional keeps an unset variable apart from one set to
    // an empty value, so each can be put back exactly.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
      const char* v = std::getenv(name);
      saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    // This home has no settings file until a test writes one, so the user's real folders never
    // decide a result.
    setenv("HOME", (root + "/home").c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
    data = root + "/data";
    shot = data + "/sdcard/RescueMe_CaptureScreen.jpg";
    writeFile(shot, "first picture");
  }
  ~DesktopShare() override {
    for (const auto& [name, value] : saved) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    // The error code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string root, data, shot;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DesktopShare, ThePicturesFolderComesFromTheXdgSettingsElseTheDataFolder) {
  // Nothing is set and no settings file exists yet, so the fallback answers.
  EXPECT_EQ(desktop::picturesFolder(data), data);

  // The comment line and the desktop entry must be passed over, and $HOME in the value must become
  // the temporary home.
  writeFile(
      root + "/home/.config/user-dirs.dirs",
      "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(desktop::picturesFolder(data), root + "/home/Bilder");

  // Setting this variable replaces the .config folder under the home, so the Bilder entry written
  // above no longer counts.
  setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
  EXPECT_EQ(desktop::picturesFolder(data), data);  // that folder has no user-dirs.dirs
  writeFile(root + "/config/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/pictures\"\n");
  EXPECT_EQ(desktop::picturesFolder(data), "/srv/pictures");

  // The variable beats the settings file, which still names /srv/pictures.
  setenv("XDG_PICTURES_DIR", (root + "/mine").c_str(), 1);
  EXPECT_EQ(desktop::picturesFolder(data), root + "/mine");
}

TEST_F(DesktopShare, EachShareKeepsANewCopyAndNeverOverwritesAnEarlierOne) {
  const std::string pictures = root + "/home/Pictures";
  std::string why;
  // The pictures folder does not exist before this call, so the first share has to create it.
  const std::string first = desktop::keepSharedCopy(shot, data, pictures, &why);
  EXPECT_EQ(first, pictures + "/RescueMe_CaptureScreen.jpg") << why;
  writeFile(shot, "second picture");
  const std::string second = desktop::keepSharedCopy(shot, data, pictures, &why);
  EXPECT_EQ(second, pictures + "/RescueMe_CaptureScreen-2.jpg") << why;
  // Takes the number the next copy would have had: with the plain name, -2 and -3 in use, the
  // third share must land on -4.
  writeFile(pictures + "/RescueMe_CaptureScreen-3.jpg", "the player's own file");
  const std::string third = desktop::keepSharedCopy(shot, data, pictures, &why);
  EXPECT_EQ(third, pictures + "/RescueMe_CaptureScreen-4.jpg") << why;

  EXPECT_EQ(readBytes(first), "first picture");
  EXPECT_EQ(readBytes(second), "second picture");
  EXPECT_EQ(readBytes(pictures + "/RescueMe_CaptureScreen-3.jpg"), "the player's own file");
  EXPECT_EQ(readBytes(third), "second picture");
}

TEST_F(DesktopShare, OnlyAPictureInsideTheDataFolderIsShared) {
  writeFile(root + "/secret.txt", "not for sharing");
  // The link itself lies inside the data folder but its target does not, so looking at the path's
  // text alone would let it through.
  fs::create_symlink(root + "/secret.txt", data + "/sdcard/link.jpg");
  const std::string pictures = root + "/pictures";
  // In order: a file outside, a climb out with "..", the link, a folder, a missing file, an
  // absolute system path and an empty path.
  for (const std::string& path :
       {root + "/secret.txt", data + "/sdcard/../../secret.txt", data + "/sdcard/link.jpg", data + "/sdcard",
        data + "/sdcard/missing.jpg", std::string("/etc/passwd"), std::string("")}) {
    std::string why;
    EXPECT_EQ(desktop::keepSharedCopy(path, data, pictures, &why), "") << path;
    EXPECT_FALSE(why.empty());
  }
  // A refusal must come before the destination is created, so not even an empty folder is left.
  EXPECT_FALSE(fs::exists(pictures));
}

TEST_F(DesktopShare, TheHostsOpenShareKeepsTheCopyAndSaysWhere) {
  GameWorld::Options options;
  // Sharing the fixture's data folder makes the mapped /sdcard path below lead to the picture
  // written in the constructor.
  options.dataDir = data;
  GameWorld world(options);
  // A headless run keeps the copy in its data folder, whatever the pictures folder is.
  setenv("XDG_PICTURES_DIR", (root + "/shots").c_str(), 1);
  eng::HostRegistry host;
  desktop::registerDesktopHost(host);
  ::testing::internal::CaptureStderr();
  // One accepted and one refused share go into the same captured log, which must name the copy and
  // also say "refused".
  host.call("openShare", "(Ljava/lang/String;)V", {eng::files().mapExternalPath("/sdcard/RescueMe_CaptureScreen.jpg")});
  host.call("openShare", "(Ljava/lang/String;)V", {std::string("/etc/passwd")});
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(readBytes(data + "/RescueMe_CaptureScreen.jpg"), "first picture");
  EXPECT_NE(log.find(data + "/RescueMe_CaptureScreen.jpg"), std::string::npos) << log;
  EXPECT_NE(log.find("refused"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(root + "/shots"));
  EXPECT_FALSE(fs::exists(data + "/passwd"));
}

}  // namespace
