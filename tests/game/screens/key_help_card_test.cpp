// The key-help card: it names every key, lies over any scene, keeps touches and Esc from the
// scene under it until a tap or Esc closes it, and its lines are legible at the three sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/key_help_card.h"
#include "diary/statistic.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/scene_registry.h"
#include "engine/sprite.h"
#include "florbin/scene_table.h"
#include "home/home.h"
#include "support/game_world.h"
#include "support/shared_state.h"
#include "support/text_legibility.h"

namespace {

// Checks the key-help card from its table of lines up to the drawn card. One test reads the table
// as plain text; the KeyHelpCardTest cases put the card over running scenes and close it by tap,
// Esc or the toggle, then look at which layer runs to see whether the scene noticed. The
// KeyHelpCardTexts cases build a drawing world for each frame size and measure the labels. Shared
// state is reset before and after each test that starts a scene, so nothing carries over to the
// next one.
std::string keyHelpText() {
  std::string all;
  for (const KeyHelpLine& line : keyHelpLines()) all += std::string(line.keys) + " = " + line.action + "\n";
  return all;
}

// Each entry is looked up as a substring of the joined text, so both the keys and the action must
// match to the letter, while the order of the lines is free.
TEST(KeyHelpLines, NameEveryKeyAndWhatItDoes) {
  const std::string all = keyHelpText();
  for (const char* words : {"Esc = back / pause / close", "P = pause", "Arrows, W A S D = swipe in SwipeMe",
                            "Left/Right, A D = step in SpiderDrop", "Arrows, W A S D = aim in TouchMe, RescueMe",
                            "Return, Space = tap where aimed", "N, G = pick, give food in the room",
                            "H (held) = shower in the room", "O, T, R = poke, tickle, stroke Tibos", "M = sound on/off",
                            "F1 = this card", "F11, Alt+Enter = fullscreen", "Ctrl+Q = quit"})
    EXPECT_NE(all.find(words), std::string::npos) << words << " in\n" << all;
}

class KeyHelpCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    world.prepareResources();
    registerGameScenes();
  }
  // Runs while the world still exists, since the fixture's members are destroyed only after
  // TearDown.
  void TearDown() override { resetSharedState(); }
  // Can be called again within one test: the new scene then runs in the same world.
  void start(const char* scene) {
    world.run(eng::SceneRegistry::instance().create(scene));
    world.advance(0.5);
  }
  // The running layer's class as text, so one comparison serves scenes of different types.
  std::string layerClass() { return eng::nodeClassName(world.layer()); }
  GameWorld world;
};

TEST_F(KeyHelpCardTest, LiesOverAnySceneAndATapClosesItWithoutReachingTheScene) {
  for (const char* scene : {"home", "statistic", "spiderdrop", "swipemeresult", "about"}) {
    SCOPED_TRACE(scene);
    start(scene);
    const std::string below = layerClass();
    KeyHelpCard::showOverRunningScene();
    KeyHelpCard* card = KeyHelpCard::shown();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getLocalZOrder(), KeyHelpCard::kZOrder);
    EXPECT_EQ(layerClass(), below) << "the scene's own layer stays first";
    KeyHelpCard::showOverRunningScene();
    EXPECT_EQ(KeyHelpCard::shown(), card) << "one card at a time";
    world.advance(0.3);
    world.tap(20, 20);
    EXPECT_EQ(KeyHelpCard::shown(), nullptr);
    // Time for a scene change to finish: had the tap reached a button that leaves the scene, the
    // layer's class would differ by now.
    world.advance(1.2);
    EXPECT_EQ(layerClass(), below) << "the tap went to the card alone";
  }
}

TEST_F(KeyHelpCardTest, ATapOnTheRoomsButtonsUnderTheCardOnlyClosesIt) {
  start("home");
  Home* room = world.layerAs<Home>();
  ASSERT_NE(room, nullptr);
  KeyHelpCard::showOverRunningScene();
  // A node's position is given in its parent's space, so the parent converts it to the point to
  // tap.
  const eng::Vec2 games = room->topBar.gamesButton->getParent()->convertToWorldSpace(
      room->topBar.gamesButton->getPosition());
  // Tapped with no wait after the card is shown: it has to take touches from the start, not only
  // once it has faded in.
  world.tap(games.x, games.y);
  world.advance(0.5);
  // An enabled game menu would mean that the tap had gone through to the games button and opened
  // the chooser.
  EXPECT_FALSE(room->chooser.gameMenu->isEnabled());
  EXPECT_EQ(KeyHelpCard::shown(), nullptr);
}

