// The pet's idle life: the first-start greeting, the dirt clock, the diary's mood, the
// questions after a game and the return to rest.
#include "app/navigation.h"
#include "home_room.h"

namespace {

// These texts are compared whole, so the blanks before the line breaks count too.
const char* kHello = "Hello! \nNice to meet you! :)";
const char* kDirty = "I'm dirty! \nHelp me take a shower?!";
const char* kHungry = "Haiizzz...! \nI'm hungry! \nAre there any foods?!";
const char* kThirsty = "I'm thirsty...\nAre there any drinks?!";
const char* kBadMood = "Why are you feeling so bad?! \nYou should see Quillby \n to get the answer!";

// Adds 1 for each spot at full opacity. A spot still fading in isn't counted, so callers let the
// fade finish first.
int visibleSpots(Home* room) {
  int n = 0;
  for (int tag = -1; tag >= -20; --tag) n += room->face->getChildByTag(tag)->getOpacity() == 255;
  return n;
}

}  // namespace

TEST(HomeTimers, FirstStartEverGreetsAndStoresTheClock) {
  HomeRoom::Setup setup;
  setup.world.clock = "2026-12-20 15:30:00";
  setup.lastStartAt = -1;  // a fresh install: the key is absent
  HomeRoom h(setup);
  Home* room = h.start();
  // Starting the room stores nothing yet; the first check, a moment later, both greets and writes
  // the clock.
  EXPECT_FALSE(eng::settings().has("Tibos_LastStartAt"));
  h.world.advance(0.03);
  EXPECT_EQ(h.calloutText(), kHello);
  EXPECT_EQ(room->callout.kind, CalloutKind::None);
  // The stored number is month, day, hour and minute run together: 20 December 15:30 gives
  // 12201530, without year or seconds. Even the largest, 12312359, is below 2 to the 24th, so a
  // float holds each one exactly.
  EXPECT_FLOAT_EQ(eng::settings().getFloat("Tibos_LastStartAt", 0), 12201530.0f);
  EXPECT_FALSE(room->bath.isDirty);
  // A plain message: gone after its 2.5 s, and the top bar slides back.
  h.world.advance(0.35 + 2.5 + 0.5);
  EXPECT_FALSE(room->callout.calloutMenu->isEnabled());
  EXPECT_EQ(room->topBar.topMenu->getPositionY(), room->screenSize.height);
}

// The clock value stored when the pet last got dirty, and the clock now.
namespace {
struct DirtCase {
  const char* name;
  const char* now;
  float stored;
  bool dirty;
};
void PrintTo(const DirtCase& c, std::ostream* os) { *os << c.name; }

class HomeDirtClock : public ::testing::TestWithParam<DirtCase> {};
}  // namespace

// Starts the room at a given time with a given stored number, lets the first check run and then
// the spots fade in. Either everything shows a dirty pet (spots, question, new stored number) or
// nothing has changed.
TEST_P(HomeDirtClock, MakesThePetDirtyWhenTheNumberAdvancedBy45OrWrapped) {
  const DirtCase c = GetParam();
  HomeRoom::Setup setup;
  setup.world.clock = c.now;
  setup.lastStartAt = c.stored;
  HomeRoom h(setup);
  Home* room = h.start();
  h.world.advance(0.03);
  EXPECT_EQ(room->bath.isDirty, c.dirty);
  h.world.advance(0.6);
  EXPECT_EQ(visibleSpots(room), c.dirty ? 20 : 0);
  const float stored = eng::settings().getFloat("Tibos_LastStartAt", 0);
  if (c.dirty) {
    EXPECT_NE(stored, c.stored);  // the clock restarts from now
    EXPECT_EQ(h.calloutText(), kDirty);
    EXPECT_EQ(room->callout.kind, CalloutKind::Shower);
    EXPECT_TRUE(room->bath.dirtyAsked);
  } else {
    // A clean pet leaves the stored number alone. If each visit rewrote it, frequent visits would
    // start the count again and the pet would never reach 45.
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(h.calloutText(), "");
  }
}

