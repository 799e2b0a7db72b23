// The player's sound choice: the switches and the M key change the flags of every game, the
// store and the audio's mute at once, and tell it in a notice; start-up reads it back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/sound_choice.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"
#include "games/touchme/touchme_manager.h"
#include "support/game_world.h"
#include "support/shared_state.h"

namespace {

// Each test starts from reset flags with an empty scene running, and the observer gathers the text
// of the notices in told. Notices need game time to appear, so a test calls tellAll before it
// looks at told.
class SoundChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    world.prepareResources();
    world.run(eng::Scene::create());
    eng::notices().setObserver([this](const std::string& text) { told.push_back(text); });
  }
  void TearDown() override { resetSharedState(); }
  // Lets every waiting notice appear.
  void tellAll() {
    while (!eng::notices().showing().empty() || eng::notices().waiting() > 0) world.advance(0.5);
  }
  // A key never written reads as true, so only a false result proves that something was stored.
  bool stored(const char* key) const { return eng::settings().getBool(key, true); }
  // Searches all requests since the last clearHistory, so a test clears the history before the
  // action it wants to judge.
  bool musicRequested(eng::AudioRequest::Kind kind) const {
    for (const auto& r : eng::audio().history())
      if (r.kind == kind) return true;
    return false;
  }
  GameWorld world;
  std::vector<std::string> told;
};

TEST_F(SoundChoiceTest, EachSwitchTakesEffectAtOnceIsKeptAndTold) {
  struct Step {
    const char* name;
    std::function<void()> tap;
    bool sound, music, muted;
    const char* notice;
  };
  // The steps build on one another, so their order matters: "music off" mutes only because the
  // sound is already off, and "sound on" lifts the mute while the music stays off.
  const Step steps[] = {
      {"sound off", [] { switchSound(false); }, false, true, false, "Sound off"},
      {"music off", [] { switchMusic(false); }, false, false, true, "Music off"},
      {"sound on", [] { switchSound(true); }, true, false, false, "Sound on"},
      {"music on", [] { switchMusic(true); }, true, true, false, "Music on"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // Drops the earlier steps' notices, so the comparison at the end sees this step's alone.
    told.clear();
    s.tap();
    EXPECT_EQ(GameManager::soundOn, s.sound);
    EXPECT_EQ(TouchMeManager::soundOn, s.sound) << "TouchMe keeps its own flag, which follows";
    EXPECT_EQ(GameManager::backgroundMusicOn, s.music);
    EXPECT_EQ(TouchMeManager::backgroundMusicOn, s.music);
    EXPECT_EQ(stored(GameManager::kSoundOnKey), s.sound);
    EXPECT_EQ(stored(GameManager::kBackgroundMusicOnKey), s.music);
    EXPECT_EQ(eng::audio().muted(), s.muted) << "muted exactly when both are off";
    tellAll();
    EXPECT_EQ(told, std::vector<std::string>{s.notice});
  }
}

TEST_F(SoundChoiceTest, MusicSwitchedOffStopsTheTuneAndOnStartsNothingOfItsOwn) {
  eng::audio().playBackgroundMusic("sounds/shower_01.mp3", true);
  // Forgets the request that started the tune, leaving only what the switch itself asks for.
  eng::audio().clearHistory();
  switchMusic(false);
  EXPECT_TRUE(musicRequested(eng::AudioRequest::MusicStop));
  EXPECT_FALSE(eng::audio().isBackgroundMusicPlaying());
  eng::audio().clearHistory();
  switchMusic(true);
  // Neither a play nor a resume may be requested: the tune was stopped, not held.
  EXPECT_TRUE(eng::audio().history().empty()) << "the next tune the game starts plays";
  eng::audio().clearHistory();
  switchSound(false);
  EXPECT_TRUE(eng::audio().history().empty()) << "the sound switch leaves the music alone";
}

TEST_F(SoundChoiceTest, TheMKeyHoldsTheMusicAndBringsEverythingBack) {
  eng::audio().playBackgroundMusic("sounds/shower_01.mp3", true);
  eng::audio().clearHistory();
  muteEverySound(true);
  // Joined with "or" under EXPECT_FALSE, so one flag still on is enough to fail.
  EXPECT_FALSE(GameManager::soundOn || GameManager::backgroundMusicOn || TouchMeManager::soundOn);
  EXPECT_TRUE(eng::audio().muted());
  // A pause keeps the tune's place, which is what lets the second press below ask for a resume.
  EXPECT_TRUE(musicRequested(eng::AudioRequest::MusicPause));
  EXPECT_FALSE(musicRequested(eng::AudioRequest::MusicStop)) << "held, not stopped";
  EXPECT_FALSE(stored(GameManager::kSoundOnKey));
  EXPECT_FALSE(stored(GameManager::kBackgroundMusicOnKey));
  muteEverySound(false);
  EXPECT_TRUE(GameManager::soundOn && GameManager::backgroundMusicOn && TouchMeManager::backgroundMusicOn);
  EXPECT_FALSE(eng::audio().muted());
  EXPECT_TRUE(musicRequested(eng::AudioRequest::MusicResume));
  tellAll();
  // Each press gives one notice for both switches together, and told is not cleared in between, so
  // both are expected in order.
  EXPECT_EQ(told, (std::vector<std::string>{"Sound and music off", "Sound and music on"}));
}

TEST_F(SoundChoiceTest, StartUpReadsTheStoredChoiceIntoEveryGameWithoutWriting) {
  struct Stored {
    bool sound, music, muted;
  };
  // All four combinations of the two switches; only the one with both off expects the mute.
  for (const Stored& s : {Stored{false, true, false}, Stored{true, false, false}, Stored{false, false, true},
                          Stored{true, true, false}}) {
    eng::settings().setBool(GameManager::kSoundOnKey, s.sound);
    eng::settings().setBool(GameManager::kBackgroundMusicOnKey, s.music);
    int writes = 0;
    // Attached after the two setBool calls above, so that only writes made by loadSoundChoice are
    // counted.
    eng::settings().setObserver([&](const std::string&, const std::string&) { ++writes; });
    loadSoundChoice();
    // The observer refers to the local writes, so it must be detached before this pass of the loop
    // ends and the next pass stores its values.
    eng::settings().setObserver(nullptr);
    EXPECT_EQ(currentSoundChoice(), (SoundChoice{s.sound, s.music}));
    EXPECT_EQ(TouchMeManager::soundOn, s.sound);
    EXPECT_EQ(TouchMeManager::backgroundMusicOn, s.music);
    EXPECT_EQ(eng::audio().muted(), s.muted);
    EXPECT_EQ(writes, 0);
  }
  // Gives any waiting notice the time to appear; without this an empty told would prove nothing.
  tellAll();
  EXPECT_TRUE(told.empty()) << "start-up tells nothing";
}

}  // namespace
