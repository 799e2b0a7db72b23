#include "desktop/resource_folder.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

bool isFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The folder of the running program, or "" when it cannot be told.
std::string programFolder() {
  char exe[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "";
  std::string path(exe, size_t(n));
  return path.substr(0, path.rfind('/'));
}

}  // namespace

std::vector<std::string> resourceCandidates() {
  std::vector<std::string> folders;
  const std::string here = programFolder();
  if (!here.empty()) {
#ifdef FLORBIN_DATA_FROM_BIN
    folders.push_back(here + "/" FLORBIN_DATA_FROM_BIN);
#endif
    folders.push_back(here + "/resources");
  }
#ifdef FLORBIN_BUILD_RESOURCES
  folders.push_back(FLORBIN_BUILD_RESOURCES);
#endif
  return folders;
}

bool holdsResources(const std::string& root, const std::string& screenFolder) {
  return !root.empty() && isFolder(root + "/" + screenFolder);
}

std::string findResources(const std::string& screenFolder) {
  for (const std::string& folder : resourceCandidates())
    if (holdsResources(folder, screenFolder)) return folder;
  return "";
}

std::string windowIconFor(const std::string& root) {
  const std::string icon = root + "/../icons/hicolor/128x128/apps/florbin.png";
  return isFile(icon) ? icon : "";
}

}  // namespace desktop