TEST_F(KeyHelpCardTest, EscClosesTheCardAndOnlyTheCard) {
  start("statistic");
  KeyHelpCard::showOverRunningScene();
  world.engine().backKey();
  EXPECT_EQ(KeyHelpCard::shown(), nullptr);
  world.advance(1.2);
  EXPECT_EQ(layerClass(), "Statistic") << "the diary did not go home";
  world.engine().backKey();
  world.advance(1.2);
  EXPECT_EQ(layerClass(), "Home") << "without the card Esc is the diary's home button again";
}

TEST_F(KeyHelpCardTest, TheF1ToggleShowsAndCloses) {
  start("home");
  KeyHelpCard::toggleOverRunningScene();
  EXPECT_NE(KeyHelpCard::shown(), nullptr);
  KeyHelpCard::toggleOverRunningScene();
  EXPECT_EQ(KeyHelpCard::shown(), nullptr);
}

TEST_F(KeyHelpCardTest, NoCardDuringAFadeBetweenScenes) {
  start("about");
  world.engine().backKey();  // the About screen fades back to the room
  world.advance(0.2);
  // Makes sure the fade is still running; otherwise the check below would say nothing about fades.
  ASSERT_TRUE(world.engine().director().isInTransition());
  KeyHelpCard::showOverRunningScene();
  EXPECT_EQ(KeyHelpCard::shown(), nullptr);
}

class KeyHelpCardTexts : public ::testing::TestWithParam<eng::Size> {};

TEST_P(KeyHelpCardTexts, AreWholeOnTheCardApartAndStandOut) {
  resetSharedState();
  GameWorld::Options o;
  o.frame = GetParam();
  // Needed for the ink and contrast checks below, which measure the labels as drawn.
  o.draws = true;
  GameWorld world(o);
  world.prepareResources();
  registerGameScenes();
  world.run(eng::SceneRegistry::instance().create("home"));
  KeyHelpCard::showOverRunningScene();
  world.advance(0.3);
  KeyHelpCard* card = KeyHelpCard::shown();
  ASSERT_NE(card, nullptr);
  eng::Sprite* picture = nullptr;
  // The picture is found by its file name, because its box, not the card node's, is the area the
  // labels must stay in.
  for (const auto& child : card->getChildren())
    if (auto* s = dynamic_cast<eng::Sprite*>(child.get()); s && s->getFile() == "help/key_help_card.png") picture = s;
  ASSERT_NE(picture, nullptr);
  const eng::Rect cardBox = screenBox(picture);
  const std::vector<eng::Label*> labels = visibleLabels(card);
  // Two labels for each line, keys and action, plus the title and the hint: 13 lines, for example,
  // would make 28 labels.
  EXPECT_EQ(labels.size(), 2 * keyHelpLines().size() + 2) << "title, keys, actions and the hint";
  // The labels' whole boxes (larger than their letters) on the card and apart; the contrast of
  // each colour over the card, once per colour.
  expectOnCardAndApart(labels, cardBox, 0.03f);
  std::vector<eng::Color4B> colours;
  for (eng::Label* label : labels) {
    SCOPED_TRACE("\"" + label->getString() + "\"");
    // Only the first label of each colour is measured; later ones with the same colour are
    // skipped.
    if (std::find(colours.begin(), colours.end(), label->getTextColor()) != colours.end()) continue;
    colours.push_back(label->getTextColor());
    EXPECT_GT(inkBox(world, label).size.width, 0) << "drawn";
    EXPECT_GE(contrastBehind(world, label), 4.5f);
  }
  // Also keeps the four kinds of text distinct: if two shared a colour, the list would hold only
  // three.
  EXPECT_EQ(colours.size(), 4u) << "title, keys, actions, hint";
  resetSharedState();
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, KeyHelpCardTexts,
                         ::testing::Values(eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // sizes are cut to whole numbers, as in 480x800.
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
