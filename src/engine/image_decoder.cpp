#include "engine/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/log.h"

namespace eng {

namespace {

// Every picture is kept as 32-bit RGBA in byte order, which is what the renderer and the pixel
// read-back both use.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;

}  // namespace

// Null passes through. When the conversion fails the result is null and the source is already
// freed, so the caller must not touch its old pointer either way.
SDL_Surface* toRgba(SDL_Surface* surface) {
  if (!surface || surface->format->format == kPixelFormat) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
  SDL_FreeSurface(surface);
  return converted;
}

// Needs four bytes a pixel, so toRgba() comes first. Rows are stepped by the pitch, which may
// exceed w * 4.
bool everyPixelOpaque(SDL_Surface* s) {
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; opaque && y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch);
    for (int x = 0; opaque && x < s->w; ++x) opaque = row[size_t(x) * 4 + 3] == 255;  // every fourth byte is an alpha
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}

std::mutex& imageCodecLock() {
  static std::mutex lock;
  return lock;
}

DecodedPicture decodePictureFile(const std::string& path) {
  DecodedPicture picture;
  SDL_Surface* decoded = nullptr;
  {
    // libpng prints its notes on a damaged picture in pieces: no log line may land between them.
    std::scoped_lock codecs(imageCodecLock(), standardErrorLock());
    decoded = IMG_Load(path.c_str());
    if (!decoded) picture.error = IMG_GetError();
  }
  if (decoded) {
    decoded = toRgba(decoded);
    if (!decoded) picture.error = SDL_GetError();
  }
  if (decoded) picture.opaque = everyPixelOpaque(decoded);
  picture.surface = decoded;
  return picture;
}

class ImageDecoder::Job {
 public:
  explicit Job(std::string path) : path_(std::move(path)) {}
  // Frees a picture nobody took; take() blanks the pointer, so a surface handed over is not freed
  // here.
  ~Job() {
    if (picture_.surface) SDL_FreeSurface(picture_.surface);
  }
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

 private:
  friend class ImageDecoder;
  enum class State { Queued, Decoding, Finished };
  const std::string path_;
  State state_ = State::Queued;  // guarded by the decoder's mutex
  DecodedPicture picture_;       // written by the thread before Finished, read after
};

ImageDecoder::ImageDecoder() = default;

ImageDecoder::~ImageDecoder() {
  {
    // Set under the mutex, or the thread could test the flag, miss the wake-up and sleep on while
    // the join waits for it.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    awaited_.clear();
    soon_.clear();
    later_.clear();
  }
  work_.notify_all();
  if (thread_.joinable()) thread_.join();
}

ImageDecoder::JobPtr ImageDecoder::request(const std::string& path, Urgency urgency) {
  auto job = std::make_shared<Job>(path);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    (urgency == Urgency::Soon ? soon_ : later_).push_back(job);
  }
#ifndef FLORBIN_NO_DECODING_THREAD
  // The thread starts with the first picture asked for, once the runtime has loaded its drivers.
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
#endif
  work_.notify_one();
  return job;
}

bool ImageDecoder::finished(const JobPtr& job) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return job->state_ == Job::State::Finished;
}

// Only a job still in later_ moves; one queued as Soon, being decoded or finished stays as it is.
void ImageDecoder::hurry(const JobPtr& job) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = std::find(later_.begin(), later_.end(), job);
  if (it == later_.end()) return;
  later_.erase(it);
  soon_.push_back(job);
  work_.notify_one();
}

void ImageDecoder::await(const JobPtr& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (job->state_ == Job::State::Queued) {
    for (auto* queue : {&soon_, &later_}) queue->erase(std::remove(queue->begin(), queue->end(), job), queue->end());
#ifdef FLORBIN_NO_DECODING_THREAD
    // No decoding thread (the web page has none): the picture is decoded here, when waited for.
    decode(lock, job);
#else
    if (std::find(awaited_.begin(), awaited_.end(), job) == awaited_.end()) awaited_.push_back(job);
    work_.notify_one();
#endif
  }
  done_.wait(lock, [&] { return job->state_ == Job::State::Finished; });
}

DecodedPicture ImageDecoder::take(const JobPtr& job) {
  std::lock_guard<std::mutex> lock(mutex_);
  DecodedPicture picture = job->picture_;
  job->picture_ = DecodedPicture{};
  return picture;
}

void ImageDecoder::holdLater(bool held) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    laterHeld_ = held;
  }
  work_.notify_one();
}

void ImageDecoder::decodeOnlyWhenAwaited(bool on) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    onlyAwaited_ = on;
  }
  work_.notify_one();
}

bool ImageDecoder::hasWork() const {
  return !awaited_.empty() || (!onlyAwaited_ && (!soon_.empty() || (!laterHeld_ && !later_.empty())));
}

// Called with the mutex held, once hasWork() is true. onlyAwaited_ needs no test here: with it on,
// hasWork() requires an awaited job, and that queue is tried first.
ImageDecoder::JobPtr ImageDecoder::next() {
  for (auto* queue : {&awaited_, &soon_, &later_})
    if (!queue->empty() && !(queue == &later_ && laterHeld_)) {
      JobPtr job = queue->front();
      queue->pop_front();
      return job;
    }
  return nullptr;
}

void ImageDecoder::decode(std::unique_lock<std::mutex>& lock, const JobPtr& job) {
  job->state_ = Job::State::Decoding;
  lock.unlock();
  DecodedPicture picture = decodePictureFile(job->path_);
  lock.lock();
  job->picture_ = picture;
  job->state_ = Job::State::Finished;
}

void ImageDecoder::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || hasWork(); });
    if (stopping_) break;
    decode(lock, next());
    done_.notify_all();
  }
  lock.unlock();
  SDL_TLSCleanup();  // what SDL keeps for this thread (its error text) goes with it
}

}  // namespace eng
