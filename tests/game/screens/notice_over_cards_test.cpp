// A notice is read over every card: "Music off" shown in the room or in a game, then the key-help
// card (F1) or a game's pause card (P) over the scene, the notice's light letters are drawn as
// bright as before, not under the card's dimming, on the three screens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/key_help_card.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/image_decoder.h"
#include "engine/notice_layer.h"
#include "engine/scene_registry.h"
#include "florbin/scene_table.h"
#include "games/game_pause.h"
#include "support/game_pause_steps.h"
#include "support/game_world.h"
#include "support/shared_state.h"

namespace {

GameWorld::Options drawing(eng::Size frame) {
  GameWorld::Options o;
  o.frame = frame;
  o.draws = true;
  return o;
}

struct CardCase {
  const char* scene;
  const char* key;  // "F1": the key-help card; "P": the game's pause card
  eng::Size frame;
};

// The card the key brings over the running scene, as the desktop hands the key: the scene's
// layers first, then the key-help card.
void pressCardKey(GameWorld& world, const std::string& key) {
  world.engine().keyPressed(key);
  if (key == "F1") KeyHelpCard::toggleOverRunningScene();
}

bool cardShows(GameWorld& world, const std::string& key) {
  if (key == "F1") return KeyHelpCard::shown() != nullptr;
  const GamePause* pause = pauseCardOf(world);
  return pause && pause->isPaused() && pause->isVisible();
}

// The brightest pixel (the sum of its colours) inside `box` (design units from the lower left)
// of the frame as the player sees it, notices included; -1 when it cannot be captured.
int brightestSeenIn(GameWorld& world, const eng::Rect& box) {
  const std::string path = world.dataDir() + "/seen.png";
  bool written = false;
  eng::director().captureSeenScreen(path, [&](bool ok, const std::string&) { written = ok; });
  world.advance(2.0 / 60);  // drawn on one frame, told on the next
  if (!written) return -1;
  eng::DecodedPicture picture = eng::decodePictureFile(path);
  SDL_Surface* s = picture.surface ? eng::toRgba(picture.surface) : nullptr;
  if (!s) return -1;
  int most = 0;
  for (int y = std::max(0, int(box.minY())); y < std::min(s->h, int(box.maxY())); ++y)
    for (int x = std::max(0, int(box.minX())); x < std::min(s->w, int(box.maxX())); ++x) {
      const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
      most = std::max(most, p[0] + p[1] + p[2]);
    }
  SDL_FreeSurface(s);
  return most;
}

class NoticeOverACard : public ::testing::TestWithParam<CardCase> {};

TEST_P(NoticeOverACard, KeepsItsLettersBright) {
  const CardCase c = GetParam();
  resetSharedState();
  GameWorld world(drawing(c.frame));
  world.prepareResources();
  registerGameScenes();
  world.run(eng::SceneRegistry::instance().create(c.scene));
  world.advance(1.0);
  eng::NoticeStyle style;
  style.font = "fonts/Excalibur Logotype Normal.ttf";  // the game's notices
  eng::notices().setStyle(style);
  eng::notices().show("Music off");
  world.advance(0.3);  // faded in
  const eng::Size frame = eng::director().getWinSize();
  const eng::Rect box = eng::notices().boxOnFrame(frame);
  ASSERT_GT(box.size.width, 0) << "the notice shows";
  const int alone = brightestSeenIn(world, box);
  ASSERT_GT(alone, 600) << "the notice's letters are light";

  pressCardKey(world, c.key);
  world.advance(0.3);
  ASSERT_TRUE(cardShows(world, c.key));
  ASSERT_EQ(eng::notices().showing(), "Music off");
  EXPECT_EQ(eng::notices().boxOnFrame(frame).origin, box.origin) << "the notice stays where it was";
  EXPECT_GE(brightestSeenIn(world, box), alone - 12) << "the notice is drawn over the card";
  resetSharedState();
}

std::vector<CardCase> cardCases() {
  std::vector<CardCase> cases;
  for (eng::Size frame : {eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)}) {
    for (const char* scene : {"home", "touchme", "spiderdrop", "swipeme", "rescueme"})
      cases.push_back({scene, "F1", frame});
    for (const char* game : {"touchme", "spiderdrop", "swipeme", "rescueme"}) cases.push_back({game, "P", frame});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(RoomAndGames, NoticeOverACard, ::testing::ValuesIn(cardCases()), [](const auto& info) {
  const CardCase& c = info.param;
  return std::string(c.scene) + "_" + c.key + "_" + std::to_string(int(c.frame.width)) + "x" +
         std::to_string(int(c.frame.height));
});

}  // namespace
