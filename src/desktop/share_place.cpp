/*
 * Settles where a shared picture's copy goes by trying places in order: the pictures folder named
 * by the environment, the user-dirs file's entry, Pictures under the home folder, and at last the
 * data folder. An empty string from one step means it has no answer, and the next takes over. The
 * environment variables are read in one function and passed on as a value to the lookups.
 */
#include "desktop/share_place.h"

#include <cstdlib>
#include <sstream>

#include "app/player_path.h"
#include "desktop/program_names.h"
#include "engine/files.h"

namespace desktop {

namespace {

constexpr size_t kLargestUserDirsFile = 64 * 1024;

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

bool isAbsolute(const std::optional<std::string>& path) { return path && !path->empty() && path->front() == '/'; }

// The text between the quotes of "...", backslash escapes undone; unquoted text as it is.
std::string unquoted(const std::string& value) {
  if (value.empty() || value.front() != '"') return value;
  std::string out;
  for (size_t i = 1; i < value.size() && value[i] != '"'; ++i) {
    // The character after a backslash is taken as it is, so "a\"b" yields a"b and the escaped
    // quote does not end the loop.
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

// A value of the file as a folder: $HOME/... needs a home; anything else must be absolute.
std::string asFolder(const std::string& value, const std::string& home) {
  const std::string kHome = "$HOME";
  // The name must end there or meet a slash: with home /home/u, $HOME/Art gives /home/u/Art, while
  // $HOMER/x does not match and, not being absolute, gives an empty string.
  if (value.compare(0, kHome.size(), kHome) == 0 && (value.size() == kHome.size() || value[kHome.size()] == '/'))
    return home.empty() ? "" : home + value.substr(kHome.size());
  return !value.empty() && value.front() == '/' ? value : "";
}

std::string userDirsEntry(const ShareEnvironment& env, const std::string& home) {
  const std::string config = isAbsolute(env.configHome) ? *env.configHome : home.empty() ? "" : home + "/.config";
  std::string text, why;
  if (config.empty() || !eng::readRegularFile(config + "/user-dirs.dirs", kLargestUserDirsFile, &text, &why)) return "";
  return picturesEntry(text, home);
}

}  // namespace

ShareEnvironment processShareEnvironment() {
  return {variable("HOME"), variable("XDG_CONFIG_HOME"), variable("XDG_PICTURES_DIR")};
}

std::string homeFolder(const ShareEnvironment& env) { return homeFolderFrom(env.home); }

std::string picturesEntry(const std::string& userDirsText, const std::string& home) {
  const std::string key = "XDG_PICTURES_DIR=";
  std::istringstream lines(userDirsText);
  std::string line, entry;
  // As the shell reads the file: the last line that sets the folder counts.
  while (std::getline(lines, line)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    // For a value of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0 and the whole
    // value is erased.
    value.erase(value.find_last_not_of(" \t\r") + 1);
    // A later line that names no usable folder still overwrites an earlier good one with an empty
    // string.
    entry = asFolder(unquoted(value), home);
  }
  return entry;
}

std::string picturesFolder(const ShareEnvironment& env) {
  if (isAbsolute(env.picturesDir)) return *env.picturesDir;
  const std::string home = homeFolder(env);
  const std::string entry = userDirsEntry(env, home);
  if (!entry.empty()) return entry;
  return home.empty() ? "" : home + "/Pictures";
}

std::string shareFolder(const ShareEnvironment& env, const std::string& dataDir) {
  const std::string pictures = picturesFolder(env);
  if (pictures.empty()) return dataDir;
  const std::string folder = pictures + "/" + kPicturesFolderName;
  return eng::makeDirs(folder) ? folder : dataDir;
}

}  // namespace desktop
