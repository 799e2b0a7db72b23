// Storage trouble is told to the player: each kind has its sentence, and a store that is found
// damaged when the game starts is told in a notice over the first scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/storage_notice.h"
#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"
#include "florbin/app_delegate.h"
#include "home/home.h"
#include "support/game_world.h"
#include "support/shared_state.h"

namespace {

TEST(StorageNotice, EachTroubleHasItsSentence) {
  using T = eng::StoreTrouble;
  const std::pair<T, std::string> cases[] = {
      {{T::None, ""}, ""},
      {{T::ReadOnly, ""}, "Progress can't be saved: the data folder is read-only"},
      {{T::Full, ""}, "Progress can't be saved: the data folder is full"},
      {{T::WriteFailed, ""}, "Progress can't be saved: the data folder cannot be written"},
      {{T::Busy, ""}, "Progress can't be saved: another program is holding the progress file"},
      {{T::DamagedSetAside, "settings.sqlite.damaged-2"},
       "Your old progress file was damaged and kept as settings.sqlite.damaged-2; starting fresh"},
      {{T::DamagedNotSetAside, ""},
       "Your progress file is damaged and could not be set aside; progress can't be saved"},
  };
  for (const auto& [trouble, sentence] : cases) EXPECT_EQ(storageNoticeText(trouble), sentence);
}

// A data folder whose store is damaged, then the game launched on it.
class DamagedStoreLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    char tmpl[] = "/tmp/florbin-damaged-XXXXXX";
    dir_ = mkdtemp(tmpl);
    std::ofstream(dir_ + "/settings.sqlite") << "not a database: " << std::string(2000, '#');
  }
  void TearDown() override {
    resetSharedState();
    std::filesystem::remove_all(dir_);
  }
  std::string dir_;
};

TEST_F(DamagedStoreLaunch, IsToldOnceOverTheFirstScene) {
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
  EXPECT_EQ(told, std::vector<std::string>{
                      "Your old progress file was damaged and kept as settings.sqlite.damaged-1; starting fresh"});
  eng::settings().setInt("TouchMe_PlayingCounter", 1);  // the fresh store takes writes
  world.advance(3);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/settings.sqlite.damaged-1"));
}

}  // namespace
