// The stickers on plain records: each earned by the play that reaches its rule and not by the
// play just short of it, earned once, and every one with its own picture, name and rule.
#include <functional>
#include <set>

#include "records/sticker_rules.h"

namespace {

// A record with the tray sizes the room has.
PlayRecord trayRecord() {
  PlayRecord r;
  // The tray sizes are the goals of the food and drink stickers: with 37 kinds, 36 given fall
  // short and 37 reach it. The cases below repeat these numbers, so they change together.
  r.foodKinds = 37;
  r.drinkKinds = 26;
  return r;
}

// Each function changes a fresh tray record of its own, so reach and fallShort do not build on one
// another.
struct StickerCase {
  const char* id;
  std::function<void(PlayRecord&)> reach, fallShort;
};

// The table is built on the first call and shared afterwards. A near miss is either one step below
// the goal or progress in the wrong field, such as SpiderDrop games for the TouchMe sticker or a
// SwipeMe best without a game played. For RescueMe, total carries the level reached.
const std::vector<StickerCase>& stickerCases() {
  static const std::vector<StickerCase> cases = {
      {"first_touchme", [](PlayRecord& r) { r.touchMe.played = 1; }, [](PlayRecord& r) { r.spiderDrop.played = 5; }},
      {"first_spiderdrop", [](PlayRecord& r) { r.spiderDrop.played = 1; }, [](PlayRecord& r) { r.touchMe.played = 3; }},
      {"first_swipeme", [](PlayRecord& r) { r.swipeMe.played = 1; }, [](PlayRecord& r) { r.swipeMe.best = 900; }},
      {"first_rescueme", [](PlayRecord& r) { r.rescueMe.played = 1; }, [](PlayRecord& r) { r.rescueMe.played = 0; }},
      {"touchme_1000", [](PlayRecord& r) { r.touchMe.best = 1000; }, [](PlayRecord& r) { r.touchMe.best = 900; }},
      {"spiderdrop_500", [](PlayRecord& r) { r.spiderDrop.best = 500; },
       [](PlayRecord& r) { r.spiderDrop.best = 499; }},
      {"swipeme_500", [](PlayRecord& r) { r.swipeMe.best = 510; }, [](PlayRecord& r) { r.swipeMe.best = 490; }},
      {"swipeme_board", [](PlayRecord& r) { r.swipeMeMostBursts = 25; },
       [](PlayRecord& r) { r.swipeMeMostBursts = 24; }},
      {"rescueme_level_5", [](PlayRecord& r) { r.rescueMe.total = 5; }, [](PlayRecord& r) { r.rescueMe.total = 4; }},
      {"rescueme_level_10", [](PlayRecord& r) { r.rescueMe.total = 10; }, [](PlayRecord& r) { r.rescueMe.total = 9; }},
      {"rescueme_level_20", [](PlayRecord& r) { r.rescueMe.total = 20; }, [](PlayRecord& r) { r.rescueMe.total = 19; }},
      {"diary_week", [](PlayRecord& r) { r.longestDiaryRun = 7; },
       [](PlayRecord& r) {
         r.longestDiaryRun = 6;
         r.diaryDays = 30;  // many days, but never seven in a row
       }},
      {"every_food", [](PlayRecord& r) { r.foodKindsGiven = 37; }, [](PlayRecord& r) { r.foodKindsGiven = 36; }},
      {"every_drink", [](PlayRecord& r) { r.drinkKindsGiven = 26; },
       [](PlayRecord& r) {
         // One drink short with all 37 foods given, so foods cannot make up for a missing drink.
         r.drinkKindsGiven = 25;
         r.foodKindsGiven = 37;
       }},
      {"good_cook", [](PlayRecord& r) { r.fed = 50; }, [](PlayRecord& r) { r.fed = 49; }},
      {"first_shower", [](PlayRecord& r) { r.showers = 1; }, [](PlayRecord& r) { r.tickles = 3; }},
      {"giggles", [](PlayRecord& r) { r.tickles = 10; }, [](PlayRecord& r) { r.tickles = 9; }},
      {"month_together", [](PlayRecord& r) { r.careDays = 30; }, [](PlayRecord& r) { r.careDays = 29; }},
  };
  return cases;
}

// Throws on an unknown id, so a misspelt case fails its test instead of being passed over.
const Sticker& stickerNamed(const std::string& id) {
  for (const Sticker& s : stickers())
    if (id == s.id) return s;
  throw std::out_of_range(id);
}

}  // namespace

