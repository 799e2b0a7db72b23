// The rules cards of the room's game chooser, as a new player meets them: the first pick of a
// game opens its card, whose Play opens the game and keeps the card as seen and whose close goes
// back to the chooser; the "?" on a tile shows the card again; Esc closes the card, then the
// chooser. Every card is whole on the screen and legible on the three screen classes.
#include <cmath>
#include <numeric>

#include "engine/director.h"
#include "engine/host.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "games/game_table.h"
#include "games/how_to_play.h"
#include "home/rules_card.h"
#include "home/rules_card_moves.h"
#include "home_room.h"
#include "support/text_legibility.h"

namespace {

HomeRoom::Setup newPlayer(eng::Size frame = {480, 800}, bool draws = false) {
  HomeRoom::Setup s;
  s.world.frame = frame;
  s.world.draws = draws;
  s.rulesSeen = false;
  return s;
}

class RulesCards : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::host().add("showAd", "()V", [this](const std::vector<eng::HostValue>&) {
      ++ads;
      return eng::HostValue{};
    });
    room = h.start();
    room->showGameMenu();
    h.world.advance(0.4);
  }
  std::string runningClass() { return eng::nodeClassName(h.world.layer()); }
  HomeRoom h{newPlayer()};
  Home* room = nullptr;
  int ads = 0;
};

}  // namespace

TEST_F(RulesCards, TheFirstPickOfAGameOpensItsCardAndCloseGoesBackToTheChooser) {
  for (const MiniGame& game : miniGames()) {
    SCOPED_TRACE(game.name);
    h.tapOn(room->gameIcon(game.name));
    ASSERT_NE(room->chooser.rulesCard, nullptr);
    EXPECT_EQ(room->chooser.rulesCard->rules, howToPlay(game.name));
    EXPECT_FALSE(eng::director().isInTransition()) << "the game does not open yet";
    EXPECT_TRUE(HomeRoom::played("sounds/touches/menu-selection-1.mp3"));
    h.world.advance(0.5);
    h.tapOn(room->chooser.rulesCard->closeButton);
    EXPECT_EQ(room->chooser.rulesCard, nullptr);
    EXPECT_TRUE(room->chooser.gameMenu->isEnabled()) << "the chooser stays";
    EXPECT_FALSE(howToPlaySeen(*howToPlay(game.name))) << "closing is not playing";
    h.world.advance(0.2);
  }
  EXPECT_EQ(runningClass(), "Home");
  EXPECT_EQ(ads, 0);
}

TEST_F(RulesCards, PlayOpensTheGameAsItsTileDoesAndTheCardCountsAsSeen) {
  h.tapOn(room->gameIcon("spiderdrop"));
  ASSERT_NE(room->chooser.rulesCard, nullptr);
  h.world.advance(0.3);
  h.tapOn(room->chooser.rulesCard->playButton);
  EXPECT_TRUE(eng::settings().getBool("HowToPlay_SpiderDrop", false));
  EXPECT_FALSE(eng::settings().getBool("HowToPlay_TouchMe", false)) << "each game's card on its own";
  EXPECT_EQ(HomeRoom::effects().back(), "sounds/touches/fairy-sparkle-menu-select.mp3");
  EXPECT_TRUE(eng::director().isInTransition());
  h.world.advance(0.45);
  EXPECT_EQ(runningClass(), "Home") << "the one-second fade of the tiles";
  h.world.advance(0.1);
  EXPECT_EQ(runningClass(), "SpiderDrop");
  EXPECT_EQ(ads, 0);

  // Back in a new room, the seen game opens at once from its tile.
  h.world.advance(0.5);
  eng::director().replaceScene(Home::createScene(), 0);
  h.world.advance(0.1);
  room = h.world.layerAs<Home>();
  room->showGameMenu();
  h.world.advance(0.4);
  h.tapOn(room->gameIcon("spiderdrop"));
  EXPECT_EQ(room->chooser.rulesCard, nullptr);
  EXPECT_TRUE(eng::director().isInTransition());
}

TEST_F(RulesCards, TheBadgeShowsASeenCardAgainAndTheCardTakesEveryTouch) {
  markEveryHowToPlaySeen();
  ASSERT_EQ(room->chooser.rulesBadges.size(), miniGames().size());
  h.tapOn(room->chooser.rulesBadges[1]);  // the game table's second game
  ASSERT_NE(room->chooser.rulesCard, nullptr);
  EXPECT_EQ(room->chooser.rulesCard->rules, howToPlay(miniGames()[1].name));
  const size_t effects = HomeRoom::effects().size();
  for (eng::MenuItemImage* tile : room->chooser.gameIcons) h.tapOn(tile);  // under the card
  h.tapOn(room->chooser.closeButton);                                      // the chooser's own, beside the card
  EXPECT_EQ(HomeRoom::effects().size(), effects) << "nothing under the card heard the taps";
  EXPECT_FALSE(eng::director().isInTransition());
  EXPECT_TRUE(room->chooser.gameMenu->isEnabled());
  h.tapOn(room->chooser.rulesCard->playButton);
  h.world.advance(1.1);
  EXPECT_EQ(runningClass(), eng::nodeClassName(h.world.layer()));
  EXPECT_EQ(eng::nodeClassName(h.world.layer()), miniGames()[1].title);
}

