// The rules cards, the key-help card, the result scenes, the diary, the records, About's credits and the buttons'
// names under a resting pointer in every shipped language and in the test language, on the three screen classes: every
// text whole on the screen (a card's on its card), clear of the buttons and tall enough to read; and in the test
// language every text with letters came through the catalogue (it is bracketed), so none is drawn from an unmarked
// string.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "app/key_help_card.h"
#include "desktop/replay_player.h"
#include "diary/diary_dates.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/notice_layer.h"
#include "engine/scene_registry.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/tooltip.h"
#include "florbin/scene_table.h"
#include "games/game_outcome.h"
#include "games/game_pause.h"
#include "games/game_table.h"
#include "games/rescueme/rescue_me_manager.h"
#include "games/spiderdrop/spider_drop_manager.h"
#include "games/swipeme/swipe_me_manager.h"
#include "games/touchme/touchme_manager.h"
#include "home/home_room.h"
#include "home/rules_card.h"
#include "screens/about.h"
#include "screens/about_credits.h"
#include "support/game_pause_steps.h"
#include "support/game_world.h"
#include "support/languages.h"
#include "support/shared_state.h"
#include "support/text_legibility.h"

namespace {

const eng::Size kScreens[] = {{320, 480}, {480, 800}, {800, 1280}};

std::vector<std::string> translatedLanguages() {
  std::vector<std::string> all = testLanguages();
  all.erase(all.begin());  // English is the pictures' own, looked at by the other tests
  return all;
}

bool inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.minX() >= outer.minX() - 1 && inner.minY() >= outer.minY() - 1 && inner.maxX() <= outer.maxX() + 1 &&
         inner.maxY() <= outer.maxY() + 1;
}

// In the test language, a text with a letter in it is bracketed: it came from the catalogue.
void expectFromTheCatalogue(const std::string& language, const std::string& text) {
  if (language != gameLanguage::kPseudoLanguage) return;
  const bool hasLetter = std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha((unsigned char)c); });
  if (!hasLetter) return;  // numbers, "$1.000", "+50"
  for (const char* name : {"TouchMe", "SpiderDrop", "SwipeMe", "RescueMe", "Tibos"})
    if (text == name) return;  // the names stay as they are in every language
  EXPECT_EQ(text.front(), '[') << "drawn from an unmarked string: " << text;
  EXPECT_EQ(text.back(), ']') << "drawn from an unmarked string: " << text;
}

void expectLegible(const std::string& language, eng::Label* label, const eng::Rect& area,
                   const std::vector<const eng::Node*>& clearOf) {
  SCOPED_TRACE("\"" + label->getString() + "\"");
  const eng::Rect box = screenBox(label);
  EXPECT_TRUE(inside(box, area)) << box.minX() << "," << box.minY() << " to " << box.maxX() << "," << box.maxY();
  for (const eng::Node* other : clearOf) EXPECT_FALSE(box.intersectsRect(screenBox(other)));
  // The test language's texts are longer than any translation: they may show smaller to fit.
  if (language != gameLanguage::kPseudoLanguage) {
    // (11: a line of the Japanese fallback font at the English size is a pixel lower.)
    EXPECT_GE(box.size.height, 11.0f) << "letters big enough to read";
  }
  expectFromTheCatalogue(language, label->getString());
}

// No two labels' boxes overlap.
void expectApart(const std::vector<eng::Label*>& labels) {
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(screenBox(labels[i]).intersectsRect(screenBox(labels[j])))
          << "\"" << labels[i]->getString() << "\" and \"" << labels[j]->getString() << "\"";
}

// A fresh world on `screen` running the named scene, `before` setting what it shows first and
// `handed` what it is handed.
std::unique_ptr<GameWorld> worldRunning(
    eng::Size screen, const char* scene, const std::function<void()>& before = [] {},
    const eng::SceneValue& handed = {}) {
  resetSharedState();
  GameWorld::Options o;
  o.frame = screen;
  auto world = std::make_unique<GameWorld>(o);
  world->prepareResources();
  registerGameScenes();
  srand48(7);
  before();
  world->run(eng::SceneRegistry::instance().create(scene, handed));
  return world;
}

// Runs `check` on each of the three screens in each translated language, shown.
void onEveryScreenInEveryLanguage(const std::function<void(eng::Size, const std::string&)>& check) {
  for (eng::Size screen : kScreens)
    for (const std::string& language : translatedLanguages()) {
      SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " " << language);
      ShownLanguage shown(language);
      ASSERT_TRUE(shown.ok());
      check(screen, language);
    }
}

