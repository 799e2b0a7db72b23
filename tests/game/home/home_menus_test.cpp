// The top bar, the game chooser and leaving the room for the diary and the mini-games.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/director.h"
#include "engine/host.h"
#include "engine/layer.h"
#include "games/game_table.h"
#include "home_room.h"

namespace {

// The fixture owns the room through h and logs the class of the scene's first layer each time a
// scene starts running. Its position checks compare exactly, so halfway through a slide the bar is
// neither shown nor hidden; the tests therefore advance the clock, mostly by 0.4 s, before asking.
class HomeMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    // The observer goes in before the room starts, so the room's own scene is the first entry; the
    // leaving tests count on scenes[0] being "Home".
    eng::director().setSceneObserver([this](eng::Scene* s) {
      scenes.push_back(s->getChildren().empty() ? "" : eng::nodeClassName(s->getChildren().front().get()));
    });
    room = h.start();
  }
  bool topBarShown() const { return room->topBar.topMenu->getPositionY() == room->screenSize.height; }
  bool topBarHidden() const {
    return room->topBar.topMenu->getPositionY() == room->screenSize.height + room->topBar.chatButtonHeight;
  }
  std::string runningClass() { return eng::nodeClassName(h.world.layer()); }
  HomeRoom h;
  Home* room = nullptr;
  std::vector<std::string> scenes;  // the class of every scene that became the running one
};

}  // namespace

TEST_F(HomeMenus, TheArrowSlidesTheTopBarAwayAndBack) {
  h.tapOn(room->topBar.arrowButton);
  EXPECT_TRUE(HomeRoom::played("sounds/touches/menu-selection-1.mp3"));
  h.world.advance(0.4);
  EXPECT_TRUE(topBarHidden());
  EXPECT_EQ(room->topBar.arrowButton->getScaleY(), 1);
  h.tapOn(room->topBar.arrowButton);  // the tab still hangs on screen
  h.world.advance(0.4);
  EXPECT_TRUE(topBarShown());
  EXPECT_EQ(room->topBar.arrowButton->getScaleX(), 1);
  EXPECT_EQ(room->topBar.arrowButton->getScaleY(), -1);
}

// After 0.1 s the bar is above its shown place but not yet at its hidden one. The arrow must treat
// that as away and bring the bar down, and the hiding still under way must not win afterwards.
TEST_F(HomeMenus, ThePositionDecidesWhileTheBarMoves) {
  room->topBar.hide();
  h.world.advance(0.1);  // on its way up: already above H
  room->topBar.onArrow();
  h.world.advance(0.4);
  EXPECT_TRUE(topBarShown());
}

TEST_F(HomeMenus, OpeningTheFoodTrayHidesTheBarAndTheArrowClosesTheTray) {
  h.tapOn(room->topBar.foodButton);
  h.world.advance(0.4);
  EXPECT_TRUE(topBarHidden());
  EXPECT_GT(room->trays.foodTray->getPositionY(), 0);
  h.tapOn(room->topBar.arrowButton);
  h.world.advance(0.4);
  EXPECT_TRUE(topBarShown());
  EXPECT_LT(room->trays.foodTray->getPositionY(), 0);
}

TEST_F(HomeMenus, TheGameChooserOpensAndClosesWithAnAdvertisement) {
  int ads = 0;
  eng::host().add("showAd", "()V", [&](const std::vector<eng::HostValue>&) {
    ++ads;
    return eng::HostValue{};
  });
  // The bath is opened first so that its fading out can be seen when the chooser opens; the bar is
  // then shown again to have the games button on screen.
  room->bath.show();
  h.world.advance(0.3);
  room->topBar.show();
  h.world.advance(0.4);
  h.tapOn(room->topBar.gamesButton);
  EXPECT_TRUE(room->chooser.gameMenu->isEnabled());
  h.world.advance(0.4);
  EXPECT_EQ(room->chooser.gameMenu->getOpacity(), 255);
  EXPECT_EQ(room->bath.bathtubBack->getOpacity(), 0);  // the other panels closed
  EXPECT_TRUE(topBarShown());                          // the bar may stay

  h.tapOn(room->chooser.closeButton);
  EXPECT_EQ(ads, 1);
  // The menu stops being enabled at once, while its opacity needs the fade to reach 0.
  EXPECT_FALSE(room->chooser.gameMenu->isEnabled());
  h.world.advance(0.4);
  EXPECT_EQ(room->chooser.gameMenu->getOpacity(), 0);
  EXPECT_EQ(runningClass(), "Home");
}