TEST(StickerRules, EachIsEarnedByThePlayThatReachesItsRuleAndNotByThePlayJustShortOfIt) {
  // Keeps table and stickers in step: a sticker added to the rules needs its case here too.
  ASSERT_EQ(stickerCases().size(), stickers().size()) << "a case for every sticker";
  for (const StickerCase& c : stickerCases()) {
    PlayRecord reached = trayRecord(), short_ = trayRecord();
    c.reach(reached);
    c.fallShort(short_);
    EXPECT_TRUE(earns(reached, stickerNamed(c.id))) << c.id;
    EXPECT_FALSE(earns(short_, stickerNamed(c.id))) << c.id;
    // The play that reaches it earns nothing else but the lower bands of the same rule.
    bool among = false;
    // Level 20 in RescueMe also brings the stickers for 5 and 10, which is allowed because all
    // three share one measure. A TouchMe best of 1000 must not bring the first-game sticker, as
    // played is still 0.
    for (const Sticker* found : newlyEarned(reached, {})) {
      // Making one side a std::string compares the letters of the ids and not their addresses.
      among = among || found->id == std::string(c.id);
      EXPECT_EQ(found->measure, stickerNamed(c.id).measure) << c.id << " came with " << found->id;
    }
    EXPECT_TRUE(among) << c.id;
  }
}

TEST(StickerRules, AStickerIsEarnedOnceAndANewRecordEarnsOnlyTheOnesNotEarnedYet) {
  PlayRecord r = trayRecord();
  r.touchMe.played = 2;
  r.tickles = 12;
  const auto first = newlyEarned(r, {});
  ASSERT_EQ(first.size(), 2u);
  // The caller keeps the set of earned ids and passes it in; that set is what holds back the two
  // stickers in the next calls, although the record still reaches their rules.
  std::set<std::string> earned{first[0]->id, first[1]->id};
  EXPECT_TRUE(newlyEarned(r, earned).empty());
  r.showers = 1;
  const auto next = newlyEarned(r, earned);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_STREQ(next[0]->id, "first_shower");
}

TEST(StickerRules, AnEmptyTrayLeavesNoFoodOrDrinkStickerToEarn) {
  // With 0 kinds given out of 0, a plain comparison of the two would already count as complete, so
  // the rule has to ask for at least one kind.
  PlayRecord r;  // no tray items known at all
  EXPECT_FALSE(earns(r, stickerNamed("every_food")));
  EXPECT_FALSE(earns(r, stickerNamed("every_drink")));
}

TEST(StickerRules, AtLeastSixteenEachWithItsOwnIdPictureNameAndRule) {
  // Only a lower bound; the exact number is tied to the table of cases in the first test.
  EXPECT_GE(stickers().size(), 16u);
  std::set<std::string> ids, names, pictures;
  for (const Sticker& s : stickers()) {
    // insert reports false in second when the value is already in the set, which turns each
    // insertion into a check for duplicates.
    EXPECT_TRUE(ids.insert(s.id).second) << s.id;
    EXPECT_TRUE(names.insert(s.name).second) << s.name;
    EXPECT_TRUE(pictures.insert(stickerPicture(s)).second) << s.id;
    EXPECT_GT(std::string(s.rule).size(), 8u) << s.id;
    // Name and rule have to stay on one line each, as the records screen joins them into a single
    // text such as "Giggle Box: Tickle Tibos's ears 10 times".
    EXPECT_EQ(std::string(s.name).find('\n'), std::string::npos);
    EXPECT_EQ(std::string(s.rule).find('\n'), std::string::npos);
  }
}
