// The key-help card over a mini-game and the pause card on any frame: F1 in a game that plays
// shows the key help over the paused game, and one Esc or a tap closes it and leaves the pause
// card; a scene builds its key-help card once however often F1 is pressed; both cards lie whole
// inside every frame size the program accepts, wide or tall, down to the smallest, and so does
// the rules card over the room's game chooser.
#include <gtest/gtest.h>

#include <string>

#include "app/key_help_card.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/scene_registry.h"
#include "florbin/scene_table.h"
#include "games/game_pause.h"
#include "home/home.h"
#include "home/rules_card.h"
#include "support/game_pause_steps.h"
#include "support/game_world.h"
#include "support/shared_state.h"
#include "support/text_legibility.h"

namespace {

GameWorld::Options frameOf(eng::Size frame) {
  GameWorld::Options o;
  o.frame = frame;
  return o;
}

// A world with the named scene running for a second.
struct SceneWorld {
  explicit SceneWorld(const char* scene, eng::Size frame = {480, 800}) : world(frameOf(frame)) {
    resetSharedState();
    world.prepareResources();
    registerGameScenes();
    world.run(eng::SceneRegistry::instance().create(scene));
    world.advance(1.0);
  }
  ~SceneWorld() { resetSharedState(); }
  GameWorld world;
};

class KeyHelpOverAGame : public ::testing::TestWithParam<const char*> {};

TEST_P(KeyHelpOverAGame, ShowsOverThePausedGameAndLeavesThePauseCardWhenClosed) {
  SceneWorld s(GetParam());
  GamePause* pause = pauseCardOf(s.world);
  ASSERT_NE(pause, nullptr);
  // F1 as the desktop hands it: the game's layers hear it first (the game pauses), then the card.
  s.world.engine().keyPressed("F1");
  KeyHelpCard::toggleOverRunningScene();
  s.world.advance(0.5);
  KeyHelpCard* card = KeyHelpCard::shown();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(pause->isPaused());
  EXPECT_EQ(card->getOpacity(), 255) << "seen over the paused game, whose actions wait";

  s.world.engine().backKey();
  EXPECT_EQ(KeyHelpCard::shown(), nullptr) << "one Esc closes the card";
  EXPECT_TRUE(pause->isPaused() && pause->isVisible()) << "and leaves the pause card";

  KeyHelpCard::toggleOverRunningScene();
  ASSERT_NE(KeyHelpCard::shown(), nullptr);
  const eng::Vec2 resume = pauseCardPoint(pause->resumeButton);
  s.world.tap(resume.x, resume.y);  // on the card, over the Resume button
  EXPECT_EQ(KeyHelpCard::shown(), nullptr) << "a tap closes the card";
  EXPECT_TRUE(pause->isPaused()) << "and only the card";

  s.world.engine().backKey();
  EXPECT_FALSE(pause->isPaused()) << "the next Esc is the pause card's";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, KeyHelpOverAGame,
                         ::testing::Values("touchme", "spiderdrop", "swipeme", "rescueme"));

TEST(KeyHelpBuilds, ASceneBuildsItsCardOnceHoweverOftenF1IsPressed) {
  SceneWorld s("home");
  const long before = KeyHelpCard::builds();
  for (int i = 0; i < 2000; ++i) KeyHelpCard::toggleOverRunningScene();
  EXPECT_EQ(KeyHelpCard::builds() - before, 1);
  EXPECT_EQ(KeyHelpCard::shown(), nullptr) << "an even number of presses leaves it closed";
  KeyHelpCard::toggleOverRunningScene();
  EXPECT_NE(KeyHelpCard::shown(), nullptr);
  EXPECT_EQ(KeyHelpCard::builds() - before, 1);
}

// Whether the node lies whole in the frame (a pixel's rounding allowed).
::testing::AssertionResult inFrame(const eng::Node* node, eng::Size frame, const std::string& what) {
  const eng::Rect b = screenBox(node);
  if (b.minX() >= -1 && b.minY() >= -1 && b.maxX() <= frame.width + 1 && b.maxY() <= frame.height + 1)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " from " << b.minX() << "," << b.minY() << " to " << b.maxX() << ","
                                       << b.maxY() << " in " << frame.width << "x" << frame.height;
}

class CardsFit : public ::testing::TestWithParam<eng::Size> {};

TEST_P(CardsFit, ThePauseCardAndTheKeyHelpCardLieWholeInTheFrame) {
  const eng::Size frame = GetParam();
  SceneWorld s("spiderdrop", frame);
  s.world.engine().keyPressed("P");
  GamePause* pause = pauseCardOf(s.world);
  ASSERT_TRUE(pause && pause->isPaused());
  for (const eng::Node* part : {(const eng::Node*)pause->panel, (const eng::Node*)pause->title,
                                (const eng::Node*)pause->homeButton, (const eng::Node*)pause->resumeButton})
    EXPECT_TRUE(inFrame(part, frame, "a part of the pause card"));
  EXPECT_TRUE(inFrame(pause->pauseButton, frame, "the pause button"));

  KeyHelpCard::showOverRunningScene();
  KeyHelpCard* card = KeyHelpCard::shown();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(inFrame(card->picture(), frame, "the key-help card"));
  const std::vector<eng::Label*> labels = visibleLabels(card);
  EXPECT_EQ(labels.size(), 2 * keyHelpLines().size() + 2);
  for (const eng::Label* label : labels) EXPECT_TRUE(inFrame(label, frame, "\"" + label->getString() + "\""));
}

TEST_P(CardsFit, TheRulesCardLiesWholeInTheFrame) {
  const eng::Size frame = GetParam();
  SceneWorld s("home", frame);
  Home* room = s.world.layerAs<Home>();
  ASSERT_NE(room, nullptr);
  room->showGameMenu();
  s.world.advance(0.4);
  room->showRulesCard("touchme");
  RulesCard* card = room->chooser.rulesCard;
  ASSERT_NE(card, nullptr);
  for (const eng::Node* part :
       {(const eng::Node*)card->panel, (const eng::Node*)card->title, (const eng::Node*)card->stage,
        (const eng::Node*)card->playButton, (const eng::Node*)card->closeButton, (const eng::Node*)card->keysLabel})
    EXPECT_TRUE(inFrame(part, frame, "a part of the rules card"));
  for (const eng::Label* line : card->lines) EXPECT_TRUE(inFrame(line, frame, "\"" + line->getString() + "\""));
  // Its buttons still answer where they are drawn.
  const eng::Vec2 close = pauseCardPoint(card->closeButton);
  s.world.tap(close.x, close.y);
  EXPECT_EQ(room->chooser.rulesCard, nullptr) << "the close button closed it";
}

INSTANTIATE_TEST_SUITE_P(LandscapeAndPortrait, CardsFit,
                         ::testing::Values(eng::Size(100, 100), eng::Size(100, 4096), eng::Size(4096, 100),
                                           eng::Size(1000, 600), eng::Size(800, 480), eng::Size(1280, 720),
                                           eng::Size(1920, 1080), eng::Size(4096, 2160), eng::Size(481, 801),
                                           eng::Size(600, 1000), eng::Size(320, 480), eng::Size(480, 800),
                                           eng::Size(800, 1280), eng::Size(2160, 4096), eng::Size(150, 100)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
