#include "desktop/share_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

// The value of XDG_PICTURES_DIR="..." in a user-dirs.dirs file, with $HOME expanded; "" if none.
std::string picturesEntry(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.compare(0, 5, "$HOME") == 0) value = homeFolder() + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return "";
}

// Whether `path` lies inside `folder`, both taken with links and ".." resolved.
bool isInside(const std::string& path, const std::string& folder) {
  std::error_code ec;
  const fs::path real = fs::canonical(path, ec);
  if (ec) return false;
  const fs::path base = fs::canonical(folder, ec);
  if (ec) return false;
  auto r = real.begin();
  for (auto b = base.begin(); b != base.end(); ++b, ++r)
    if (r == real.end() || *r != *b) return false;
  return r != real.end();
}

// Copies the bytes of `from` into the new file `to`, which must not exist yet; false if it does.
bool copyToNewFile(const std::string& from, const std::string& to, int* error) {
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (out < 0) {
    *error = errno;
    return false;
  }
  std::ifstream in(from, std::ios::binary);
  char buffer[1 << 15];
  bool ok = bool(in);
  while (ok && in) {
    in.read(buffer, sizeof buffer);
    const std::streamsize n = in.gcount();
    for (std::streamsize done = 0; ok && done < n;) {
      const ssize_t w = ::write(out, buffer + done, size_t(n - done));
      ok = w > 0;
      done += w > 0 ? w : 0;
    }
  }
  ok = ok && !in.bad() && ::fsync(out) == 0;
  *error = ok ? 0 : (errno ? errno : EIO);
  ::close(out);
  if (!ok) ::unlink(to.c_str());
  return ok;
}

}  // namespace

std::string picturesFolder(const std::string& dataDir) {
  if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && env[0] == '/') return env;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string configDir = config && config[0] == '/' ? config : homeFolder() + "/.config";
  const std::string entry = picturesEntry(configDir + "/user-dirs.dirs");
  return entry.empty() ? dataDir : entry;
}

std::string keepSharedCopy(const std::string& picture, const std::string& dataDir, const std::string& folder,
                           std::string* why) {
  std::error_code ec;
  if (!isInside(picture, dataDir) || !fs::is_regular_file(picture, ec)) {
    *why = "it is not a picture in the game's data folder";
    return "";
  }
  if (!eng::makeDirs(folder)) {
    *why = "the folder " + folder + " cannot be made";
    return "";
  }
  const fs::path source(picture);
  const std::string stem = source.stem().string(), ext = source.extension().string();
  for (int n = 1; n < 100000; ++n) {
    const std::string name = n == 1 ? stem + ext : stem + "-" + std::to_string(n) + ext;
    const std::string target = (fs::path(folder) / name).string();
    int error = 0;
    if (copyToNewFile(picture, target, &error)) return target;
    if (error != EEXIST) {
      *why = std::string(std::strerror(error));
      return "";
    }
  }
  *why = "every name is taken";
  return "";
}

}  // namespace desktop