TEST(TranslatedTexts, RulesCardsAreWholeOnTheirCardsInEveryLanguage) {
  onEveryScreenInEveryLanguage([&](eng::Size screen, const std::string& language) {
    HomeRoom::Setup setup;
    setup.world.frame = screen;
    setup.rulesSeen = false;
    HomeRoom h(setup);
    Home* room = h.start();
    room->showGameMenu();
    h.world.advance(0.4);
    for (const MiniGame& game : miniGames()) {
      room->showRulesCard(game.name);
      RulesCard* card = room->chooser.rulesCard;
      ASSERT_NE(card, nullptr);
      h.world.advance(0.05);
      std::vector<eng::Label*> texts = card->lines;
      texts.push_back(card->keysLabel);
      for (eng::Label* label : texts)
        expectLegible(language, label, screenBox(card->panel),
                      {card->playButton, card->closeButton, card->stage, card->title});
      room->closeRulesCard();
    }
  });
}

struct SceneCase {
  const char* scene;
  std::function<void()> before;
  double settle;
  eng::SceneValue handed = {};  // what the scene is handed (a game's outcome to its result)
};

const SceneCase kSceneCases[] = {
    {"touchmeresult", [] {}, 0.5, PlayedGame{1000}},
    {"touchmeresult", [] { eng::settings().setFloat("TouchMe_BestResult_GotPoint", 1000); }, 0.5, PlayedGame{500}},
    {"spiderdropresult", [] {}, 1.5, PlayedGame{135}},
    {"spiderdropresult", [] { eng::settings().setFloat("SpiderDrop_BestResult_GotPoint", 1350); }, 1.5,
     PlayedGame{-250}},
    {"swipemeresult", [] {}, 1.5, PlayedGame{1050}},
    {"swipemeresult", [] { eng::settings().setInt("SwipeMe_BestResult_GotPoint", 1050); }, 1.5, PlayedGame{200}},
    {"rescuemeresult", [] {}, 2.0, PlayedGame{1, 3}},
    {"rescuemeresult",
     [] {
       RescueMeManager::playingCounter = 1;
       RescueMeManager::bestResult_Score = 99999;
       RescueMeManager::bestResult_Level = 1;
     },
     2.0, PlayedGame{250, 1}},
    {"statistic", [] {}, 1.0},
    {"records", [] {}, 1.0},
};

TEST(TranslatedTexts, ResultsAndTheDiaryAreWholeAndClearOfTheButtonsInEveryLanguage) {
  for (eng::Size screen : kScreens)
    for (const std::string& language : translatedLanguages())
      for (const SceneCase& c : kSceneCases) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " " << language << " " << c.scene);
        ShownLanguage shown(language);
        ASSERT_TRUE(shown.ok());
        auto world = worldRunning(screen, c.scene, c.before, c.handed);
        world->advance(c.settle);
        const std::vector<eng::Label*> labels = visibleLabels(world->runningScene());
        ASSERT_FALSE(labels.empty());
        std::vector<const eng::Node*> buttons;
        for (eng::MenuItemImage* b : visibleButtons(world->runningScene())) buttons.push_back(b);
        for (eng::Label* label : labels)
          expectLegible(language, label, eng::Rect(0, 0, screen.width, screen.height), buttons);
        if (std::string(c.scene) == "records") expectApart(labels);  // texts in rows and columns
        resetSharedState();
      }
}

TEST(TranslatedTexts, TheKeyHelpCardsTextsStayOnTheCardAndApartInEveryLanguage) {
  onEveryScreenInEveryLanguage([&](eng::Size screen, const std::string& language) {
    auto world = worldRunning(screen, "home");
    KeyHelpCard::showOverRunningScene();
    world->advance(0.3);
    KeyHelpCard* card = KeyHelpCard::shown();
    ASSERT_NE(card, nullptr);
    eng::Rect cardBox;
    for (const auto& child : card->getChildren())
      if (auto* s = dynamic_cast<eng::Sprite*>(child.get()); s && s->getFile() == "help/key_help_card.png")
        cardBox = screenBox(s);
    ASSERT_GT(cardBox.size.width, 0);
    const eng::Rect inner(cardBox.minX() + 0.03f * cardBox.size.width, cardBox.minY() + 0.03f * cardBox.size.height,
                          0.94f * cardBox.size.width, 0.94f * cardBox.size.height);
    const std::vector<eng::Label*> labels = visibleLabels(card);
    for (eng::Label* label : labels) expectLegible(language, label, inner, {});
    expectApart(labels);
    resetSharedState();
  });
}

// The tooltip shown anywhere on the running scene, or null.
const eng::Tooltip* shownTooltip(const eng::Node* node) {
  if (auto* tip = dynamic_cast<const eng::Tooltip*>(node)) return tip->isVisible() ? tip : nullptr;
  for (const auto& child : node->getChildren())
    if (const eng::Tooltip* tip = shownTooltip(child.get())) return tip;
  return nullptr;
}

