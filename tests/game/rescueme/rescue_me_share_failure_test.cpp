// The result's share when the screen capture itself cannot be written: the player is told so in
// a notice with the reason, as when the copy fails, instead of nothing visible happening.
#include <filesystem>

#include "engine/files.h"
#include "engine/notice_layer.h"
#include "games/rescueme/rescue_me_game.h"
#include "games/rescueme/rescue_me_result.h"
#include "rescue_me_game.h"

namespace {

class RescueMeShareFailure : public ::testing::Test {
 protected:
  // The result, once the notice of the sticker its first game earns has come and gone.
  RescueMeResult* show() {
    g.world.run(RescueMeResult::createScene(rescueMeGame(), PlayedGame{}));
    g.world.advance(3);
    return g.world.layerAs<RescueMeResult>();
  }
  std::vector<std::string> told() {
    std::vector<std::string> texts;
    g.world.engine().notices().setObserver([&](const std::string& text) { texts.push_back(text); });
    g.world.advance(0.1);
    return texts;
  }
  RescueMeGame g;
};

TEST_F(RescueMeShareFailure, ARefusedSdcardLinkIsToldWithItsReason) {
  const std::string elsewhere = g.world.dataDir() + "-elsewhere";
  std::filesystem::create_directories(elsewhere);
  std::filesystem::create_directory_symlink(elsewhere, g.world.dataDir() + "/sdcard");
  RescueMeResult* result = show();
  ::testing::internal::CaptureStderr();
  result->captured(false, eng::files().mapExternalPath(RescueMeResult::kCaptureFile));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(told(), std::vector<std::string>{"Could not save the picture: \"sdcard\" in the data folder is a link"});
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  std::filesystem::remove_all(elsewhere);
}

TEST_F(RescueMeShareFailure, AFrameThatCouldNotBeReadIsToldToo) {
  RescueMeResult* result = show();  // the headless runtime of the tests draws nothing to read
  ::testing::internal::CaptureStderr();
  result->onShare();
  g.world.advance(0.2);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(g.world.engine().notices().showing(), "Could not save the picture: the screen could not be captured");
}

}  // namespace
