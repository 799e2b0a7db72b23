#include "engine/frame_pacer.h"

#include <SDL.h>

namespace eng {

namespace {

constexpr unsigned kSyncGpuCommandsComplete = 0x9117;  // GL_SYNC_GPU_COMMANDS_COMPLETE
constexpr unsigned kSyncFlushCommands = 0x1;           // GL_SYNC_FLUSH_COMMANDS_BIT
constexpr unsigned kTimeoutExpired = 0x911B;           // GL_TIMEOUT_EXPIRED
constexpr unsigned long long kWaitStep = 1000000000;   // one second, then ask again

template <class F>
F glCall(const char* name) {
  return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

}  // namespace

FramePacer::FramePacer(bool openGl) {
#ifdef FLORBIN_WEBGL_CANVAS
  openGl = false;  // WebGL never waits on a fence: the browser draws each frame the page hands it
#endif
  if (!openGl) return;
  finish_ = glCall<void (*)()>("glFinish");
  flush_ = glCall<void (*)()>("glFlush");
  fenceSync_ = glCall<decltype(fenceSync_)>("glFenceSync");
  clientWaitSync_ = glCall<decltype(clientWaitSync_)>("glClientWaitSync");
  deleteSync_ = glCall<decltype(deleteSync_)>("glDeleteSync");
  if (!flush_ || !fenceSync_ || !clientWaitSync_ || !deleteSync_) fenceSync_ = nullptr;
}

FramePacer::~FramePacer() {
  if (lastRun_) deleteSync_(lastRun_);
}

void FramePacer::presented() {
  if (!finish_) return;  // drawn as asked
  ++queued_;
  if (++inRun_ < runLength()) return;
  Sync* run = fenceSync_ ? fenceSync_(kSyncGpuCommandsComplete, 0) : nullptr;
  if (!run) {
    drain();
    return;
  }
  flush_();  // the driver starts on this run now
  if (lastRun_) {
    while (clientWaitSync_(lastRun_, kSyncFlushCommands, kWaitStep) == kTimeoutExpired) {
    }
    deleteSync_(lastRun_);
    queued_ -= lastRunFrames_;
  }
  lastRun_ = run;
  lastRunFrames_ = inRun_;
  inRun_ = 0;
}

void FramePacer::drain() {
  if (finish_) finish_();
  if (lastRun_) deleteSync_(lastRun_);
  lastRun_ = nullptr;
  lastRunFrames_ = inRun_ = queued_ = 0;
}

}  // namespace eng
