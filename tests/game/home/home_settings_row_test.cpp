// The game chooser's settings row: laid out along the bottom left of the close button without
// crowding the game icons, switches that take effect at once, show their state and tell it,
// fullscreen through the host, the key-help card and the About screen with the way back.
#include "app/key_help_card.h"
#include "app/sound_choice.h"
#include "desktop/desktop_host.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/notice_layer.h"
#include "home_room.h"
#include "screens/about.h"

namespace {

using Row = SettingsRow;

// Each test begins with the chooser open and settled. The constructor fixes the screen size, since
// the room can't be resized after it is built, and SetUp then starts the room, listens to the
// notices and opens the chooser.
class SettingsRowTest : public ::testing::Test {
 protected:
  explicit SettingsRowTest(eng::Size frame = {480, 800}) : h(setupFor(frame)) {}
  static HomeRoom::Setup setupFor(eng::Size frame) {
    HomeRoom::Setup s;
    s.world.frame = frame;
    return s;
  }
  void SetUp() override {
    room = h.start();
    // Set after start(), so told holds only what is announced from here on.
    eng::notices().setObserver([this](const std::string& text) { told.push_back(text); });
    room->showGameMenu();
    h.world.advance(0.4);
  }
  eng::MenuItemImage* button(Row::Button b) const { return room->chooser.settingsRow.button(b); }
  // A switch shows its state through its picture, so the file name of the normal image is what the
  // tests read as on or off.
  std::string picture(Row::Button b) const { return button(b)->getNormalImage()->getFile(); }
  // Notices take their turn, so several taps leave some waiting. Running until none shows and none
  // waits makes told complete before it is compared; a notice that never left would keep this loop
  // going.
  void tellAll() {
    while (!eng::notices().showing().empty() || eng::notices().waiting() > 0) h.world.advance(0.5);
  }
  HomeRoom h;
  Home* room = nullptr;
  std::vector<std::string> told;
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base. GetParam() may be used in the constructor, which is how the
// size reaches the base before the room is made.
class SettingsRowLayout : public SettingsRowTest, public ::testing::WithParamInterface<eng::Size> {
 protected:
  SettingsRowLayout() : SettingsRowTest(GetParam()) {}
};

TEST_P(SettingsRowLayout, SitsOnTheBottomLeftOfTheCloseButtonClearOfTheGames) {
  const eng::Size screen = GetParam();
  const eng::Rect close = boxOnScreen(room->chooser.closeButton);
  // Starts at the top of the screen and sinks to the bottom edge of the lowest icon.
  float lowestIcon = screen.height;
  for (eng::MenuItemImage* icon : room->chooser.gameIcons) lowestIcon = std::min(lowestIcon, boxOnScreen(icon).minY());
  std::vector<eng::Rect> boxes;
  for (int b = 0; b < Row::kButtons; ++b) {
    SCOPED_TRACE(b);
    const eng::Rect box = boxOnScreen(button(Row::Button(b)));
    EXPECT_NEAR(box.midY(), close.midY(), 0.5f) << "on the close button's line";
    EXPECT_GE(box.minX(), 0);
    EXPECT_GE(box.minY(), 0);
    EXPECT_LT(box.maxX(), close.minX());
    EXPECT_LT(box.size.width, close.size.width) << "smaller than the close button";
    EXPECT_GE(box.size.width, 0.1f * screen.width) << "big enough to hit";
    // A button 40 high whose top is at 60 needs every icon to begin above 100.
    EXPECT_LT(box.maxY() + box.size.height, lowestIcon) << "at least a button's height below the games";
    // Each box is compared with all earlier ones, so the order of the enum is also the order on
    // screen, and no two buttons touch.
    for (const eng::Rect& before : boxes) EXPECT_LT(before.maxX(), box.minX()) << "left to right, apart";
    boxes.push_back(box);
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, SettingsRowLayout,
                         ::testing::Values(eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

TEST(SettingsRowPlaces, EndAGapLeftOfTheCloseButtonOnItsLine) {
  // The arguments are the close button's centre and size, the size of a row button and how many
  // there are.
  const std::vector<eng::Vec2> places = settingsRowPlaces({100, 20}, {20, 20}, {10, 10}, 3);
  ASSERT_EQ(places.size(), 3u);
  // Counts back from the close button: half its width (10), the gap (1.8) and half a row button
  // (5) put the last centre at 83.2. The others follow in steps of 11.8, at 71.4 and 59.6.
  const float gap = 1.8f, last = 100 - 10 - gap - 5;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(places[i].x, last - (2 - i) * (10 + gap), 1e-4) << i;
    EXPECT_EQ(places[i].y, 20);
  }
}

TEST_F(SettingsRowTest, TheSwitchesShowTheirStateTakeEffectAndTellIt) {
  EXPECT_EQ(picture(Row::SoundSwitch), "buttons/settings/btn_sound_on.png");
  EXPECT_EQ(picture(Row::MusicSwitch), "buttons/settings/btn_music_on.png");
  // Drops the sounds made while the room and the chooser opened, so the checks below see only what
  // these taps cause.
  eng::audio().clearHistory();
  h.tapOn(button(Row::SoundSwitch));
  EXPECT_FALSE(GameManager::soundOn);
  // The default is true, so a missing key would fail here: the choice must really have been
  // stored.
  EXPECT_FALSE(eng::settings().getBool("soundOn", true));
  EXPECT_EQ(picture(Row::SoundSwitch), "buttons/settings/btn_sound_off.png");
  EXPECT_EQ(button(Row::SoundSwitch)->getSelectedImage()->getFile(), "buttons/settings/btn_sound_off_tap.png");
  EXPECT_TRUE(HomeRoom::effects().empty()) << "no click once the sound is off";
  h.tapOn(button(Row::MusicSwitch));
  EXPECT_FALSE(GameManager::backgroundMusicOn);
  EXPECT_EQ(picture(Row::MusicSwitch), "buttons/settings/btn_music_off.png");
  h.tapOn(button(Row::SoundSwitch));
  EXPECT_TRUE(GameManager::soundOn);
  EXPECT_EQ(picture(Row::SoundSwitch), "buttons/settings/btn_sound_on.png");
  // Just one click is in the history. The setting changes before the click is played, so the tap
  // that turned sound off was silent, the music tap fell while it was off, and only turning it on
  // again is heard.
  EXPECT_EQ(HomeRoom::effects(), std::vector<std::string>{"sounds/touches/menu-selection-2.mp3"});
  tellAll();
  EXPECT_EQ(told, (std::vector<std::string>{"Sound off", "Music off", "Sound on"}));
}

TEST_F(SettingsRowTest, TheMKeyIsShownOnTheSwitchesAtTheNextFrame) {
  // Changes the settings from outside the row, with no tap on it. The row has to notice by itself,
  // and the short advance gives it the frame it needs.
  muteEverySound(true);  // what the M key does
  h.world.advance(0.02);
  EXPECT_EQ(picture(Row::SoundSwitch), "buttons/settings/btn_sound_off.png");
  EXPECT_EQ(picture(Row::MusicSwitch), "buttons/settings/btn_music_off.png");
  h.tapOn(button(Row::MusicSwitch));  // music back: the audio is no longer muted
  EXPECT_FALSE(eng::audio().muted());
  // Turning music back on lifts the mute of the whole audio, but the sound switch keeps its own
  // off state until it is tapped.
  EXPECT_EQ(picture(Row::SoundSwitch), "buttons/settings/btn_sound_off.png");
  EXPECT_EQ(picture(Row::MusicSwitch), "buttons/settings/btn_music_on.png");
}

TEST_F(SettingsRowTest, FullscreenAsksTheHostAndAHeadlessHostIgnoresIt) {
  desktop::registerDesktopHost(eng::host());
  std::vector<std::string> calls;
  // Installed after the room has started, so the host calls made during the start are not in the
  // list.
  eng::host().setObserver([&](const std::string& method, const std::string&) { calls.push_back(method); });
  h.tapOn(button(Row::FullscreenButton));
  h.world.advance(0.1);
  EXPECT_EQ(calls, std::vector<std::string>{"toggleFullscreen"});
  // The same pointer as before the tap: no scene was changed.
  EXPECT_EQ(h.world.layerAs<Home>(), room) << "the room plays on";
  EXPECT_TRUE(HomeRoom::played("sounds/touches/menu-selection-2.mp3"));
}

TEST_F(SettingsRowTest, KeysOpensTheKeyHelpCardOverTheChooser) {
  h.tapOn(button(Row::KeysButton));
  ASSERT_NE(KeyHelpCard::shown(), nullptr);
  h.tapAt({10, 10});  // a tap anywhere closes it; the chooser under it hears nothing
  EXPECT_EQ(KeyHelpCard::shown(), nullptr);
  // The chooser is still open underneath, so the tap that closed the card went no further.
  EXPECT_TRUE(room->chooser.gameMenu->isEnabled());
}

TEST_F(SettingsRowTest, AboutLeadsToTheAboutScreenAndItsHomeButtonBackToTheRoom) {
  h.tapOn(button(Row::AboutButton));
  h.world.advance(1.1);
  // After the change of scene room points to the one left behind, so the layer now running is
  // asked for anew.
  auto* about = h.world.layerAs<About>();
  ASSERT_NE(about, nullptr);
  auto* menu = about->getChildByTag<eng::Menu>(About::kMenuTag);
  h.tapOn(menu->getChildren().front().get());
  h.world.advance(1.1);
  Home* back = h.world.layerAs<Home>();
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->chooser.gameMenu->isEnabled()) << "a new room, the chooser closed";
  // No expectation follows; the call only has to return without harm.
  h.world.engine().backKey();  // nothing to go back to from the room
}

TEST_F(SettingsRowTest, EscOnTheAboutScreenGoesBackToTheRoom) {
  h.tapOn(button(Row::AboutButton));
  h.world.advance(1.1);
  ASSERT_NE(h.world.layerAs<About>(), nullptr);
  // The back key must lead to the same place as the screen's own home button, again after the time
  // of a scene change.
  h.world.engine().backKey();
  h.world.advance(1.1);
  EXPECT_NE(h.world.layerAs<Home>(), nullptr);
}

TEST_F(SettingsRowTest, TheRowTakesNoTapsWhileTheChooserIsClosed) {
  h.tapOn(room->chooser.closeButton);
  h.world.advance(0.4);
  for (int b = 0; b < Row::kButtons; ++b) h.tapOn(button(Row::Button(b)));
  // A tap that did reach the About button would need this long to bring up its screen. Without the
  // wait, the check that the room is still there would prove nothing.
  h.world.advance(1.1);
  EXPECT_TRUE(GameManager::soundOn);
  EXPECT_TRUE(GameManager::backgroundMusicOn);
  EXPECT_EQ(KeyHelpCard::shown(), nullptr);
  EXPECT_EQ(h.world.layerAs<Home>(), room);
}

}  // namespace