// The pointer rests on the button as a replay's hover line hands it to the game; its name shows
// translated, whole in the frame.
void expectNameShown(GameWorld& world, const std::string& language, const eng::MenuItemImage* button) {
  ASSERT_NE(button, nullptr);
  SCOPED_TRACE(button->buttonName());
  eng::ReplayEvent rest;
  rest.kind = eng::ReplayEvent::Hover;
  const eng::Rect box = screenBox(button);
  rest.point = {box.midX(), box.midY()};
  desktop::deliverInput(world.engine(), rest);
  world.advance(0.6);
  const eng::Tooltip* tip = shownTooltip(world.runningScene());
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->text(), eng::tr(button->buttonName()));
  const eng::Size frame = eng::director().getWinSize();
  const eng::Rect place = screenBox(tip);
  EXPECT_TRUE(inside(place, eng::Rect(0, 0, frame.width, frame.height)))
      << place.minX() << "," << place.minY() << " to " << place.maxX() << "," << place.maxY();
  expectFromTheCatalogue(language, tip->text());
}

TEST(TranslatedTexts, TheButtonsNamesAreTranslatedAndWholeInTheFrameInEveryLanguage) {
  eng::NoticeStyle style;  // the tooltips' look, as the game sets it
  style.font = "fonts/Excalibur Logotype Normal.ttf";
  onEveryScreenInEveryLanguage([&](eng::Size screen, const std::string& language) {
    {
      HomeRoom::Setup setup;
      setup.world.frame = screen;
      HomeRoom h(setup);
      Home* room = h.start();
      eng::notices().setStyle(style);
      h.world.advance(0.5);
      for (const eng::MenuItemImage* button :
           {room->topBar.chatButton, room->topBar.gamesButton, room->topBar.foodButton, room->topBar.drinkButton,
            room->topBar.showerButton, room->topBar.moodButton})
        expectNameShown(h.world, language, button);
      room->showGameMenu();
      h.world.advance(0.4);
      for (int b = 0; b < SettingsRow::kButtons; ++b)
        expectNameShown(h.world, language, room->chooser.settingsRow.button(SettingsRow::Button(b)));
    }
    for (const char* game : {"touchme", "spiderdrop", "swipeme", "rescueme"}) {
      SCOPED_TRACE(game);
      auto world = worldRunning(screen, game);
      eng::notices().setStyle(style);
      world->advance(0.5);
      const GamePause* pause = pauseCardOf(*world);
      ASSERT_NE(pause, nullptr);
      expectNameShown(*world, language, pause->pauseButton);
    }
    resetSharedState();
  });
}

TEST(TranslatedTexts, AboutsCreditsAreWholeOnTheirCardAndApartInEveryLanguage) {
  // The lines that name a font's makers (a year after the font's name) and the version stay as they are.
  const std::regex names(R"(^(florbin |[A-Z][A-Za-z ]+: [0-9]{4}))");
  onEveryScreenInEveryLanguage([&](eng::Size screen, const std::string& language) {
    auto world = worldRunning(screen, "about");
    About* page = dynamic_cast<About*>(world->layer());
    ASSERT_NE(page, nullptr);
    page->showCredits(true);
    world->advance(0.2);
    ASSERT_EQ(page->creditTexts.size(), creditLines().size() + 2) << "the title, the lines and the hint";
    const eng::Rect card = screenBox(page->creditsCard);
    const eng::Rect inner(card.minX() + 0.03f * card.size.width, card.minY() + 0.03f * card.size.height,
                          0.94f * card.size.width, 0.94f * card.size.height);
    for (eng::Label* label : page->creditTexts) {
      const std::string text = label->getString();
      if (std::regex_search(text, names)) {
        EXPECT_TRUE(inside(screenBox(label), inner)) << text;
        continue;
      }
      expectLegible(language, label, inner, {});
    }
    for (size_t i = 0; i < page->creditTexts.size(); ++i)
      for (size_t j = 0; j < i; ++j) {
        const eng::Rect a = screenBox(page->creditTexts[i]);
        // Lines of a paragraph follow one another: boxes may touch, not overlap.
        const eng::Rect in(a.minX() + 0.5f, a.minY() + 0.5f, a.size.width - 1, a.size.height - 1);
        EXPECT_FALSE(in.intersectsRect(screenBox(page->creditTexts[j])))
            << "\"" << page->creditTexts[i]->getString() << "\" and \"" << page->creditTexts[j]->getString() << "\"";
      }
    resetSharedState();
  });
}

TEST(TranslatedTexts, TheDiaryDatesAreWrittenInTheLanguagesOwnOrder) {
  std::tm day{};
  day.tm_year = 2027 - 1900;
  day.tm_mon = 0;
  day.tm_mday = 5;
  const struct {
    const char* language;
    const char* date;
  } cases[] = {{"", "01/05"}, {"de", "05.01."}, {"fr", "05/01"}, {"es", "05/01"}, {"pt_BR", "05/01"}, {"ja", "1/5"}};
  for (const auto& c : cases) {
    ShownLanguage shown(c.language);
    ASSERT_TRUE(shown.ok());
    EXPECT_EQ(diaryAxisDate(day), c.date) << c.language;
  }
}

}  // namespace
