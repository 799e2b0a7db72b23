#include "engine/audio.h"

namespace eng {

int Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  AudioRequest r{AudioRequest::Effect, path, loop, pitch, pan, gain};
  note(r);
  return doPlayEffect(r);
}

void Audio::playBackgroundMusic(const std::string& path, bool loop) {
  AudioRequest r{AudioRequest::MusicPlay, path, loop};
  note(r);
  doPlayMusic(r);
}

void Audio::stopBackgroundMusic() {
  AudioRequest r;
  r.kind = AudioRequest::MusicStop;
  note(r);
  doStopMusic();
}

void Audio::pauseBackgroundMusic() {
  AudioRequest r;
  r.kind = AudioRequest::MusicPause;
  note(r);
  doPauseMusic();
}

void Audio::resumeBackgroundMusic() {
  AudioRequest r;
  r.kind = AudioRequest::MusicResume;
  note(r);
  doResumeMusic();
}

void Audio::note(const AudioRequest& r) {
  history_.push_back(r);
  if (observer_) observer_(r);
}

}  // namespace eng
