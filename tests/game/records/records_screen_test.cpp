// The records screen: reached from the chooser's settings row, laid out legibly at the three
// sizes with nothing, some and every sticker earned, its numbers as the store holds them, and its
// Export and Import through the data folder of a headless run (asking before an import replaces
// progress, refusing a bad file with the store left as it was).
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../home/home_room.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/notice_layer.h"
#include "records/record_keys.h"
#include "records/records_scene.h"
#include "records/sticker_rules.h"
#include "support/text_legibility.h"

namespace fs = std::filesystem;

namespace {

// Opens the records screen on a store filled to one of three degrees, works it by tapping buttons
// found by their picture, and reads the outcome from the visible labels, the notices, the store
// and the data folder. The expected numbers all follow from the values fillStore writes, so a
// change there has to be carried into the texts the tests look for. The layout test builds its own
// room for each screen size and degree, because the size must be known before the world is made.
enum class Earned { Nothing, Some, All };

// A store of a player who has played: some games, counts, diary days and stickers (or all).
void fillStore(Earned earned) {
  // Leaves the new world's store untouched, which is the state of a player who has not played yet.
  if (earned == Earned::Nothing) return;
  eng::Settings& s = eng::settings();
  s.setInt("TouchMe_PlayingCounter", 12);
  s.setFloat("TouchMe_BestResult_GotPoint", 1500);
  // The largest 32-bit int, both as the limit of what the store's int can carry and as the longest
  // total the layout has to fit.
  s.setInt(recordkeys::kTouchMeAllTime, 2147483647);
  s.setInt("SpiderDrop_PlayingCounter", 3);
  s.setFloat("SpiderDrop_BestResult_GotPoint", 525);
  s.setInt("SwipeMe_PlayingCounter", 1);
  s.setInt("SwipeMe_BestResult_GotPoint", 170);
  s.setInt(recordkeys::kSwipeMeAllTime, 170);
  s.setInt("RescueMe_PlayingCounter", 40);
  s.setInt(recordkeys::kRescueMeTopScore, 123456);
  s.setInt(recordkeys::kRescueMeHighestLevel, 22);
  // The first day counts too, so a start 99 days back shows as 100 days in care.
  s.setInt(recordkeys::kCareSinceDay, 20809 - 99);
  s.setInt(recordkeys::kFedCounter, 1234);
  s.setInt(recordkeys::kShowerCounter, 1);
  s.setInt(recordkeys::kTickleCounter, 57);
  // Three days in a row, so the number of diary days and the longest run are both 3.
  for (const char* day : {"tibos_20_12_2026", "tibos_21_12_2026", "tibos_22_12_2026"}) s.setFloat(day, 2.5f);
  const std::vector<Sticker>& all = stickers();
  // Some takes the indexes 0, 3, 6 and so on, which is 6 of the 18 stickers. The keys are written
  // directly, without the award rules, so the stickers need not agree with the counts above.
  for (size_t i = 0; i < all.size(); ++i)
    if (earned == Earned::All || i % 3 == 0) s.setInt(recordkeys::stickerKey(all[i].id), 20809);
}

std::vector<std::string> labelTexts(eng::Node* root) {
  std::vector<std::string> texts;
  for (eng::Label* label : visibleLabels(root)) texts.push_back(label->getString());
  return texts;
}

// Compares whole label texts, so "12" is not found inside "$1.120" or another longer number.
bool hasText(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Finds a button by the file of its normal picture, passing over menu children that are no image
// items. Gives null when none matches, so callers check before tapping.
eng::MenuItemImage* itemShowing(Records* screen, const std::string& picture) {
  auto* menu = screen->getChildByTag<eng::Menu>(Records::kMenuTag);
  for (const auto& child : menu->getChildren())
    if (auto* item = dynamic_cast<eng::MenuItemImage*>(child.get());
        item && item->getNormalImage()->getFile() == picture)
      return item;
  return nullptr;
}

class RecordsScreen : public ::testing::Test {
 protected:
  // The store is filled before the scene is created, so the screen is built on those values. The
  // observer comes after, and told holds only notices from the open screen.
  Records* open(Earned earned = Earned::Nothing) {
    fillStore(earned);
    h.world.run(Records::createScene());
    h.world.engine().notices().setObserver([this](const std::string& text) { told.push_back(text); });
    return h.world.layerAs<Records>();
  }
  void tap(Records* screen, const std::string& picture) {
    // A failed ASSERT leaves only this helper, not the test that called it; it keeps the null item
    // from being tapped.
    eng::MenuItemImage* item = itemShowing(screen, picture);
    ASSERT_NE(item, nullptr) << picture;
    h.tapOn(item);
    h.world.advance(0.1);
  }
  std::string file(const std::string& name) const { return h.world.dataDir() + "/" + name; }

  HomeRoom h;
  std::vector<std::string> told;
};

}  // namespace

TEST_F(RecordsScreen, TheChoosersRecordsButtonLeadsHereAndHomeAndEscLeadBack) {
  Home* room = h.start();
  room->showGameMenu();
  h.world.advance(0.4);
  h.tapOn(room->chooser.settingsRow.button(SettingsRow::RecordsButton));
  h.world.advance(1.1);
  Records* screen = h.world.layerAs<Records>();
  ASSERT_NE(screen, nullptr);
  tap(screen, "buttons/btn_home.png");
  h.world.advance(1.1);
  ASSERT_NE(h.world.layerAs<Home>(), nullptr);
  // The second visit opens the screen directly, since only the way out by Esc is still to be
  // shown.
  h.world.run(Records::createScene());
  h.world.engine().backKey();
  h.world.advance(1.1);
  EXPECT_NE(h.world.layerAs<Home>(), nullptr);
}

TEST_F(RecordsScreen, ShowsTheNumbersTheStoreHolds) {
  Records* screen = open(Earned::Some);
  const std::vector<std::string> texts = labelTexts(screen);
  for (const char* text : {"$1.500", "$2.147.483.647", "12", "525", "170", "40", "123.456", "level 22",
                           "In your care for 100 days", "Fed 1.234 times", "Showered once", "Tickled 57 times",
                           "Diary: 3 days, longest run 3", "Stickers   6 of 18 earned"})
    EXPECT_TRUE(hasText(texts, text)) << text;
}

TEST_F(RecordsScreen, TheRuleOfTheFirstStickerStillToEarnShowsAndATapShowsAnothers) {
  // The store counts three SpiderDrop games but has no sticker for them, so the hint for that
  // sticker shows that the screen goes by the stored stickers and does not work them out again
  // from the counts.
  Records* screen = open(Earned::Some);  // the first, fourth, ... are earned
  std::vector<std::string> texts = labelTexts(screen);
  EXPECT_TRUE(hasText(texts, "Spider Spotter: Play a game of SpiderDrop"));
  tap(screen, "records/stickers/giggles.png");
  texts = labelTexts(screen);
  EXPECT_TRUE(hasText(texts, "Giggle Box: Tickle Tibos's ears 10 times"));
}

TEST_F(RecordsScreen, ExportWritesANewFileInTheDataFolderEachTimeAndSaysWhich) {
  Records* screen = open(Earned::Some);
  tap(screen, "records/btn_export.png");
  tap(screen, "records/btn_export.png");
  // Time for both notices to come up one after the other, as each stays about 2 s.
  h.world.advance(5);
  EXPECT_EQ(told,
            (std::vector<std::string>{"Progress saved to florbin-progress-2026-12-22-1.json in the data folder",
                                      "Progress saved to florbin-progress-2026-12-22-2.json in the data folder"}));
  EXPECT_TRUE(fs::exists(file("florbin-progress-2026-12-22-2.json")));
}

TEST_F(RecordsScreen, ImportAsksBeforeReplacingProgressAndKeepsTheOldStore) {
  Records* screen = open(Earned::All);
  tap(screen, "records/btn_export.png");
  // Makes the store differ from the file, so the card's two lines and the later import can be told
  // apart.
  eng::settings().setInt("TouchMe_PlayingCounter", 99);  // played on after the export
  tap(screen, "records/btn_import.png");
  Records* asking = h.world.layerAs<Records>();
  ASSERT_NE(asking->getChildByTag(Records::kCardTag), nullptr) << "progress is there: the screen asks";
  const std::vector<std::string> texts = labelTexts(asking->getChildByTag(Records::kCardTag));
  // The games are summed over all four: 99 + 3 + 1 + 40 = 143 now, against 12 + 3 + 1 + 40 = 56 at
  // the time of the export.
  EXPECT_TRUE(hasText(texts, "Now: 143 games, 18 stickers, 3 diary days")) << testing::PrintToString(texts);
  EXPECT_TRUE(hasText(texts, "In the file: 56 games, 18 stickers, 3 diary days"));
  // While the card is open Esc closes it and stays on the screen, so the same pointer serves for
  // the second try.
  h.world.engine().backKey();  // Esc answers no
  EXPECT_EQ(asking->getChildByTag(Records::kCardTag), nullptr);
  EXPECT_EQ(eng::settings().getInt("TouchMe_PlayingCounter", 0), 99);

  tap(asking, "records/btn_import.png");
  // Relies on the order of building: the answers' menu is the card's last child and Yes is the
  // first item in it.
  auto* answers = dynamic_cast<eng::Menu*>(asking->getChildByTag(Records::kCardTag)->getChildren().back().get());
  ASSERT_NE(answers, nullptr);
  h.tapOn(answers->getChildren().front().get());  // Yes
  h.world.advance(3);
  EXPECT_EQ(eng::settings().getInt("TouchMe_PlayingCounter", 0), 12);
  EXPECT_TRUE(fs::exists(file("settings.sqlite.before-import-2026-12-22-1")));
  // Searches the list instead of comparing all of it, since the export's notice may be there as
  // well.
  EXPECT_NE(std::find(told.begin(), told.end(),
                      "Progress read from florbin-progress-2026-12-22-1.json in the data folder; the old one is kept "
                      "as settings.sqlite.before-import-2026-12-22-1"),
            told.end());
}

TEST_F(RecordsScreen, ABadFileIsRefusedInANoticeAndNothingIsThereToImportSaysSo) {
  Records* screen = open(Earned::Some);
  tap(screen, "records/btn_import.png");
  // The temporary stream is destroyed at the end of this statement, which writes the file out and
  // closes it before the import is tapped. Its name follows the export's pattern, so it is found,
  // and version 7 is above the 1 that can be read.
  std::ofstream(file("florbin-progress-2026-12-22-1.json")) << "{\"format\": \"florbin-progress\", \"version\": 7}";
  const int before = eng::settings().getInt("TouchMe_PlayingCounter", 0);
  tap(screen, "records/btn_import.png");
  h.world.advance(5);
  // Must stop the test when the count differs, because both entries are read by index below.
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], "No Florbin progress file in the data folder");
  EXPECT_EQ(told[1],
            "Could not read florbin-progress-2026-12-22-1.json in the data folder: the file was made by a newer "
            "Florbin (format version 7; this one reads up to 1)");
  EXPECT_EQ(screen->getChildByTag(Records::kCardTag), nullptr);
  EXPECT_EQ(eng::settings().getInt("TouchMe_PlayingCounter", 0), before);
}

