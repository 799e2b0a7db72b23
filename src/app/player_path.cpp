/*
 * Reads the home folder from the environment and shortens paths beneath it.
 */
#include "app/player_path.h"

#include <cstdlib>

std::string homeFolderFrom(const std::optional<std::string>& home) {
  if (!home || home->empty() || home->front() != '/') return "";
  // Stopping at one character keeps "/" from becoming "", which means no home.
  std::string folder = *home;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string processHomeFolder() {
  const char* home = std::getenv("HOME");
  return homeFolderFrom(home ? std::optional<std::string>(home) : std::nullopt);
}

std::string pathForPlayer(const std::string& path, const std::string& home) {
  // The root as home would turn every path into "~": no shortening then.
  if (home.empty() || home == "/" || path.compare(0, home.size(), home) != 0) return path;
  if (path.size() == home.size()) return "~";
  // With home "/home/ann", "/home/anna/x" shares the prefix but continues with "a", so it stays
  // whole.
  return path[home.size()] == '/' ? "~" + path.substr(home.size()) : path;
}
