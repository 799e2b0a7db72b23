// Storage trouble is told to the player: each kind has its sentence, and a store that is found
// damaged when the game starts is told in a notice over the first scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/storage_notice.h"
#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"
#include "florbin/app_delegate.h"
#include "home/home.h"
#include "shared/temp_folder.h"
#include "support/game_world.h"
#include "support/shared_state.h"

namespace {

TEST(StorageNotice, EachTroubleHasItsSentence) {
  using T = eng::StoreTrouble;
  const std::pair<T, std::string> cases[] = {
      {{T::None, ""}, ""},
      {{T::ReadOnly, ""}, "Progress can't be saved: the data folder ~/.local/share/florbin is read-only"},
      {{T::Full, ""}, "Progress can't be saved: the data folder ~/.local/share/florbin is full"},
      {{T::WriteFailed, ""}, "Progress can't be saved: the data folder ~/.local/share/florbin cannot be written"},
      {{T::Busy, ""},
       "Progress can't be saved: another program is holding the progress file in ~/.local/share/florbin"},
      {{T::DamagedSetAside, "settings.sqlite.damaged-2"},
       "Your old progress file was damaged and kept as ~/.local/share/florbin/settings.sqlite.damaged-2; starting "
       "fresh"},
      {{T::DamagedNotSetAside, ""},
       "Your progress file in ~/.local/share/florbin is damaged and could not be set aside; progress can't be saved"},
      {{T::Link, "settings.sqlite-journal"},
       "Progress can't be saved: ~/.local/share/florbin/settings.sqlite-journal is a link, which the game does not "
       "follow"},
  };
  for (const auto& [trouble, sentence] : cases)
    EXPECT_EQ(storageNoticeText(trouble, "~/.local/share/florbin"), sentence);
}

// A data folder whose store is damaged, in a home folder of its own, then the game launched on it.
class DamagedStoreLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    home_ = florbintest::makeTempFolder("florbin-damaged");
    dir_ = home_ + "/data";
    std::filesystem::create_directory(dir_);
    std::ofstream(dir_ + "/settings.sqlite") << "not a database: " << std::string(2000, '#');
    const char* home = std::getenv("HOME");
    if (home) oldHome_ = home;
    setenv("HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    if (oldHome_) setenv("HOME", oldHome_->c_str(), 1);
    else unsetenv("HOME");
    resetSharedState();
    std::filesystem::remove_all(home_);
  }
  std::string home_, dir_;
  std::optional<std::string> oldHome_;
};

// Named with its folder, and on screen for its whole time past the greeting, not a moment.
TEST_F(DamagedStoreLaunch, IsToldOnceOverTheFirstSceneNamingTheFolderAndStays) {
  GameWorld::Options o;
  o.dataDir = dir_;
  ::testing::internal::CaptureStderr();
  GameWorld world(o);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("is damaged"), std::string::npos) << "the terminal line stays: " << log;
  std::vector<std::string> told;
  world.engine().notices().setObserver([&](const std::string& text) { told.push_back(text); });
  AppDelegate app;
  ASSERT_TRUE(world.engine().launch(app));
  world.advance(0.1);
  EXPECT_NE(world.layerAs<Home>(), nullptr);
  const std::string said =
      "Your old progress file was damaged and kept as ~/data/settings.sqlite.damaged-1; starting fresh";
  EXPECT_EQ(told, std::vector<std::string>{said});
  eng::settings().setInt("TouchMe_PlayingCounter", 1);  // the fresh store takes writes
  world.advance(6);
  EXPECT_EQ(world.engine().notices().showing(), said) << "at least 6 s on screen";
  world.advance(2.1);
  EXPECT_EQ(world.engine().notices().showing(), "");
  EXPECT_EQ(told.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/settings.sqlite.damaged-1"));
}

}  // namespace
