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

// Whether two paths name the same folder on disk.
bool sameFolder(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return !a.empty() && !b.empty() && ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 &&
         S_ISDIR(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

std::string buildProgramFolder() {
#ifdef FLORBIN_BUILD_PROGRAM_DIR
  return FLORBIN_BUILD_PROGRAM_DIR;
#else
  return "";
#endif
}

std::vector<std::string> resourceCandidatesFor(const std::string& folder) {
  std::vector<std::string> folders;
  if (folder.empty()) return folders;
#ifdef FLORBIN_DATA_FROM_BIN
  folders.push_back(folder + "/" FLORBIN_DATA_FROM_BIN);
#endif
  // The build's resources only for the program in its build tree: an installed copy of it must
  // never read a build folder that happens to be on the machine.
#ifdef FLORBIN_BUILD_RESOURCES
  if (sameFolder(folder, buildProgramFolder())) folders.push_back(FLORBIN_BUILD_RESOURCES);
#endif
  return folders;
}

std::vector<std::string> resourceCandidates() { return resourceCandidatesFor(programFolder()); }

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
