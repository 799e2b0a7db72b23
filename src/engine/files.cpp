#include "engine/files.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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

bool isFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

std::string Files::fullPath(const std::string& relative) const {
  // A resource name from the game always lies inside the resource folders.
  if (relative.empty() || relative.front() == '/' || climbs(relative)) return "";
  for (const std::string& sp : searchPaths_) {
    std::string dir = !sp.empty() && sp.front() == '/' ? sp : join(root_, sp);
    std::string candidate = join(dir, relative);
    if (isFile(candidate)) return candidate;
  }
  std::string candidate = join(root_, relative);
  return isFile(candidate) ? candidate : "";
}

bool Files::readAll(const std::string& relative, std::string* out) const {
  std::string path = fullPath(relative);
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  *out = buffer.str();
  return true;
}

std::string Files::mapExternalPath(const std::string& path) const {
  static const std::string kExternal = "/sdcard/";
  if (path.compare(0, kExternal.size(), kExternal) != 0) return path;
  if (climbs(path)) return "";  // would leave the data folder
  return join(dataDir_, path.substr(1));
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

bool makeDirs(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  fs::create_directories(dir, ec);
  return fs::is_directory(dir, ec);
}

}  // namespace eng
