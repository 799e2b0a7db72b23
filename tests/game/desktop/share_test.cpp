// Sharing on the desktop: the shared picture is copied, under a dated name no earlier copy has,
// into a "Florbin" folder of the user's pictures folder (as the XDG settings name it, else
// ~/Pictures), or the data folder when there is none; only a picture inside the game's data
// folder is shared, and the player is told where it went in one line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/picture_notice.h"
#include "app/player_path.h"
#include "desktop/desktop_host.h"
#include "desktop/share_copy.h"
#include "desktop/share_message.h"
#include "desktop/share_place.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/notice_layer.h"
#include "shared/temp_folder.h"
#include "support/game_world.h"

namespace fs = std::filesystem;

namespace {

std::string sharedBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeShareFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A temporary root with a home, a data folder and a capture in the data folder's "sdcard".
class DesktopShare : public ::testing::Test {
 protected:
  DesktopShare() {
    root = florbintest::makeTempFolder("florbin-share");
    home = root + "/home";
    data = root + "/data";
    shot = data + "/sdcard/RescueMe_CaptureScreen.jpg";
    writeShareFile(shot, "first picture");
  }
  ~DesktopShare() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  desktop::ShareEnvironment withHome() const { return {home, std::nullopt, std::nullopt}; }
  std::string root, home, data, shot;
};

TEST_F(DesktopShare, TheUserDirsEntryIsReadAsTheShellReadsIt) {
  struct Case {
    const char* text;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann", "/home/ann/Bilder"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/srv/pictures\"\r\n",
       "/home/ann", "/srv/pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/My \\\"best\\\" shots\\\\2026\"\n", "/home/ann", "/home/ann/My \"best\" shots\\2026"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ann", "/home/ann"},
      {"XDG_PICTURES_DIR=/srv/unquoted\n", "/home/ann", "/srv/unquoted"},
      {"XDG_PICTURES_DIR=\"/first\"\nXDG_PICTURES_DIR=\"/second\"\n", "/home/ann", "/second"},
      // No absolute folder: a home that is not there, a relative path, a longer name than $HOME.
      {"XDG_PICTURES_DIR=\"$HOME/x\"\n", "", ""},
      {"XDG_PICTURES_DIR=\"Pictures\"\n", "/home/ann", ""},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", "/home/ann", ""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/ann", ""},
      {"", "/home/ann", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::picturesEntry(c.text, c.home), c.folder) << c.text;
}

// The pictures folder needs an absolute home unless the settings name an absolute folder: with
// HOME unset, "$HOME/x" is no folder (it once became /x at the root).
TEST_F(DesktopShare, ThePicturesFolderComesFromTheXdgSettingsElseTheHome) {
  using Env = desktop::ShareEnvironment;
  const std::string config = root + "/config";
  writeShareFile(config + "/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/x\"\n");
  struct Case {
    Env env;
    std::string folder;
  };
  const Case cases[] = {
      {Env{}, ""},
      {Env{"relative/home", std::nullopt, std::nullopt}, ""},
      {Env{"", std::nullopt, std::nullopt}, ""},
      {Env{home, std::nullopt, std::nullopt}, home + "/Pictures"},
      {Env{home + "/", std::nullopt, std::nullopt}, home + "/Pictures"},
      {Env{std::nullopt, config, std::nullopt}, ""},
      {Env{home, config, std::nullopt}, home + "/x"},
      {Env{home, "relative/config", std::nullopt}, home + "/Pictures"},
      {Env{std::nullopt, std::nullopt, root + "/mine"}, root + "/mine"},
      {Env{home, config, "relative/mine"}, home + "/x"},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::picturesFolder(c.env), c.folder);

  writeShareFile(home + "/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(desktop::picturesFolder(withHome()), home + "/Bilder");
  // A user-dirs file that is a FIFO is not waited on.
  fs::remove(home + "/.config/user-dirs.dirs");
  ASSERT_EQ(mkfifo((home + "/.config/user-dirs.dirs").c_str(), 0600), 0);
  EXPECT_EQ(desktop::picturesFolder(withHome()), home + "/Pictures");
}

TEST_F(DesktopShare, CopiesGoIntoAFlorbinFolderMadeIfMissingElseTheDataFolder) {
  EXPECT_EQ(desktop::shareFolder(withHome(), data), home + "/Pictures/Florbin");
  EXPECT_TRUE(fs::is_directory(home + "/Pictures/Florbin"));
  EXPECT_EQ(desktop::shareFolder(withHome(), data), home + "/Pictures/Florbin");  // already there

  EXPECT_EQ(desktop::shareFolder({}, data), data);  // no home: no pictures folder
  // A pictures folder that cannot be made (a file stands in the way): the data folder itself,
  // never the folder that stands for the phone's storage.
  writeShareFile(root + "/blocked", "a file");
  EXPECT_EQ(desktop::shareFolder({home, std::nullopt, root + "/blocked"}, data), data);
}

TEST_F(DesktopShare, EachShareKeepsANewDatedCopyAndNeverOverwritesAnEarlierOne) {
  const std::string folder = home + "/Pictures/Florbin";
  fs::create_directories(folder);
  const desktop::SharedCopy first = desktop::keepSharedCopy(shot, data, folder, "2026-12-25");
  EXPECT_EQ(first.path, folder + "/RescueMe-2026-12-25-1.jpg") << first.why;
  writeShareFile(shot, "second picture");
  const desktop::SharedCopy second = desktop::keepSharedCopy(shot, data, folder, "2026-12-25");
  EXPECT_EQ(second.path, folder + "/RescueMe-2026-12-25-2.jpg") << second.why;
  writeShareFile(folder + "/RescueMe-2026-12-25-3.jpg", "the player's own file");
  const desktop::SharedCopy third = desktop::keepSharedCopy(shot, data, folder, "2026-12-25");
  EXPECT_EQ(third.path, folder + "/RescueMe-2026-12-25-4.jpg") << third.why;
  const desktop::SharedCopy nextDay = desktop::keepSharedCopy(shot, data, folder, "2026-12-26");
  EXPECT_EQ(nextDay.path, folder + "/RescueMe-2026-12-26-1.jpg") << nextDay.why;

  EXPECT_EQ(sharedBytes(first.path), "first picture");
  EXPECT_EQ(sharedBytes(second.path), "second picture");
  EXPECT_EQ(sharedBytes(folder + "/RescueMe-2026-12-25-3.jpg"), "the player's own file");
  EXPECT_EQ(sharedBytes(third.path), "second picture");
  EXPECT_EQ(desktop::copyName("/d/sdcard/shots/frame.png", "2026-01-02", 7), "frame-2026-01-02-7.png");
}

TEST_F(DesktopShare, OnlyAPictureInsideTheDataFolderIsShared) {
  writeShareFile(root + "/secret.txt", "not for sharing");
  fs::create_symlink(root + "/secret.txt", data + "/sdcard/link.jpg");
  const std::string pictures = root + "/pictures";
  fs::create_directories(pictures);
  for (const std::string& path :
       {root + "/secret.txt", data + "/sdcard/../../secret.txt", data + "/sdcard/link.jpg", data + "/sdcard",
        data + "/sdcard/missing.jpg", std::string("/etc/passwd"), std::string("")}) {
    const desktop::SharedCopy copy = desktop::keepSharedCopy(path, data, pictures, "2026-12-25");
    EXPECT_EQ(copy.path, "") << path;
    EXPECT_EQ(copy.why, "it is not a picture in the game's data folder") << path;
  }
  EXPECT_TRUE(fs::is_empty(pictures));
  const desktop::SharedCopy nowhere = desktop::keepSharedCopy(shot, data, root + "/no-such-folder", "2026-12-25");
  EXPECT_EQ(nowhere.why, "no such file or directory");
}

TEST(DesktopShareMessage, NamesTheFileAsThePlayerWouldLookForIt) {
  struct Case {
    const char* path;
    const char* home;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/ann/Pictures/Florbin/RescueMe-2026-12-25-1.jpg", "/home/ann",
       "~/Pictures/Florbin/RescueMe-2026-12-25-1.jpg"},
      {"/home/ann/Bilder/Florbin/RescueMe-2026-12-25-1.jpg", "/home/ann", "~/Bilder/Florbin/RescueMe-2026-12-25-1.jpg"},
      {"/home/ann/.local/share/florbin/RescueMe-2026-12-25-1.jpg", "/home/ann",
       "~/.local/share/florbin/RescueMe-2026-12-25-1.jpg"},
      {"/home/ann", "/home/ann", "~"},
      {"/home/anna/Pictures/x.jpg", "/home/ann", "/home/anna/Pictures/x.jpg"},
      {"/srv/pictures/x.jpg", "/home/ann", "/srv/pictures/x.jpg"},
      {"/home/ann/Pictures/x.jpg", "", "/home/ann/Pictures/x.jpg"},
      {"/Pictures/x.jpg", "/", "/Pictures/x.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(pathForPlayer(c.path, c.home), c.shown) << c.path;
  EXPECT_EQ(desktop::savedText("/home/ann/Pictures/Florbin/RescueMe-2026-12-25-1.jpg", "/home/ann"),
            "Saved to ~/Pictures/Florbin/RescueMe-2026-12-25-1.jpg");
  EXPECT_EQ(desktop::savedInDataFolderText("/tmp/florbin-data-x1/RescueMe-2026-12-25-3.jpg"),
            "Saved to RescueMe-2026-12-25-3.jpg in the data folder");
  EXPECT_EQ(pictureNotSavedText("no space left on device"), "Could not save the picture: no space left on device");
}

// A headless run keeps its copies in its own data folder, whatever the pictures folder is, names
// them by the day of the game's clock, and tells the player in one line on the terminal.
TEST_F(DesktopShare, TheHostsOpenShareKeepsTheCopyAndSaysWhere) {
  GameWorld::Options options;
  options.dataDir = data;
  GameWorld world(options);
  const char* saved = std::getenv("XDG_PICTURES_DIR");
  const std::optional<std::string> savedPictures = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("XDG_PICTURES_DIR", (root + "/shots").c_str(), 1);
  eng::HostRegistry host;
  desktop::registerDesktopHost(host);
  // At the default log level: where each copy went on the standard output, the refusal a warning
  // (lines without the program's name, which a run of the program earlier in this process set).
  eng::setLogPrefix("");
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 2; ++i)
    host.call("openShare", "(Ljava/lang/String;)V",
              {eng::files().mapExternalPath("/sdcard/RescueMe_CaptureScreen.jpg")});
  host.call("openShare", "(Ljava/lang/String;)V", {std::string("/etc/passwd")});
  const std::string log = ::testing::internal::GetCapturedStderr();
  const std::string out = ::testing::internal::GetCapturedStdout();
  if (savedPictures) setenv("XDG_PICTURES_DIR", savedPictures->c_str(), 1);
  else unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(sharedBytes(data + "/RescueMe-2026-12-22-1.jpg"), "first picture");
  EXPECT_EQ(sharedBytes(data + "/RescueMe-2026-12-22-2.jpg"), "first picture");
  EXPECT_EQ(out, "Saved to " + data + "/RescueMe-2026-12-22-1.jpg\nSaved to " + data + "/RescueMe-2026-12-22-2.jpg\n");
  EXPECT_EQ(log, "warn: Could not save the picture: it is not a picture in the game's data folder\n");
  // The player sees the same on screen: the two copies, then the refusal, one after the other.
  EXPECT_EQ(eng::notices().waiting(), 3u);
  eng::notices().update(0);
  EXPECT_EQ(eng::notices().showing(), "Saved to RescueMe-2026-12-22-1.jpg in the data folder");
  EXPECT_FALSE(fs::exists(root + "/shots"));
  EXPECT_EQ(std::distance(fs::directory_iterator(data + "/sdcard"), fs::directory_iterator()), 1);
}

}  // namespace