// Every text whole on the screen, clear of the buttons and of each other, standing out from what
// is behind it, at each size with nothing, some and every sticker earned.
class RecordsLayout : public ::testing::TestWithParam<std::tuple<eng::Size, Earned>> {};

TEST_P(RecordsLayout, EveryTextIsWholeClearAndStandsOut) {
  const auto& [screen, earned] = GetParam();
  HomeRoom::Setup setup;
  setup.world.frame = screen;
  // Drawing is switched on because the ink boxes and the contrast are measured on what the world
  // has drawn.
  setup.world.draws = true;
  HomeRoom h(setup);
  fillStore(earned);
  h.world.run(Records::createScene());
  const std::vector<eng::Label*> labels = visibleLabels(h.world.runningScene());
  const std::vector<eng::MenuItemImage*> buttons = visibleButtons(h.world.runningScene());
  // One button for each sticker plus home, export and import. Without this floor an empty list
  // would let the overlap checks pass with nothing compared.
  ASSERT_GE(buttons.size(), stickers().size() + 3);
  std::vector<eng::Rect> inks;
  for (eng::Label* label : labels) {
    SCOPED_TRACE("\"" + label->getString() + "\"");
    const eng::Rect box = inkBox(h.world, label);
    EXPECT_GE(box.minX(), 0);
    EXPECT_GE(box.minY(), 0);
    EXPECT_LE(box.maxX(), screen.width);
    EXPECT_LE(box.maxY(), screen.height);
    for (eng::MenuItemImage* button : buttons) EXPECT_FALSE(box.intersectsRect(screenBox(button)));
    for (const eng::Rect& other : inks) EXPECT_FALSE(box.intersectsRect(other));
    // Added only after its own checks, so a text is compared with the earlier ones and never with
    // itself, and each pair is looked at once.
    inks.push_back(box);
    EXPECT_GE(contrastBehind(h.world, label), 4.5f);
  }
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(screenBox(buttons[i]).intersectsRect(screenBox(buttons[j]))) << i << " " << j;
}

// Makes names such as 320x480Nothing, with only letters and digits because gtest allows no spaces
// or signs in them. kEarned is indexed by the enum's value, so its order must stay that of Earned.
std::string recordsLayoutName(const ::testing::TestParamInfo<std::tuple<eng::Size, Earned>>& info) {
  static const char* const kEarned[] = {"Nothing", "Some", "All"};
  const eng::Size s = std::get<0>(info.param);
  return std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)) + kEarned[int(std::get<1>(info.param))];
}

// Three sizes by three degrees of progress make nine runs.
INSTANTIATE_TEST_SUITE_P(ThreeSizes, RecordsLayout,
                         ::testing::Combine(::testing::Values(eng::Size(320, 480), eng::Size(480, 800),
                                                              eng::Size(800, 1280)),
                                            ::testing::Values(Earned::Nothing, Earned::Some, Earned::All)),
                         recordsLayoutName);
