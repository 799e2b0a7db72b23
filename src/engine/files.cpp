#include "engine/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/log.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// True when any component of the path is "..".
bool climbs(const std::string& path) {
  for (const auto& part : fs::path(path)) {
    if (part == "..") return true;
  }
  return false;
}

const char* kindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string sizeText(size_t bytes) {
  constexpr size_t kMiB = size_t(1) << 20;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes) + " bytes";
}

// Reads what is left of an open file, refusing more than `most` bytes.
bool readUpTo(int fd, size_t most, std::string* out, std::string* why) {
  std::string text;
  char block[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *why = std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    text.append(block, size_t(n));
    if (text.size() > most) {
      *why = "it is larger than " + sizeText(most);
      return false;
    }
  }
  *out = std::move(text);
  return true;
}

std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

bool Files::isResourceFile(const std::string& path) const {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  if (S_ISREG(st.st_mode)) return true;
  // A FIFO would block the game for good, a device might never end: neither is opened.
  if (refused_.insert(path).second)
    logLine(LogLevel::Warn, "resource \"%s\" is %s, not a regular file; it is not read", path.c_str(),
            kindName(st.st_mode));
  return false;
}

std::string Files::fullPath(const std::string& relative) const {
  // A resource name from the game always lies inside the resource folders.
  if (relative.empty() || relative.front() == '/' || climbs(relative)) return "";
  for (const std::string& sp : searchPaths_) {
    std::string dir = !sp.empty() && sp.front() == '/' ? sp : join(root_, sp);
    std::string candidate = join(dir, relative);
    if (isResourceFile(candidate)) return candidate;
  }
  std::string candidate = join(root_, relative);
  return isResourceFile(candidate) ? candidate : "";
}

bool Files::readAll(const std::string& relative, std::string* out) const {
  std::string path = fullPath(relative), why;
  return !path.empty() && readRegularFile(path, kLargestResourceBytes, out, &why);
}

std::string Files::mapExternalPath(const std::string& path) const {
  static const std::string kExternal = "/sdcard/";
  if (path.compare(0, kExternal.size(), kExternal) != 0) return path;
  if (climbs(path)) return "";  // would leave the data folder
  return join(dataDir_, path.substr(1));
}

bool Files::makeFolderFor(const std::string& path) const {
  const std::string folder = fs::path(path).parent_path().string();
  if (folder.empty()) return true;
  // What the phone's storage stands for lies inside the data folder and stays there.
  const fs::path below = fs::path(folder).lexically_relative(dataDir_);
  if (!dataDir_.empty() && !below.empty() && !climbs(below.string())) return makeDirsInside(dataDir_, folder);
  return makeDirs(folder);
}

std::string defaultDataDir(const std::string& program) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return join(xdg, program);
  const char* home = std::getenv("HOME");
  std::string base = home && home[0] ? home : "";
  if (base.empty()) {
    if (const passwd* pw = getpwuid(getuid())) base = pw->pw_dir;
  }
  return join(join(base, ".local/share"), program);
}

std::string notRegularKind(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
  return kindName(st.st_mode);
}

bool readRegularFile(const std::string& path, size_t most, std::string* out, std::string* why) {
  // Opened without waiting (a FIFO with no writer would block the open itself), then looked at.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *why = std::strerror(errno);
    return false;
  }
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) *why = std::strerror(errno);
  else if (!S_ISREG(st.st_mode)) {
    *why = std::string("it is ") + kindName(st.st_mode) + ", not a regular file";
    ok = false;
  }
  ok = ok && readUpTo(fd, most, out, why);
  ::close(fd);
  return ok;
}

bool makeDirs(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  fs::create_directories(dir, ec);
  return fs::is_directory(dir, ec);
}

bool makeDirsInside(const std::string& base, const std::string& dir) {
  const fs::path below = fs::path(dir).lexically_relative(base);
  if (below.empty() || climbs(below.string()) || !makeDirs(base)) return false;
  int at = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (const fs::path& part : below) {
    if (at < 0 || part == ".") continue;
    // Each step is made if missing and entered only as a folder of its own, never through a link.
    if (::mkdirat(at, part.c_str(), 0755) != 0 && errno != EEXIST) {
      ::close(at);
      return false;
    }
    const int next = ::openat(at, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(at);
    at = next;
  }
  if (at < 0) return false;
  ::close(at);
  return true;
}

}  // namespace eng
