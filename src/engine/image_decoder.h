// Pictures decoded off the main thread. One decoding thread reads each file asked for, decodes it
// to RGBA and finds out whether it has any transparent pixel; the main thread takes the result in
// when it needs the picture (waiting for that one alone, which then goes first) or between frames.
// What a frame shows never depends on how far the thread has got: a picture not decoded yet is
// waited for, never drawn missing.
#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct SDL_Surface;

namespace eng {

// SDL_image keeps process-wide state that each of its calls touches without a lock: every use of
// it (decoding here, encoding screenshots) holds this one.
std::mutex& imageCodecLock();

// A decoded picture: RGBA pixels, or null with the reason when the file cannot be decoded.
struct DecodedPicture {
  SDL_Surface* surface = nullptr;
  bool opaque = false;  // no pixel is even partly transparent
  std::string error;
};

// Decodes a picture file on the calling thread.
DecodedPicture decodePictureFile(const std::string& path);
// The surface in RGBA byte order; takes over `surface` (freed when a copy was needed).
SDL_Surface* toRgba(SDL_Surface* surface);
// True when no pixel of an RGBA surface is even partly transparent.
bool everyPixelOpaque(SDL_Surface* surface);

class ImageDecoder {
 public:
  // Pictures a scene is being built with are decoded before the frames its animations will show.
  enum class Urgency { Soon, Later };
  class Job;
  using JobPtr = std::shared_ptr<Job>;

  ImageDecoder();
  // The thread finishes the picture in hand and stops; pictures still queued are not decoded.
  ~ImageDecoder();
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  JobPtr request(const std::string& path, Urgency urgency);
  bool finished(const JobPtr& job) const;
  // A job asked for Later, not begun yet, is wanted Soon after all.
  void hurry(const JobPtr& job);
  // Waits until the job is decoded; a job not begun yet goes first.
  void await(const JobPtr& job);
  // The decoded picture of a finished job, handed over once (the caller owns the surface).
  DecodedPicture take(const JobPtr& job);
  // While held, pictures asked for Later wait (unless waited for): a scene's first frame is not
  // kept waiting by the animation frames it does not show.
  void holdLater(bool held);
  // For tests: while on, the thread decodes a picture only once it is waited for (the slowest
  // the thread could ever be); off again, it goes on with the queue.
  void decodeOnlyWhenAwaited(bool on);

 private:
  void run();
  bool hasWork() const;
  JobPtr next();
  // Decodes the job's picture with the lock let go meanwhile, and marks it finished.
  void decode(std::unique_lock<std::mutex>& lock, const JobPtr& job);
  mutable std::mutex mutex_;
  std::condition_variable work_, done_;
  std::deque<JobPtr> awaited_, soon_, later_;
  bool stopping_ = false, onlyAwaited_ = false, laterHeld_ = false;
  std::thread thread_;
};

}  // namespace eng