TEST_F(RulesCards, EscClosesTheCardThenTheChooser) {
  h.tapOn(room->chooser.rulesBadges[0]);
  ASSERT_NE(room->chooser.rulesCard, nullptr);
  h.world.engine().backKey();
  EXPECT_EQ(room->chooser.rulesCard, nullptr);
  EXPECT_TRUE(room->chooser.gameMenu->isEnabled());
  EXPECT_EQ(ads, 0);
  h.world.engine().backKey();
  EXPECT_FALSE(room->chooser.gameMenu->isEnabled()) << "as the chooser's close button";
  EXPECT_EQ(ads, 1);
  EXPECT_EQ(HomeRoom::effects().back(), "sounds/touches/menu-selection-2.mp3");
  h.world.advance(0.4);
  const size_t effects = HomeRoom::effects().size();
  h.world.engine().backKey();  // nothing open: nothing happens
  EXPECT_EQ(HomeRoom::effects().size(), effects);
  EXPECT_EQ(ads, 1);
}

// The game table and the cards agree, and every move's actors keep in step: each one's steps
// last the move's loop.
TEST(RulesCardTables, EveryGameHasACardAndAMoveWhoseActorsKeepInStep) {
  for (const MiniGame& game : miniGames()) {
    SCOPED_TRACE(game.name);
    const HowToPlay* card = howToPlay(game.name);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(std::string(card->seenKey), std::string("HowToPlay_") + game.title);
    EXPECT_GE(card->lines.size(), 1u);
    EXPECT_LE(card->lines.size(), 3u) << "at most three short lines";
    const RulesMove* move = rulesMove(game.name);
    ASSERT_NE(move, nullptr);
    for (const RulesMoveActor& a : move->actors) {
      const float length = std::accumulate(a.steps.begin(), a.steps.end(), 0.0f,
                                           [](float sum, const RulesMoveStep& s) { return sum + s.seconds; });
      EXPECT_NEAR(length, move->loopSeconds, 1e-4) << a.picture;
    }
  }
  EXPECT_EQ(howToPlay("statistic"), nullptr);
}

namespace {

class RulesCardLayout : public ::testing::TestWithParam<eng::Size> {};

eng::Rect rulesCardBox(const eng::Node* node) { return screenBox(node); }

bool rulesCardInside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.minX() >= outer.minX() - 1 && inner.minY() >= outer.minY() - 1 && inner.maxX() <= outer.maxX() + 1 &&
         inner.maxY() <= outer.maxY() + 1;
}

}  // namespace

// Each card on each screen class: on the screen and clear of the chooser's bottom row; its texts'
// boxes whole on the card and clear of its buttons, its title and its stage, their letters
// standing out from the card (4.5 to 1); the move's actors on the stage all through the loop.
TEST_P(RulesCardLayout, EveryCardIsWholeAndLegible) {
  const eng::Size screen = GetParam();
  HomeRoom h(newPlayer(screen, true));
  Home* room = h.start();
  room->showGameMenu();
  h.world.advance(0.4);
  const eng::Rect onScreen(0, 0, screen.width, screen.height);
  for (const MiniGame& game : miniGames()) {
    SCOPED_TRACE(game.name);
    room->showRulesCard(game.name);
    RulesCard* card = room->chooser.rulesCard;
    ASSERT_NE(card, nullptr);
    h.world.advance(0.05);
    const eng::Rect panel = rulesCardBox(card->panel);
    EXPECT_TRUE(rulesCardInside(panel, onScreen));
    EXPECT_GT(panel.minY(), rulesCardBox(room->chooser.closeButton).maxY()) << "the chooser's bottom row stays clear";
    for (const eng::Node* part : {(eng::Node*)card->title, (eng::Node*)card->stage, (eng::Node*)card->playButton,
                                  (eng::Node*)card->closeButton})
      EXPECT_TRUE(rulesCardInside(rulesCardBox(part), panel));
    const eng::Rect stage = rulesCardBox(card->stage);
    std::vector<eng::Label*> texts = card->lines;
    texts.push_back(card->keysLabel);
    for (eng::Label* label : texts) {
      SCOPED_TRACE("\"" + label->getString() + "\"");
      const eng::Rect box = rulesCardBox(label);  // the whole box, larger than its letters
      EXPECT_TRUE(rulesCardInside(box, panel));
      for (const eng::Node* other : {(eng::Node*)card->playButton, (eng::Node*)card->closeButton,
                                     (eng::Node*)card->stage, (eng::Node*)card->title})
        EXPECT_FALSE(box.intersectsRect(rulesCardBox(other)));
      EXPECT_GE(box.size.height, 12.0f) << "letters big enough to read";
    }
    // The lines share their colour and their band of the card: the first one and the keys stand for
    // all.
    for (eng::Label* label : {card->lines.front(), card->keysLabel})
      EXPECT_GE(contrastBehind(h.world, label), 4.5f) << "\"" << label->getString() << "\"";
    for (int step = 0; step < 24; ++step) {
      for (const auto& actor : card->stage->getChildren()) {
        const eng::Rect box = rulesCardBox(actor.get());
        if (actor->getOpacity() == 0) continue;  // faded out, waiting for its turn
        EXPECT_TRUE(rulesCardInside(box, stage)) << "at " << step * 0.1 << " s: " << box.minX() << "," << box.minY()
                                                 << " to " << box.maxX() << "," << box.maxY();
      }
      h.world.advance(0.1);
    }
    room->closeRulesCard();
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, RulesCardLayout,
                         ::testing::Values(eng::Size{320, 480}, eng::Size{480, 800}, eng::Size{800, 1280}),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });
