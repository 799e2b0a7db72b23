/*
 * Turns the game's sound calls into recorded requests and passes them on to the backend's do
 * methods. Each accepted request goes into the history and to the observer before the backend
 * acts. What the game wants of the music is kept apart from muting, so muting never changes
 * music_.
 */
#include "engine/audio.h"

namespace eng {

int Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  if (muted_) return -1;
  AudioRequest r{AudioRequest::Effect, path, loop, pitch, pan, gain};
  note(r);
  return doPlayEffect(r);
}

void Audio::playBackgroundMusic(const std::string& path, bool loop) {
  AudioRequest r{AudioRequest::MusicPlay, path, loop};
  note(r);
  music_ = Music::Playing;
  doPlayMusic(r);
  // Muted music is started and then held, so that unmuting has something to resume.
  if (muted_) doPauseMusic();
}

void Audio::stopBackgroundMusic() {
  noteMusic(AudioRequest::MusicStop);
  music_ = Music::None;
  doStopMusic();
}

void Audio::pauseBackgroundMusic() {
  noteMusic(AudioRequest::MusicPause);
  if (music_ == Music::Playing) music_ = Music::Paused;
  doPauseMusic();
}

void Audio::resumeBackgroundMusic() {
  noteMusic(AudioRequest::MusicResume);
  // Recorded even while muted; setMuted(false) then finds Playing and resumes the music.
  if (music_ == Music::Paused) music_ = Music::Playing;
  if (!muted_) doResumeMusic();
}

void Audio::setMuted(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  if (muted) doStopEffects();
  // Music that the game paused or stopped itself is left alone, both on muting and on unmuting.
  if (music_ != Music::Playing) return;
  // The music the player hears stops and comes back: observers see it as a pause and a resume.
  if (muted) {
    noteMusic(AudioRequest::MusicPause);
    doPauseMusic();
  } else {
    noteMusic(AudioRequest::MusicResume);
    doResumeMusic();
  }
}

void Audio::noteMusic(AudioRequest::Kind kind) {
  AudioRequest r;
  r.kind = kind;
  note(r);
}

void Audio::note(const AudioRequest& r) {
  history_.push_back(r);
  if (history_.size() > kHistoryLength) history_.pop_front();
  if (observer_) observer_(r);
}

}  // namespace eng
