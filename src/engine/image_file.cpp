// Writing frames to PNG or JPEG files. The picture is encoded in memory, written under a
// temporary name in the same folder with every write checked, flushed to disk and then renamed,
// so a file of the asked name is always whole; a failed write (a full disk) leaves no file.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/image_decoder.h"
#include "engine/log.h"
#include "engine/renderer.h"

namespace eng {

namespace {

enum class ImageKind { Png, Jpeg, Unknown };

ImageKind kindOf(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return ImageKind::Unknown;
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (ext == "png") return ImageKind::Png;
  if (ext == "jpg" || ext == "jpeg") return ImageKind::Jpeg;
  return ImageKind::Unknown;
}

// An SDL stream that appends to a byte vector, so the encoders' output can be checked whole.
SDL_RWops* openMemoryOutput(std::vector<uint8_t>* bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->hidden.unknown.data1 = bytes;
  rw->size = [](SDL_RWops* c) { return Sint64(static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1)->size()); };
  rw->seek = [](SDL_RWops* c, Sint64, int whence) -> Sint64 {
    if (whence != RW_SEEK_END && whence != RW_SEEK_CUR) return SDL_SetError("the picture stream only appends");
    return Sint64(static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1)->size());
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
    auto* out = static_cast<std::vector<uint8_t>*>(c->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size * count);
    return count;
  };
  rw->close = [](SDL_RWops* c) {
    SDL_FreeRW(c);
    return 0;
  };
  return rw;
}

bool encode(SDL_Surface* surface, ImageKind kind, std::vector<uint8_t>* bytes) {
  std::lock_guard<std::mutex> codecs(imageCodecLock());
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  SDL_RWops* rw = openMemoryOutput(bytes);
  if (!rw) return false;
  int rc = kind == ImageKind::Png ? IMG_SavePNG_RW(surface, rw, 0) : IMG_SaveJPG_RW(surface, rw, 0, 90);
  SDL_RWclose(rw);
  return rc == 0 && !bytes->empty();
}

// Writes all the bytes to a new file and syncs it; false (errno set) on any short write.
bool writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      int saved = errno;
      ::close(fd);
      errno = saved;
      return false;
    }
    done += size_t(n);
  }
  bool ok = ::fsync(fd) == 0;
  int saved = errno;
  if (::close(fd) != 0) return false;
  errno = saved;
  return ok;
}

// A fresh, unused file name next to `path`; "" when the folder cannot take one.
std::string reserveTempName(const std::string& path) {
  std::string name = path + ".part-XXXXXX";
  int fd = ::mkstemp(name.data());
  if (fd < 0) return "";
  ::fchmod(fd, 0644);  // an ordinary picture file, not a private one
  ::close(fd);
  return name;
}

}  // namespace

bool saveImageFile(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
  ImageKind kind = kindOf(path);
  if (kind == ImageKind::Unknown) {
    logLine(LogLevel::Warn, "image \"%s\" not written: only .png, .jpg and .jpeg are known", path.c_str());
    return false;
  }
  if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h) * 4) {
    logLine(LogLevel::Warn, "image \"%s\" not written: no picture to write", path.c_str());
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), w, h, 32, w * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    logLine(LogLevel::Warn, "image \"%s\" not written: %s", path.c_str(), SDL_GetError());
    return false;
  }
  std::vector<uint8_t> bytes;
  const bool encoded = encode(surface, kind, &bytes);
  SDL_FreeSurface(surface);
  std::string temp;
  std::string failure;
  if (!encoded) failure = std::string("the picture could not be encoded: ") + SDL_GetError();
  else if ((temp = reserveTempName(path)).empty())
    failure = std::string("the folder cannot be written: ") + std::strerror(errno);
  else if (!writeWholeFile(temp, bytes) || std::rename(temp.c_str(), path.c_str()) != 0) failure = std::strerror(errno);
  if (!failure.empty()) {
    logLine(LogLevel::Warn, "image \"%s\" not written: %s", path.c_str(), failure.c_str());
    if (!temp.empty()) std::remove(temp.c_str());
  }
  return failure.empty();
}

}  // namespace eng