TEST_F(HomeMenus, HideAllOthersClosesExactlyTheOtherPanels) {
  struct Case {
    RoomPanel what;
    bool barStays, foodStays;
  };
  for (Case c : {Case{RoomPanel::FoodTray, false, true}, Case{RoomPanel::DrinkTray, false, false},
                 Case{RoomPanel::Bathroom, false, false}, Case{RoomPanel::GameChooser, true, false}}) {
    room->topBar.show();
    h.world.advance(0.4);
    // The tray is put straight at its open height, half its own, because opening it from its
    // button would also hide the bar that this pass has just shown.
    room->trays.foodTray->setPositionY(0.5f * room->trays.foodTray->getContentSize().height);
    room->hideAllOthers(c.what);
    h.world.advance(0.4);
    EXPECT_EQ(topBarShown(), c.barStays) << int(c.what);
    EXPECT_EQ(room->trays.foodTray->getPositionY() > 0, c.foodStays) << int(c.what);
  }
  room->topBar.show();
  h.world.advance(0.4);
  // Only the bar is checked, since the GameChooser pass before has already closed the food tray.
  room->hideAllOthers(static_cast<RoomPanel>(3));  // any other value closes nothing
  h.world.advance(0.4);
  EXPECT_TRUE(topBarShown());
}

namespace {
// One way out of the room. The name is both the class expected to run and the test's suffix, so it
// must be unique and made of letters and digits. A null icon goes with inChooser false.
struct Destination {
  const char* name;
  const char* icon;  // the chooser icon's scene name, or null for the mood button
  bool inChooser;
  const char* sound;
};
// GoogleTest finds this by argument lookup, so it stays in the namespace of Destination.
void PrintTo(const Destination& d, std::ostream* os) { *os << d.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring a second Test base beside
// the one from HomeMenus.
class HomeLeaving : public HomeMenus, public ::testing::WithParamInterface<Destination> {};
}  // namespace

TEST_P(HomeLeaving, FadesOneSecondIntoTheOtherScene) {
  const Destination d = GetParam();
  if (d.inChooser) {
    room->showGameMenu();
    h.world.advance(0.4);
  }
  h.tapOn(d.icon ? room->gameIcon(d.icon) : room->topBar.moodButton);
  EXPECT_TRUE(HomeRoom::played(d.sound));
  EXPECT_TRUE(eng::director().isInTransition());
  // The scenes swap at the middle of the fade: 0.45 s after the tap is still before 0.5, 0.55 is
  // past it, and 1.05 is past the end.
  h.world.advance(0.45);
  EXPECT_EQ(runningClass(), "Home");  // still fading to black
  h.world.advance(0.1);
  EXPECT_EQ(runningClass(), d.name);
  h.world.advance(0.5);
  EXPECT_FALSE(eng::director().isInTransition());
  // Exactly two entries: the fade itself is not logged as a scene, and the destination starts
  // once.
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[0], "Home");
  EXPECT_EQ(scenes[1], d.name);
}

const Destination kRoomDestinations[] = {
    {"RescueMe", "rescueme", true, "sounds/touches/fairy-sparkle-menu-select.mp3"},
    {"TouchMe", "touchme", true, "sounds/touches/fairy-sparkle-menu-select.mp3"},
    {"SpiderDrop", "spiderdrop", true, "sounds/touches/fairy-sparkle-menu-select.mp3"},
    {"SwipeMe", "swipeme", true, "sounds/touches/fairy-sparkle-menu-select.mp3"},
    {"Statistic", nullptr, false, "sounds/touches/menu-selection-2.mp3"},
};

INSTANTIATE_TEST_SUITE_P(Everywhere, HomeLeaving, ::testing::ValuesIn(kRoomDestinations),
                         [](const auto& info) { return std::string(info.param.name); });

// A game added to the games table is a way out of the room here too, or this fails.
TEST(HomeLeavingWays, EveryGameOfTheTableIsADestination) {
  for (const MiniGame& game : miniGames()) {
    const auto& ways = kRoomDestinations;
    // The mood button's row has a null icon, which must be skipped before a string is built from
    // it. The check runs one way: a row without a game in the table would not fail here.
    EXPECT_TRUE(std::any_of(std::begin(ways), std::end(ways), [&](const Destination& d) {
      return d.icon && std::string(d.icon) == game.name;
    })) << game.name;
  }
}

TEST_F(HomeMenus, BackFromAGameTheNewRoomAsksWhatThePetNeeds) {
  room->showGameMenu();
  h.world.advance(0.4);
  // The fixture stores every rules card as seen, so this tap opens the game without a card in
  // between.
  h.tapOn(room->gameIcon("touchme"));
  h.world.advance(1.1);
  ASSERT_EQ(runningClass(), "TouchMe");
  // A game's way home: a fresh room, told so, through the fade.
  eng::director().replaceScene(Home::createScene(RoomOpening::backFromAGame()), 1.0f);
  h.world.advance(1.1);
  ASSERT_EQ(runningClass(), "Home");
  // The fixture's room and h.room still point to the first room, so the new one is fetched from
  // the running scene and its callout is read directly, not through h.calloutText().
  Home* back = h.world.layerAs<Home>();
  EXPECT_FALSE(back->chooser.gameMenu->isEnabled());
  EXPECT_LT(back->trays.foodTray->getPositionY(), 0);
  h.world.advance(0.05);
  EXPECT_TRUE(back->callout.kind == CalloutKind::Hungry || back->callout.kind == CalloutKind::Drink);
}
