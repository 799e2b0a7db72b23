// Sound effects and background music. The mixer backend plays through SDL_mixer; the silent
// backend (headless) plays nothing. Observers see every request; the most recent requests (at
// most kHistoryLength) are kept for tests to look at, so a long run's memory stays flat.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Files;

struct AudioRequest {
  enum Kind { Effect, MusicPlay, MusicStop, MusicPause, MusicResume } kind;
  std::string path;  // for Effect and MusicPlay
  bool loop = false;
  float pitch = 1, pan = 0, gain = 1;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays once (or looping); pitch 1, pan 0 (centre, -1 left, 1 right), gain 1 are neutral.
  int playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
  void playBackgroundMusic(const std::string& path, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  virtual bool isBackgroundMusicPlaying() const = 0;
  // Muted, effects are dropped and the background music is held paused (music started while
  // muted starts held); unmuting resumes music that the game has not paused or stopped itself.
  void setMuted(bool muted);
  bool muted() const { return muted_; }
  void setObserver(std::function<void(const AudioRequest&)> fn) { observer_ = std::move(fn); }
  static constexpr size_t kHistoryLength = 4096;
  const std::deque<AudioRequest>& history() const { return history_; }
  void clearHistory() { history_.clear(); }

 protected:
  virtual int doPlayEffect(const AudioRequest& r) = 0;
  virtual void doPlayMusic(const AudioRequest& r) = 0;
  virtual void doStopMusic() = 0;
  virtual void doPauseMusic() = 0;
  virtual void doResumeMusic() = 0;
  virtual void doStopEffects() {}  // effects still sounding, cut short when muting

 private:
  void note(const AudioRequest& r);
  void noteMusic(AudioRequest::Kind kind);
  bool muted_ = false;
  enum class Music { None, Playing, Paused } music_ = Music::None;  // as the game asked it
  std::function<void(const AudioRequest&)> observer_;
  std::deque<AudioRequest> history_;
};

// Headless: records; music counts as playing between play and stop, not while paused.
std::unique_ptr<Audio> makeSilentAudio();
// SDL_mixer; falls back to silent (with one log line) when no audio device opens.
std::unique_ptr<Audio> makeMixerAudio(const Files& files);

}  // namespace eng
