// The settings store names the first trouble of a run that keeps it from saving: known as soon
// as the store opens when the folder is read-only or the disk full (the file left as it was),
// or when a later write meets it; told to its observer once.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/settings.h"
#include "shared/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class StoreTroubleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = florbintest::makeTempFolder("florbin-trouble");
    path_ = dir_ + "/settings.sqlite";
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::all);
    fs::remove_all(dir_);
  }
  // A store with one value in it, closed again.
  void makeStore() {
    eng::Settings s;
    ASSERT_TRUE(s.open(path_));
    s.setInt("TouchMe_PlayingCounter", 3);
  }
  std::string bytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string dir_, path_;
};

// Runs `body` in a child process with no superuser's rights over files; its exit status.
int asAnotherUser(const std::function<int()>& body) {
  std::fflush(stderr);
  pid_t child = fork();
  if (child == 0) {
    if (!std::freopen("/dev/null", "w", stderr)) _exit(91);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Runs `body` with files limited to one byte, as a full disk refuses every write.
void withAFullDisk(const std::function<void()>& body) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tiny = old;
  tiny.rlim_cur = 1;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  body();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_DFL);
}

TEST_F(StoreTroubleTest, AHealthyStoreHasNone) {
  makeStore();
  eng::Settings s;
  ASSERT_TRUE(s.open(path_));
  s.setBool("soundOn", false);
  EXPECT_EQ(s.trouble().kind, eng::StoreTrouble::None);
  EXPECT_FALSE(s.getBool("soundOn", true));
  int heard = 0;
  s.setTroubleObserver([&](const eng::StoreTrouble&) { ++heard; });
  EXPECT_EQ(heard, 0);
}

TEST_F(StoreTroubleTest, ADamagedStoreIsSetAsideUnderTheNameItIsKeptAs) {
  std::ofstream(path_) << "this is not a database at all, only words" << std::string(3000, 'z');
  ::testing::internal::CaptureStderr();
  eng::Settings s;
  EXPECT_TRUE(s.open(path_));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.trouble().kind, eng::StoreTrouble::DamagedSetAside);
  EXPECT_EQ(s.trouble().file, "settings.sqlite.damaged-1");
  EXPECT_TRUE(fs::exists(dir_ + "/" + s.trouble().file));
}

TEST_F(StoreTroubleTest, AStoreThatCannotBeMadeKeepsTheRunInMemory) {
  std::ofstream(dir_ + "/not-a-folder") << "x";
  ::testing::internal::CaptureStderr();
  eng::Settings s;
  EXPECT_FALSE(s.open(dir_ + "/not-a-folder/settings.sqlite"));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.trouble().kind, eng::StoreTrouble::WriteFailed);
}

TEST_F(StoreTroubleTest, AReadOnlyFolderIsKnownWhenTheStoreOpensAndTheFileIsLeftAlone) {
  makeStore();
  const std::string before = bytes(path_);
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int status = asAnotherUser([this] {
    eng::Settings s;
    s.open(path_);
    if (s.trouble().kind != eng::StoreTrouble::ReadOnly) return 1;  // before any write
    if (s.getInt("TouchMe_PlayingCounter", 0) != 3) return 2;       // what was stored still reads
    s.setInt("TouchMe_PlayingCounter", 4);
    if (s.getInt("TouchMe_PlayingCounter", 0) != 4) return 3;  // and the run keeps its values
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(bytes(path_), before);
  EXPECT_FALSE(fs::exists(path_ + "-journal"));
}

TEST_F(StoreTroubleTest, AFullDiskIsKnownWhenTheStoreOpens) {
  makeStore();
  const std::string before = bytes(path_);
  eng::Settings s;
  withAFullDisk([&] { s.open(path_); });
  EXPECT_EQ(s.trouble().kind, eng::StoreTrouble::Full);
  s.setInt("TouchMe_PlayingCounter", 9);
  EXPECT_EQ(s.getInt("TouchMe_PlayingCounter", 0), 9);
  s.close();
  EXPECT_EQ(bytes(path_), before);
}

// Trouble that comes in the middle of a run is heard when it comes, and only the first.
TEST_F(StoreTroubleTest, TroubleLaterInTheRunIsToldOnceWhenItComes) {
  makeStore();
  eng::Settings s;
  ASSERT_TRUE(s.open(path_));
  std::vector<eng::StoreTrouble::Kind> heard;
  s.setTroubleObserver([&](const eng::StoreTrouble& t) { heard.push_back(t.kind); });
  withAFullDisk([&] {
    s.setInt("SwipeMe_PlayingCounter", 1);
    s.setInt("SwipeMe_PlayingCounter", 2);
  });
  EXPECT_EQ(heard, std::vector<eng::StoreTrouble::Kind>{eng::StoreTrouble::Full});
  EXPECT_EQ(s.getInt("SwipeMe_PlayingCounter", 0), 2);
  // An observer that comes after the trouble hears it at once.
  int late = 0;
  s.setTroubleObserver([&](const eng::StoreTrouble&) { ++late; });
  EXPECT_EQ(late, 1);
}

}  // namespace
