// Writing frames to PNG or JPEG files. The picture is written under a temporary name in the
// same folder, flushed to disk and then renamed, so a file of the asked name is always whole.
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

bool syncFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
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

bool writeSurface(SDL_Surface* surface, ImageKind kind, const std::string& file) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  int rc = kind == ImageKind::Png ? IMG_SavePNG(surface, file.c_str()) : IMG_SaveJPG(surface, file.c_str(), 90);
  return rc == 0;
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
  std::string temp = reserveTempName(path);
  const char* failure = nullptr;
  if (temp.empty()) failure = "the folder cannot be written";
  else if (!writeSurface(surface, kind, temp)) failure = SDL_GetError();
  else if (!syncFile(temp) || std::rename(temp.c_str(), path.c_str()) != 0) failure = std::strerror(errno);
  SDL_FreeSurface(surface);
  if (failure) {
    logLine(LogLevel::Warn, "image \"%s\" not written: %s", path.c_str(), failure);
    if (!temp.empty()) std::remove(temp.c_str());
  }
  return failure == nullptr;
}

}  // namespace eng
