// A game's rules card names the gamepad's buttons while the pad is in use, as that pad labels
// them, and the keys otherwise; the line stays within the card in every language.
#include <gtest/gtest.h>

#include <string>

#include "engine/control_device.h"
#include "engine/label.h"
#include "florbin/scene_table.h"
#include "games/how_to_play.h"
#include "home/home.h"
#include "home/rules_card.h"
#include "support/game_world.h"
#include "support/languages.h"
#include "support/shared_state.h"
#include "support/text_legibility.h"

namespace {

class RulesCardPad : public ::testing::Test {
 protected:
  void TearDown() override {
    eng::useControlDevice(eng::ControlDevice::Keys);
    eng::setPadFamily(eng::PadFamily::Xbox);
  }
};

TEST_F(RulesCardPad, TheControlsLineFollowsTheControlsInUse) {
  using F = eng::PadFamily;
  const struct Case {
    const char* game;
    F family;
    const char* keys;
    const char* pad;
  } cases[] = {
      {"touchme", F::Xbox, "Arrows: aim   Space: tap   P or Esc: pause", "D-pad: aim   A: tap   Start: pause"},
      {"rescueme", F::PlayStation, "Arrows: aim   Space+arrow: swap   P: pause",
       "D-pad: aim   Cross+D-pad: swap   Options: pause"},
      {"spiderdrop", F::Nintendo, "Left/Right or A/D: slide   P or Esc: pause",
       "D-pad or stick: slide   + or B: pause"},
      {"swipeme", F::PlayStation, "Arrows or W/A/S/D: swipe   P or Esc: pause",
       "D-pad or stick: swipe   Options or Circle: pause"},
  };
  for (const Case& c : cases) {
    const HowToPlay* card = howToPlay(c.game);
    ASSERT_NE(card, nullptr) << c.game;
    eng::setPadFamily(c.family);
    eng::useControlDevice(eng::ControlDevice::Keys);
    EXPECT_EQ(keysInUse(*card), c.keys) << c.game;
    eng::useControlDevice(eng::ControlDevice::Pad);
    EXPECT_EQ(keysInUse(*card), c.pad) << c.game;
  }
}

// The card shown in the room's chooser while the pad is in use: its line is the pad's, whole
// within the card, in every language at the three sizes.
TEST_F(RulesCardPad, TheCardShownWithThePadNamesItsButtonsWithinTheCard) {
  for (const eng::Size screen : {eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)}) {
    for (const std::string& language : testLanguages()) {
      SCOPED_TRACE(std::to_string(int(screen.width)) + "x" + std::to_string(int(screen.height)) + " \"" + language +
                   "\"");
      ShownLanguage shown(language);
      ASSERT_TRUE(shown.ok());
      resetSharedState();
      registerGameScenes();
      GameWorld::Options o;
      o.frame = screen;
      GameWorld world(o);
      world.prepareResources();
      world.run(Home::createScene());
      Home* room = world.layerAs<Home>();
      ASSERT_NE(room, nullptr);
      eng::setPadFamily(eng::PadFamily::PlayStation);
      eng::useControlDevice(eng::ControlDevice::Pad);
      room->showGameMenu();
      world.advance(0.5);
      room->showRulesCard("rescueme");
      world.advance(0.5);
      RulesCard* card = room->chooser.rulesCard;
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(card->keysLabel->getString(), keysInUse(*howToPlay("rescueme")));
      EXPECT_NE(card->keysLabel->getString().find("Cross"), std::string::npos) << card->keysLabel->getString();
      const eng::Rect line = screenBox(card->keysLabel), panel = screenBox(card->panel);
      EXPECT_GE(line.minX(), panel.minX());
      EXPECT_LE(line.maxX(), panel.maxX());
      eng::useControlDevice(eng::ControlDevice::Keys);
      resetSharedState();
    }
  }
}

}  // namespace
