#include "engine/write_trouble.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

namespace fs = std::filesystem;

std::string errorText(int error) {
  std::string text = std::strerror(error);
  if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// What stands in the way at `path`, a step of the way to the file ("" when nothing does).
std::string inTheWay(const std::string& path, const std::string& name, bool isFile) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "";
  if (S_ISLNK(st.st_mode)) return "\"" + name + "\" in the data folder is a link";
  if (isFile && S_ISDIR(st.st_mode)) return "\"" + name + "\" in the data folder is a folder";
  if (!isFile && !S_ISDIR(st.st_mode)) return "\"" + name + "\" in the data folder is not a folder";
  return "";
}

// The system's reason when a new file cannot be made in `folder` ("" when it can).
std::string refusal(const std::string& folder) {
  const std::string probe = folder + "/.florbin-write-check";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? "" : errorText(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return "";
}

}  // namespace

std::string writeTrouble(const std::string& base, const std::string& file) {
  const fs::path below = fs::path(file).lexically_relative(base);
  if (below.empty() || *below.begin() == "..") return "the picture's place is outside the data folder";
  fs::path at = base, name;
  for (auto part = below.begin(); part != below.end(); ++part) {
    at /= *part;
    name /= *part;
    const bool last = std::next(part) == below.end();
    const std::string why = inTheWay(at.string(), name.string(), last);
    if (!why.empty()) return why;
    if (!last && !fs::exists(at)) return "";  // a missing folder would have been made
  }
  return refusal(fs::path(file).parent_path().string());
}

}  // namespace eng
