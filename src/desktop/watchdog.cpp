/*
 * Runs a thread that looks at the frame counter about every 100 ms and ends the process once it
 * has stood still past the limit.
 */
#include "desktop/watchdog.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace desktop {

Watchdog::Watchdog(double seconds) {
  if (seconds > 0) thread_ = std::thread([this, seconds] { watch(seconds); });
}

Watchdog::~Watchdog() {
  {
    // Under the mutex, the flag cannot change between the thread's check and its wait, so the
    // wake-up is not missed.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Watchdog::watch(double seconds) {
  const auto limit = std::chrono::duration<double>(seconds);
  std::unique_lock<std::mutex> lock(mutex_);
  long seen = frames_.load();
  auto since = std::chrono::steady_clock::now();
  while (!stopping_) {
    wake_.wait_for(lock, std::chrono::milliseconds(100));
    const long now = frames_.load();
    if (now != seen) {
      seen = now;
      since = std::chrono::steady_clock::now();
    } else if (!stopping_ && std::chrono::steady_clock::now() - since > limit) {
      std::fprintf(stderr, "florbin: no frame for %g s of wall time (a hang); stopping\n", seconds);
      // _exit runs no destructors and flushes no stdio buffers, so the message is flushed first.
      std::fflush(stderr);
      ::_exit(kHangStatus);
    }
  }
}

}  // namespace desktop
