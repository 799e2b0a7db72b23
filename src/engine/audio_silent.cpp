// The headless sound backend: nothing is heard, but the music's state follows the requests so
// that the game sees the same answers as with a sound card.
#include "engine/audio.h"

namespace eng {

namespace {

class SilentAudio : public Audio {
 public:
  bool isBackgroundMusicPlaying() const override { return loaded_ && !paused_; }

 protected:
  int doPlayEffect(const AudioRequest&) override { return ++lastId_; }
  void doPlayMusic(const AudioRequest&) override {
    loaded_ = true;
    paused_ = false;
  }
  void doStopMusic() override {
    loaded_ = false;
    paused_ = false;
  }
  void doPauseMusic() override {
    if (loaded_) paused_ = true;
  }
  void doResumeMusic() override { paused_ = false; }

 private:
  bool loaded_ = false, paused_ = false;
  int lastId_ = 0;
};

}  // namespace

std::unique_ptr<Audio> makeSilentAudio() { return std::make_unique<SilentAudio>(); }

}  // namespace eng
