// Keeps a software OpenGL driver from holding frames without bound. Offscreen, a present hands
// nothing over: the driver bins frame after frame (each with a copy of its drawing state for
// every change of picture, megabytes at phone sizes) until something makes it draw. The frames
// go to it in runs of half the limit: a run is handed over with a fence that marks its end, and
// then the run before it is waited for. So the driver draws one run beside the game preparing the
// next, and what it holds stays within the limit however long the play.
#pragma once
#include <cstddef>
#include <deque>

namespace eng {

class FramePacer {
 public:
  // For the current OpenGL context (`openGl`), or a renderer that draws as it is asked (nothing
  // to wait for). A context without fences waits for everything at the end of each run instead.
  explicit FramePacer(bool openGl);
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;
  ~FramePacer();
  // How many frames the driver may hold at once (at least 2).
  void setFramesInFlight(int frames) { limit_ = frames < 2 ? 2 : size_t(frames); }
  int framesInFlight() const { return int(limit_); }
  // A frame was just presented.
  void presented();
  // Waits until the driver has drawn everything.
  void drain();
  // Frames presented and not yet known to be drawn.
  size_t queued() const { return queued_; }

 private:
  struct Sync;
  size_t runLength() const { return limit_ / 2; }
  size_t limit_ = 4;
  size_t queued_ = 0;
  size_t inRun_ = 0;         // frames presented since the last run was handed over
  Sync* lastRun_ = nullptr;  // the fence at the end of the run handed over last
  size_t lastRunFrames_ = 0;
  Sync* (*fenceSync_)(unsigned, unsigned) = nullptr;
  unsigned (*clientWaitSync_)(Sync*, unsigned, unsigned long long) = nullptr;
  void (*deleteSync_)(Sync*) = nullptr;
  void (*flush_)() = nullptr;
  void (*finish_)() = nullptr;
};

}  // namespace eng
