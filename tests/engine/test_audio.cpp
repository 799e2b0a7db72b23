/*
 * Exercises two audio backends through the same calls: one that makes no sound and one that plays
 * through SDL_mixer. Both are judged by three outputs: the kept history of requests, the answer to
 * whether music is playing, and, for the mixer, the lines it writes to standard error. The mixer
 * tests share a fixture that builds a temporary resource folder with one playable and one broken
 * file before each test and deletes it afterwards. Each test creates its own backend, so history,
 * mute and music state start fresh.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio.h"
#include "engine/files.h"
#include "shared/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using R = eng::AudioRequest;

TEST(SilentAudio, RecordsEveryRequestAndTellsTheObserver) {
  auto audio = eng::makeSilentAudio();
  std::vector<std::string> seen;
  audio->setObserver([&](const R& r) { seen.push_back(std::to_string(r.kind) + ":" + r.path); });
  audio->playEffect("sounds/click.mp3");
  audio->playEffect("sounds/laugh.mp3", false, 1.5f, -0.5f, 0.25f);
  audio->playBackgroundMusic("sounds/shower.mp3", true);
  audio->pauseBackgroundMusic();
  audio->resumeBackgroundMusic();
  audio->stopBackgroundMusic();

  const auto& h = audio->history();
  ASSERT_EQ(h.size(), 6u);
  EXPECT_EQ(h[0].kind, R::Effect);
  EXPECT_EQ(h[0].path, "sounds/click.mp3");
  EXPECT_EQ(h[0].pitch, 1);
  EXPECT_EQ(h[0].pan, 0);
  EXPECT_EQ(h[0].gain, 1);
  EXPECT_FALSE(h[0].loop);
  EXPECT_EQ(h[1].pitch, 1.5f);
  EXPECT_EQ(h[1].pan, -0.5f);
  EXPECT_EQ(h[1].gain, 0.25f);
  EXPECT_EQ(h[2].kind, R::MusicPlay);
  EXPECT_TRUE(h[2].loop);
  EXPECT_EQ(h[3].kind, R::MusicPause);
  EXPECT_EQ(h[4].kind, R::MusicResume);
  EXPECT_EQ(h[5].kind, R::MusicStop);
  // The number before each colon is the numeric value of the request kind, so this line pins the
  // enum itself: effect 0, play 1, stop 2, pause 3, resume 4. Reordering the enum would break it
  // even though the checks by name above still pass. The music controls carry an empty path.
  EXPECT_EQ(seen, (std::vector<std::string>{"0:sounds/click.mp3", "0:sounds/laugh.mp3", "1:sounds/shower.mp3",
                                            "3:", "4:", "2:"}));
  audio->clearHistory();
  EXPECT_TRUE(audio->history().empty());
}

TEST(SilentAudio, MusicPlaysFromPlayUntilStopAndNotWhilePaused) {
  auto audio = eng::makeSilentAudio();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->pauseBackgroundMusic();  // nothing to pause
  audio->resumeBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->playBackgroundMusic("sounds/tune.mp3", false);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->pauseBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  // Stopping out of the paused state is the tricky case: a resume that merely cleared a pause mark
  // would bring the tune back.
  audio->pauseBackgroundMusic();
  audio->stopBackgroundMusic();
  audio->resumeBackgroundMusic();  // stopped music does not come back
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->playBackgroundMusic("sounds/tune.mp3");
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

// A short mono WAV of silence.
void writeWav(const std::string& path, int samples) {
  // Both helpers write the bytes in the host's own order. WAV fields are little-endian, so the
  // header comes out right on a little-endian machine.
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(path, std::ios::binary);
  o.write("RIFF", 4);
  // The RIFF size counts everything after this field: 4 bytes of WAVE, 24 of format chunk, 8 of
  // data chunk header, then two bytes per sample. For 2205 samples that is 36 + 4410 = 4446.
  u32(o, 36 + samples * 2);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);
  u16(o, 1);
  u32(o, 22050);
  // Bytes per second must agree with the neighbouring fields: 22050 samples x 1 channel x 2 bytes
  // = 44100. At this rate 2205 samples last a tenth of a second.
  u32(o, 44100);
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, samples * 2);
  for (int i = 0; i < samples; ++i) u16(o, 0);
}

// The SDL_mixer backend on SDL's dummy audio device: files found in the resource folders play,
// a missing or broken file is named once in the log and stays silent.
class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already chosen in the environment; the dummy one is a default.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    root_ = florbintest::makeTempFolder("florbin-audio");
    fs::create_directories(root_ + "/480x800/sounds");
    writeWav(root_ + "/480x800/sounds/click.wav", 2205);
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // backend reads it.
    std::ofstream(root_ + "/480x800/sounds/broken.wav") << "not a sound";
    files_.setResourceRoot(root_);
    files_.setSearchPaths({"480x800"});
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string root_;
  eng::Files files_;
};

TEST_F(MixerAudioTest, PlaysFoundFilesAndNamesBadOnesOnce) {
  // The fixture owns files_, so it outlives this local backend, which is destroyed before TearDown
  // removes the folder.
  auto audio = eng::makeMixerAudio(files_);
  testing::internal::CaptureStderr();
  EXPECT_GE(audio->playEffect("sounds/click.wav", false, 1, -1, 0.5f), 0);
  EXPECT_GE(audio->playEffect("sounds/click.wav", false, 1, 1, 1), 0);
  audio->playEffect("sounds/missing.wav");
  audio->playEffect("sounds/missing.wav");
  audio->playEffect("sounds/broken.wav");
  audio->playEffect("sounds/broken.wav");
  std::string log = testing::internal::GetCapturedStderr();
  // Four failing requests name two files, so two lines are expected: the repeat of each adds none.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  EXPECT_NE(log.find("sounds/missing.wav"), std::string::npos) << log;
  EXPECT_NE(log.find("broken.wav"), std::string::npos) << log;
  EXPECT_EQ(audio->history().size(), 6u);  // every request is still recorded
}

TEST_F(MixerAudioTest, MusicStateFollowsTheMixer) {
  auto audio = eng::makeMixerAudio(files_);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->playBackgroundMusic("sounds/click.wav", true);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->pauseBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->stopBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());

  // When the tests share one process, an earlier one may already have logged these two names.
  // Expecting them again means the record of named files belongs to a backend, not to the process.
  testing::internal::CaptureStderr();
  audio->playBackgroundMusic("sounds/missing.wav", true);
  audio->playBackgroundMusic("sounds/broken.wav", true);
  audio->playBackgroundMusic("sounds/broken.wav", true);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  EXPECT_NE(log.find("sounds/missing.wav"), std::string::npos) << log;
  EXPECT_NE(log.find("broken.wav"), std::string::npos) << log;
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

// A run of hours keeps only the latest requests, and the observer still sees every one.
TEST(AudioHistory, KeepsOnlyTheLatestRequests) {
  auto audio = eng::makeSilentAudio();
  size_t seen = 0;
  audio->setObserver([&](const eng::AudioRequest&) { ++seen; });
  // Goes past the limit several times over and not by a whole multiple. Were the limit 100, 305
  // requests would leave numbers 205 to 304.
  const size_t asked = 3 * eng::Audio::kHistoryLength + 5;
  for (size_t i = 0; i < asked; ++i) audio->playEffect("sounds/" + std::to_string(i) + ".mp3");
  EXPECT_EQ(seen, asked);
  ASSERT_EQ(audio->history().size(), eng::Audio::kHistoryLength);
  EXPECT_EQ(audio->history().back().path, "sounds/" + std::to_string(asked - 1) + ".mp3");
  EXPECT_EQ(audio->history().front().path, "sounds/" + std::to_string(asked - eng::Audio::kHistoryLength) + ".mp3");
}

// Without a usable audio device the backend says so once and goes on silently, still keeping
// what was asked.
TEST_F(MixerAudioTest, NoDeviceMeansOneLineAndSilence) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied because the pointer from getenv may not survive the setenv below.
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "florbin-no-such-driver", 1);
  testing::internal::CaptureStderr();
  auto audio = eng::makeMixerAudio(files_);
  std::string log = testing::internal::GetCapturedStderr();
  // Restored before any ASSERT, which would leave the test early and hand the bad driver name to
  // later tests. It also means the backend has to try the device while being created.
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(audio);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("no audio device"), std::string::npos) << log;
  audio->playEffect("sounds/click.wav");
  audio->playBackgroundMusic("sounds/click.wav");
  EXPECT_EQ(audio->history().size(), 2u);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());  // the silent backend's answer
}

}  // namespace

namespace {

using R = eng::AudioRequest;

// Muting drops effects and holds the music; unmuting gives back only the music that the game
// itself still wants playing.
TEST(SilentAudio, MutedDropsEffectsAndHoldsTheMusic) {
  auto audio = eng::makeSilentAudio();
  audio->playBackgroundMusic("sounds/tune.mp3");
  audio->setMuted(true);
  EXPECT_TRUE(audio->muted());
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  EXPECT_EQ(audio->playEffect("sounds/click.mp3"), -1);
  audio->resumeBackgroundMusic();  // the game's own resume does not unmute
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->setMuted(false);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  std::vector<R::Kind> kinds;
  for (const R& r : audio->history()) kinds.push_back(r.kind);
  // In order: the play, the pause made by muting, the game's own resume while muted, and the
  // resume made by unmuting. The refused effect left no entry.
  EXPECT_EQ(kinds, (std::vector<R::Kind>{R::MusicPlay, R::MusicPause, R::MusicResume, R::MusicResume}))
      << "no effect while muted; the mute is seen as a pause and a resume";

  audio->setMuted(true);
  audio->pauseBackgroundMusic();  // the game pauses it while muted (going to the background)
  audio->setMuted(false);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "unmuting does not resume what the game paused";
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());

  audio->setMuted(true);
  audio->playBackgroundMusic("sounds/shower.mp3");
  EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "music started while muted waits";
  audio->setMuted(false);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  // Here the stop arrives during the mute, so the unmute that follows must find nothing left to
  // resume.
  audio->setMuted(true);
  audio->stopBackgroundMusic();
  audio->setMuted(false);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "stopped music stays stopped";
}

}  // namespace
