// A hang guard for headless runs (--watchdog S): when no frame is drawn for S seconds of wall
// time, counted from the guard's start (so the program's own start-up is covered as well), the
// program says so on standard error and ends at once with exit status 3.
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace desktop {

class Watchdog {
 public:
  // 0 seconds: no guard.
  explicit Watchdog(double seconds);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  // Called after every frame.
  void frameDone() { frames_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void watch(double seconds);
  std::atomic<long> frames_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

// The exit status of a run the watchdog stopped.
constexpr int kHangStatus = 3;

}  // namespace desktop
