// The key-help card while a gamepad is in use: it names the pad's buttons as that pad labels them
// (an Xbox pad's, a PlayStation pad's), follows the player from the keys to the pad and back at
// its next showing without being built again, and its lines stay whole, apart and on the card at
// the three sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/key_help_card.h"
#include "engine/control_device.h"
#include "engine/label.h"
#include "engine/scene_registry.h"
#include "engine/sprite.h"
#include "florbin/scene_table.h"
#include "support/game_world.h"
#include "support/languages.h"
#include "support/shared_state.h"
#include "support/text_legibility.h"

namespace {

// The card's texts as shown, in drawing order.
std::vector<std::string> cardTexts(KeyHelpCard* card) {
  std::vector<std::string> texts;
  for (eng::Label* label : visibleLabels(card)) texts.push_back(label->getString());
  return texts;
}

class KeyHelpCardPad : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    registerGameScenes();
  }
  void TearDown() override {
    eng::useControlDevice(eng::ControlDevice::Keys);
    eng::setPadFamily(eng::PadFamily::Xbox);
    resetSharedState();
  }
};

TEST_F(KeyHelpCardPad, NamesThePadsButtonsAsThePadLabelsThem) {
  const struct Case {
    eng::PadFamily family;
    std::vector<std::string> texts;
  } cases[] = {
      {eng::PadFamily::Xbox,
       {"Gamepad",
        "B",
        "back / pause / close",
        "Start",
        "pause",
        "D-pad, stick",
        "swipe in SwipeMe",
        "D-pad, stick",
        "step in SpiderDrop",
        "D-pad, stick",
        "aim in TouchMe, RescueMe",
        "A, X",
        "tap where aimed",
        "Y",
        "shower in the room (held)",
        "RB, LB",
        "next / previous button",
        "Back",
        "this card",
        "A tap, B or Back closes this card"}},
      {eng::PadFamily::PlayStation,
       {"Gamepad",
        "Circle",
        "back / pause / close",
        "Options",
        "pause",
        "D-pad, stick",
        "swipe in SwipeMe",
        "D-pad, stick",
        "step in SpiderDrop",
        "D-pad, stick",
        "aim in TouchMe, RescueMe",
        "Cross, Square",
        "tap where aimed",
        "Triangle",
        "shower in the room (held)",
        "R1, L1",
        "next / previous button",
        "Share",
        "this card",
        "A tap, Circle or Share closes this card"}},
  };
  for (const Case& c : cases) {
    GameWorld world;
    world.prepareResources();
    world.run(eng::SceneRegistry::instance().create("home"));
    eng::setPadFamily(c.family);
    eng::useControlDevice(eng::ControlDevice::Pad);
    KeyHelpCard::showOverRunningScene();
    world.advance(0.3);
    ASSERT_NE(KeyHelpCard::shown(), nullptr);
    EXPECT_EQ(cardTexts(KeyHelpCard::shown()), c.texts);
    eng::useControlDevice(eng::ControlDevice::Keys);
  }
}

TEST_F(KeyHelpCardPad, FollowsTheControlsInUseAtItsNextShowingWithoutBeingBuiltAgain) {
  GameWorld world;
  world.prepareResources();
  world.run(eng::SceneRegistry::instance().create("statistic"));
  const long before = KeyHelpCard::builds();
  // The card shown with `device` in use (and faded in), its texts read and the card closed.
  auto shownWith = [&world](eng::ControlDevice device) {
    eng::useControlDevice(device);
    KeyHelpCard::showOverRunningScene();
    world.advance(0.3);
    std::vector<std::string> texts;
    if (KeyHelpCard* card = KeyHelpCard::shown()) {
      texts = cardTexts(card);
      card->close();
    }
    return texts;
  };
  const std::vector<std::string> byKeys = shownWith(eng::ControlDevice::Keys);
  ASSERT_GT(byKeys.size(), 2u);
  EXPECT_EQ(byKeys[0], "Keys");
  EXPECT_EQ(byKeys[1], "Esc");
  const std::vector<std::string> byPad = shownWith(eng::ControlDevice::Pad);
  ASSERT_GT(byPad.size(), 2u);
  EXPECT_EQ(byPad[0], "Gamepad");
  EXPECT_EQ(byPad[1], "B");
  EXPECT_EQ(shownWith(eng::ControlDevice::Keys), byKeys) << "the keys again, nothing of the pad's left";
  EXPECT_EQ(KeyHelpCard::builds() - before, 1) << "one card, its texts made anew";
}

class KeyHelpCardPadTexts : public ::testing::TestWithParam<eng::Size> {
 protected:
  void expectWholeAndApart();
};

void KeyHelpCardPadTexts::expectWholeAndApart() {
  resetSharedState();
  registerGameScenes();
  GameWorld::Options o;
  o.frame = GetParam();
  GameWorld world(o);
  world.prepareResources();
  world.run(eng::SceneRegistry::instance().create("home"));
  eng::setPadFamily(eng::PadFamily::PlayStation);
  eng::useControlDevice(eng::ControlDevice::Pad);
  KeyHelpCard::showOverRunningScene();
  world.advance(0.3);
  KeyHelpCard* card = KeyHelpCard::shown();
  ASSERT_NE(card, nullptr);
  const eng::Rect cardBox = screenBox(card->picture());
  const std::vector<eng::Label*> labels = visibleLabels(card);
  EXPECT_EQ(labels.size(), 2 * padHelpLines().size() + 2) << "title, buttons, actions and the hint";
  expectOnCardAndApart(labels, cardBox, 0.03f);
  eng::useControlDevice(eng::ControlDevice::Keys);
  eng::setPadFamily(eng::PadFamily::Xbox);
  resetSharedState();
}

// The longest labels (a PlayStation pad's) whole on the card and apart, in every language (and
// the test language, whose texts are the longest).
TEST_P(KeyHelpCardPadTexts, AreWholeOnTheCardAndApartInEveryLanguage) {
  for (const std::string& language : testLanguages()) {
    SCOPED_TRACE("language \"" + language + "\"");
    ShownLanguage shown(language);
    ASSERT_TRUE(shown.ok());
    expectWholeAndApart();
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, KeyHelpCardPadTexts,
                         ::testing::Values(eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
