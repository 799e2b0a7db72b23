// The gamepad and the touch screen in the window loop, on the real game: a pad plugged in during
// play works at once (SDL's virtual joystick stands for it), its d-pad and stick slide
// SpiderDrop's face, Start pauses and resumes, pulling it out pauses the game with a notice, and
// --record writes what it did as pad lines; a finger's tap with its mouse copy taps once. Under
// SDL's X11 video (ctest's pad_in_x_window, on a virtual display) the window is a real one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/desktop_window.h"
#include "desktop/pad_driver.h"
#include "engine/audio.h"
#include "engine/control_device.h"
#include "engine/menu.h"
#include "engine/notice_layer.h"
#include "engine/replay.h"
#include "engine/sprite.h"
#include "florbin/scene_table.h"
#include "game_in_window.h"
#include "games/spiderdrop/spider_drop.h"
#include "home/home.h"
#include "shared/temp_folder.h"
#include "support/played_effects.h"
#include "support/shared_state.h"
#include "virtual_pad.h"

namespace fs = std::filesystem;

namespace {

class PadInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The hidden window never has the keyboard's focus, without which SDL keeps a pad's input
    // from the game (a player's pad does not play a game in another window's background).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    dir_ = florbintest::makeTempFolder("florbin-pad-window");
    registerGameScenes();
    resetSharedState();
  }
  void TearDown() override {
    resetSharedState();
    eng::useControlDevice(eng::ControlDevice::Keys);
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    fs::remove_all(dir_);
  }
  // A real window where the X11 video is asked for, else SDL's offscreen one.
  static eng::RenderMode windowKind() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string(driver) == "x11" ? eng::RenderMode::Window : eng::RenderMode::Offscreen;
  }
  static SpiderDrop* spiderDrop(GameInWindow& game) {
    return dynamic_cast<SpiderDrop*>(game.engine->director().getRunningScene()->getChildren().front().get());
  }
  std::string dir_;
};

TEST_F(PadInWindow, APadPluggedInDuringPlayPlaysAndPullingItOutPausesWithANotice) {
  GameInWindow game(dir_, "spiderdrop", windowKind());
  game.options.recordPath = dir_ + "/session.replay";
  ASSERT_TRUE(game.window->start());
  game.steps(30);
  SpiderDrop* spiders = spiderDrop(game);
  ASSERT_NE(spiders, nullptr);
  const float middle = spiders->face->getPositionX();

  virtual_pad::Pad pad;
  ASSERT_TRUE(pad.plugged());
  game.steps(2);  // the window hears it and opens it
  pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  game.steps(2);
  pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  game.steps(30);
  EXPECT_LT(spiders->face->getPositionX(), middle) << "the d-pad slides the face";
  EXPECT_EQ(eng::controlDevice(), eng::ControlDevice::Pad) << "the prompts name the pad's buttons";
  pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  game.steps(2);
  pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  game.steps(30);
  EXPECT_NEAR(spiders->face->getPositionX(), middle, 0.01f) << "the stick slides it back";

  pad.press(SDL_CONTROLLER_BUTTON_START);
  game.steps(1);
  EXPECT_TRUE(game.engine->director().isScenePaused()) << "Start pauses";
  pad.press(SDL_CONTROLLER_BUTTON_START);
  game.steps(1);
  EXPECT_FALSE(game.engine->director().isScenePaused()) << "and resumes";

  pad.unplug();
  game.steps(2);
  EXPECT_TRUE(game.engine->director().isScenePaused()) << "pulled out during play";
  EXPECT_EQ(game.engine->notices().showing(), desktop::padUnpluggedText());
  window_events::quit();
  game.steps(2);
  game.window.reset();  // the recording is closed

  std::ifstream in(dir_ + "/session.replay");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<eng::ReplayEvent> events;
  std::string error;
  ASSERT_TRUE(eng::parseReplay(text.str(), &events, &error)) << error;
  std::vector<std::string> padLines;
  for (const eng::ReplayEvent& e : events) {
    if (e.kind != eng::ReplayEvent::Pad) continue;
    const std::string line = eng::formatReplayEvent(e);
    padLines.push_back(line.substr(line.find(' ') + 1));
  }
  EXPECT_EQ(padLines, (std::vector<std::string>{"pad plug", "pad dpleft down", "pad dpleft up", "pad dpright down",
                                                "pad dpright up", "pad start down", "pad start up", "pad start down",
                                                "pad start up", "pad unplug"}))
      << text.str();
}

// The finger on the room's food button, with the mouse copy SDL sends of it: one tap, one click
// (twice would open the tray and close it again).
TEST_F(PadInWindow, AFingersTapWithItsMouseCopyTapsOnce) {
  GameInWindow game(dir_, "home", windowKind());
  ASSERT_TRUE(game.window->start());
  game.steps(240);  // the top bar has come down and the greeting gone
  auto* room = dynamic_cast<Home*>(game.engine->director().getRunningScene()->getChildren().front().get());
  ASSERT_NE(room, nullptr);
  const eng::Rect box = room->topBar.foodButton->getBoundingBox();
  const eng::Vec2 p = room->topBar.foodButton->getParent()->convertToWorldSpace({box.midX(), box.midY()});
  // Where that is in the window, which shows the frame scaled and letterboxed.
  SDL_Window* window = desktop::gameWindow(*game.engine);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  const float scale = std::min(float(w) / 320, float(h) / 480);
  const float wx = (float(w) - 320 * scale) / 2 + p.x * scale, wy = (float(h) - 480 * scale) / 2 + (480 - p.y) * scale;
  const float fx = wx / float(w), fy = wy / float(h);
  game.engine->audio().clearHistory();
  for (Uint32 type :
       {Uint32(SDL_FINGERDOWN), Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_FINGERUP), Uint32(SDL_MOUSEBUTTONUP)}) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_FINGERDOWN || type == SDL_FINGERUP) {
      e.tfinger.fingerId = 1;
      e.tfinger.x = fx;
      e.tfinger.y = fy;
      e.tfinger.windowID = SDL_GetWindowID(window);
    } else {
      e.button.which = SDL_TOUCH_MOUSEID;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = int(wx);
      e.button.y = int(wy);
    }
    SDL_PushEvent(&e);
  }
  game.steps(2);
  EXPECT_EQ(playedEffects().size(), 1u) << "one click, not two";
}

}  // namespace