// The rule compares numbers, not minutes. 12221555 - 12221510 is 45, one minute less is not
// enough. From 15:50 to 16:00 the number grows by 50, as an hour adds 100. On 1 January at 09:00
// it is 1010900, less than the stored 12311230, and going backwards counts as dirty.
INSTANTIATE_TEST_SUITE_P(Cases, HomeDirtClock,
                         ::testing::Values(DirtCase{"Exactly45", "2026-12-22 15:55:00", 12221510, true},
                                           DirtCase{"Only44", "2026-12-22 15:54:00", 12221510, false},
                                           DirtCase{"TenMinutesAcrossTheHour", "2026-12-22 16:00:00", 12221550, true},
                                           DirtCase{"DecemberToJanuary", "2027-01-01 09:00:00", 12311230, true},
                                           DirtCase{"SameMinute", "2026-12-22 10:00:00", 12221000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HomeTimers, StoredValueIsTheNowOfTheDirtyingAndTheAskIsNotRepeated) {
  HomeRoom::Setup setup;
  setup.world.clock = "2026-12-22 16:00:00";
  setup.lastStartAt = 12221550;
  HomeRoom h(setup);
  Home* room = h.start();
  h.world.advance(0.03);
  EXPECT_FLOAT_EQ(eng::settings().getFloat("Tibos_LastStartAt", 0), 12221600.0f);
  // The question is answered with No; later checks do not ask again.
  room->callout.kind = CalloutKind::Shower;
  room->callout.onNo();
  // Long enough for three more checks. The pet stays dirty, as the answer No cleans nothing, and
  // still it must not ask again.
  h.world.advance(3 * 1.25);
  EXPECT_EQ(h.calloutText(), "");
  EXPECT_TRUE(room->bath.isDirty);
}

// What the room's first check says for each way of reaching it, and that the later checks and
// the next room reached some other way (as from the about screen, "home" by name with no value)
// no longer answer it.
TEST(HomeTimers, TheFirstCheckAnswersWhatOpenedTheRoomOnce) {
  // An empty string in firstSays means that the check shows nothing. It is a list because a return
  // from a game may lead to either of two questions.
  struct Case {
    const char* what;
    RoomOpening opening;
    std::vector<std::string> firstSays;  // one of these
  };
  // A mood below zero isn't enough for the message: -1 brings it, -0.5 does not.
  const std::vector<Case> cases = {
      {"a fresh start", {}, {""}},
      {"back from a game", RoomOpening::backFromAGame(), {kHungry, kThirsty}},
      {"the diary, mood -1", RoomOpening::moodSetToday(-1), {kBadMood}},
      {"the diary, mood -4", RoomOpening::moodSetToday(-4), {kBadMood}},
      {"the diary, mood -0.5", RoomOpening::moodSetToday(-0.5f), {""}},
      {"the diary, mood 2", RoomOpening::moodSetToday(2), {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HomeRoom h;
    Home* room = h.start(c.opening);
    // Long enough for the first check but far short of the second, which comes 1.25 s later.
    h.world.advance(0.03);
    const std::string first = h.calloutText();
    EXPECT_NE(std::find(c.firstSays.begin(), c.firstSays.end(), first), c.firstSays.end()) << first;
    // Only the return from a game asks something that needs Yes or No; the other openings leave
    // the kind at None.
    if (c.opening.from != RoomOpening::From::AGame) {
      EXPECT_EQ(room->callout.kind, CalloutKind::None);
    }
    // Clears the first message by hand, so that text found after the wait can only come from a
    // later check.
    room->callout.kind = CalloutKind::None;
    room->callout.hide();
    h.world.advance(3 * 1.25);
    EXPECT_EQ(h.calloutText(), "") << "a later check says it again";

    ASSERT_TRUE(goToScene("home", 0));
    h.world.advance(0.05);
    ASSERT_EQ(eng::nodeClassName(h.world.layer()), "Home");
    ASSERT_NE(h.world.layerAs<Home>(), room);
    // The helper keeps its own pointer to the room, which has to follow to the new one before h is
    // asked for anything more.
    h.room = h.world.layerAs<Home>();
    EXPECT_EQ(h.room->timers.opening.from, RoomOpening::From::Elsewhere);
    h.world.advance(1.25);
    EXPECT_EQ(h.calloutText(), "") << "the next room reached another way says it again";
  }
}

TEST(HomeTimers, MoodRunSkipsTheDirtClock) {
  HomeRoom::Setup setup;
  setup.lastStartAt = -1;
  HomeRoom h(setup);
  h.start(RoomOpening::moodSetToday(2));
  h.world.advance(0.03);
  // With the key absent the first check would normally greet and store the clock. Here the diary's
  // mood takes its place, so the key is still missing.
  EXPECT_FALSE(eng::settings().has("Tibos_LastStartAt"));
  h.world.advance(1.25);  // the next check greets
  EXPECT_EQ(h.calloutText(), kHello);
}

// Each seed gets its own room and so its own draw. At even odds sixteen draws would all agree
// about once in 32768 tries, and as the seeds are fixed the outcome is the same on each run.
TEST(HomeTimers, AfterAGameACleanPetAsksForFoodOrDrinkAtEvenOdds) {
  int hungry = 0, thirsty = 0;
  for (long seed = 1; seed <= 16; ++seed) {
    HomeRoom::Setup setup;
    setup.world.seed = seed;
    HomeRoom h(setup);
    Home* room = h.start(RoomOpening::backFromAGame());
    h.world.advance(0.03);
    const std::string text = h.calloutText();
    if (text == kHungry) {
      ++hungry;
      EXPECT_EQ(room->callout.kind, CalloutKind::Hungry);
      EXPECT_FLOAT_EQ(room->callout.calloutLabel->getScale(), 1.25f);
    } else {
      ASSERT_EQ(text, kThirsty) << seed;
      ++thirsty;
      EXPECT_EQ(room->callout.kind, CalloutKind::Drink);
      EXPECT_FLOAT_EQ(room->callout.calloutLabel->getScale(), 1.15f);
    }
    EXPECT_TRUE(room->callout.yesButton->isEnabled());
    EXPECT_TRUE(room->callout.noButton->isEnabled());
  }
  EXPECT_GT(hungry, 0);
  EXPECT_GT(thirsty, 0);
}

TEST(HomeTimers, AfterAGameADirtyPetAsksForAShower) {
  HomeRoom::Setup setup;
  setup.lastStartAt = 12200000;  // two days ago
  HomeRoom h(setup);
  Home* room = h.start(RoomOpening::backFromAGame());
  h.world.advance(0.03);
  // Dirt goes before hunger and thirst: the same opening with a clean pet would ask for food or
  // drink.
  EXPECT_EQ(h.calloutText(), kDirty);
  EXPECT_EQ(room->callout.kind, CalloutKind::Shower);
  EXPECT_TRUE(room->bath.isDirty);
  EXPECT_TRUE(room->bath.dirtyAsked);
}

TEST(HomeTimers, AfterAGameWithABathPendingThePetThanksNextTime) {
  HomeRoom h;
  // Set before start(), so the thanks are already due when the first check runs.
  GameManager::haveABath = true;
  Home* room = h.start(RoomOpening::backFromAGame());
  h.world.advance(0.03);
  EXPECT_TRUE(h.calloutText() == kHungry || h.calloutText() == kThirsty);
  // The question after the game comes first and leaves the flag standing. The next check gives the
  // thanks and clears it, so they are said once.
  EXPECT_TRUE(GameManager::haveABath);
  h.world.advance(1.25);
  EXPECT_EQ(h.calloutText(), "Very comfortable!\nThank you very much!");
  EXPECT_FALSE(GameManager::haveABath);
  EXPECT_EQ(room->callout.kind, CalloutKind::None);
}

TEST(HomeTimers, CalloutCheckSettlesOnEveryOneAndAQuarterSeconds) {
  HomeRoom h;
  Home* room = h.start();
  EXPECT_TRUE(room->timers.firstCheck);
  h.world.advance(0.03);
  EXPECT_FALSE(room->timers.firstCheck);
  // A bath ends while the room waits: the thanks come with the next check, not before.
  GameManager::haveABath = true;
  // 0.03 + 1.1 s is still short of the next check; the further 0.2 s brings the total to 1.33 and
  // past it.
  h.world.advance(1.1);
  EXPECT_TRUE(GameManager::haveABath);
  h.world.advance(0.2);
  EXPECT_FALSE(GameManager::haveABath);
}

// Plays ten seconds in 600 single frames, because a wink or a smile is short and a longer step
// could jump over it.
TEST(HomeTimers, WinkAndSmileRunOnTheirOwnAndWinkIntervalsStayInRange) {
  HomeRoom h;
  Home* room = h.start();
  bool winked = false, smiled = false;
  float previous = room->timers.winkInterval;
  // The pictures at rest, kept for comparison by pointer: a different texture on the lid or the
  // mouth means that an animation is showing.
  const auto* openLid = room->leftEyelid->getTexture();
  const auto* restMouth = room->mouth->getTexture();
  for (int i = 0; i < 600; ++i) {
    h.world.advance(1.0 / 60);
    winked |= room->leftEyelid->getTexture() != openLid;
    smiled |= room->mouth->getTexture() != restMouth;
    const float w = room->timers.winkInterval;
    // The interval is judged only when it changes. It is either 0.35, for a quick second wink, or
    // from 2 up to but not including 4; after a 0.35 the next must be a long one.
    if (w != previous) {
      EXPECT_TRUE(w == 0.35f || (w >= 2 && w < 4)) << w;
      if (previous == 0.35f) {
        EXPECT_GE(w, 2);  // never two quick winks in a row
      }
      previous = w;
    }
  }
  EXPECT_TRUE(winked);
  EXPECT_TRUE(smiled);
  // At rest again between the reactions.
  EXPECT_EQ(room->leftIris->getPosition(), room->leftIrisHome);
}
